#!/usr/bin/env bash
# Runs every test (unit, pixel and end-to-end) of the built tree build/, then every unit-test program as one
# shuffled process (scripts/run-unit-whole.sh), then the unit and end-to-end tests built with the address and
# undefined-behaviour sanitizers in build-asan/ (scripts/test-sanitized.sh), then replays every fuzz target's seeds and
# fuzzes each target for a bounded time (fuzz/run.sh). Arguments go to the ctest
# of build/ and skip the rest (./scripts/test.sh -R Startup).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" "$@"
if [ $# -eq 0 ]; then
  scripts/run-unit-whole.sh build
  scripts/test-sanitized.sh
  fuzz/run.sh
fi
