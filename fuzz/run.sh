#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers in a build directory of their own, replays the committed
# corpus once, then fuzzes for a bounded time. Exits non-zero when an input crashes, leaks or trips a sanitizer.
#
#   fuzz/run.sh                        # build dir build-fuzz, 30 seconds of fuzzing
#   FUZZ_SECONDS=600 fuzz/run.sh       # a longer run
#   FUZZ_BUILD_DIR=/tmp/bf fuzz/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-30}
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZCLIENT_FUZZ=ON -DZCLIENT_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$build_dir" -j"$jobs" --target fuzz_session

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
target="$build_dir/fuzz/fuzz_session"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== replaying fuzz/corpus"
"$target" -runs=0 fuzz/corpus

echo "== fuzzing for ${seconds} s"
# New inputs go to the scratch folder; the committed corpus only seeds the run.
mkdir -p "$work/corpus" "$work/artifacts"
# The fuzzer's own status decides, not tail's: take it with errexit off for the pipeline.
set +e
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -dict=fuzz/session.dict \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus" fuzz/corpus 2>&1 | tail -n 25
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  mkdir -p "$build_dir/fuzz-artifacts"
  cp -r "$work/artifacts/." "$build_dir/fuzz-artifacts/" || true
  echo "fuzzing failed (status $status); failing inputs are in $build_dir/fuzz-artifacts" >&2
  exit "$status"
fi
echo "fuzz: the corpus replayed and ${seconds} s of fuzzing found nothing"
