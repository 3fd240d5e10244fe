#!/usr/bin/env bash
# Starts the stand-in game and web server with its demo scenario, then the client in a window beside it
# (under a virtual X display when there is none). Arguments go to the client. Ends the server on exit.
# SCENARIO picks another scenario of tools/standin/scenarios/ by name (SCENARIO=new_account: a new player).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
client="$build_dir/zclient"
if [ ! -x "$client" ]; then
  echo "run-local: $client is missing; run ./scripts/setup.sh first" >&2
  exit 1
fi

scenario="tools/standin/scenarios/${SCENARIO:-demo}.json"
if [ ! -f "$scenario" ]; then
  echo "run-local: no scenario $scenario (see tools/standin/scenarios/)" >&2
  exit 1
fi

log=$(mktemp -t zclient-standin.XXXXXX)
python3 tools/standin/server.py --scenario "$scenario" --quiet >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$log"' EXIT

# The server prints "standin ready ..." once both its ports listen.
for _ in $(seq 100); do
  grep -q '^standin ready' "$log" && break
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$log" >&2
    echo "run-local: the stand-in server did not start (are ports 7001 and 7080 free?)" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q '^standin ready' "$log"; then
  cat "$log" >&2
  echo "run-local: the stand-in server did not get ready in time" >&2
  exit 1
fi
grep '^standin' "$log"

rc=0
if [ -n "${DISPLAY:-}" ]; then
  "$client" --settings settings/local.json "$@" || rc=$?
else
  echo "run-local: no DISPLAY, running the window under xvfb-run" >&2
  xvfb-run -a "$client" --settings settings/local.json "$@" || rc=$?
fi
exit "$rc"
