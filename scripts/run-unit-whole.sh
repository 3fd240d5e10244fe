#!/usr/bin/env bash
# Runs every unit-test program of a build folder as one process, twice over in a shuffled order, so that a case
# that passes only after (or before) another one fails. ctest gives each case a process of its own and cannot
# see that.
#
#   scripts/run-unit-whole.sh [BUILD_DIR]      # default build
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

programs=()
for p in "$build_dir"/tests/test_*; do
  [ -f "$p" ] && [ -x "$p" ] && programs+=("$p")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "run-unit-whole: no test programs in $build_dir/tests" >&2
  exit 1
fi

run_one() {
  local program=$1 logs=$2
  local name
  name=$(basename "$program")
  if "$program" --gtest_shuffle --gtest_repeat=2 --gtest_brief=1 >"$logs/$name.log" 2>&1; then
    echo "passed $name"
  else
    echo "FAILED $name"
    tail -n 40 "$logs/$name.log"
    return 1
  fi
}
export -f run_one

failed=0
printf '%s\n' "${programs[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one "$1" "$2"' _ {} "$logs" || failed=1
if [ $failed -ne 0 ]; then
  echo "run-unit-whole: a test program failed when run as one shuffled process" >&2
  exit 1
fi
echo "run-unit-whole: ${#programs[@]} programs passed as one shuffled process each"
