#!/usr/bin/env bash
# Runs every test (unit, pixel and end-to-end) of a built tree, then each unit-test program as one shuffled
# process, then replays the fuzz corpus and fuzzes the session's frame reader and dispatcher for a bounded time. Arguments go to ctest and skip the fuzzing
# (./scripts/test.sh -R Startup).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" "$@"
if [ $# -eq 0 ]; then
  scripts/run-unit-whole.sh build
  fuzz/run.sh
fi
