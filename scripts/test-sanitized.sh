#!/usr/bin/env bash
# Builds the client and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of
# their own, and runs the unit and end-to-end tests there (the end-to-end tests drive that folder's client).
# A finding fails its test: UBSan stops the program like ASan does, and LeakSanitizer reports what a test
# program leaves behind at its end. Arguments go to ctest.
#
#   scripts/test-sanitized.sh                        # build folder build-asan
#   SANITIZE_BUILD_DIR=/tmp/ba scripts/test-sanitized.sh -R Quest
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${SANITIZE_BUILD_DIR:-build-asan}
args=(-DCMAKE_BUILD_TYPE=Debug -DZCLIENT_SANITIZE=ON -DZCLIENT_BENCHMARKS=OFF)
[ -f "$build_dir/CMakeCache.txt" ] || args+=(-G Ninja)
[ "${CI:-}" != true ] || args+=(-DZCLIENT_WERROR=ON)
cmake -S . -B "$build_dir" "${args[@]}" >/dev/null
cmake --build "$build_dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j"$(nproc)" "$@"
