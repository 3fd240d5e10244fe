#!/usr/bin/env bash
# Runs every test (unit, pixel and end-to-end) of a built tree.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" "$@"
