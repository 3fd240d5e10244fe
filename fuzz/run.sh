#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers in a build directory of their own, then, for every
# target, replays its committed corpus once and fuzzes it for a bounded time. Exits non-zero when an input
# crashes, hangs, leaks or trips a sanitizer; the failing inputs are kept in the build directory.
#
#   fuzz/run.sh                          # every target: session 60 s, the others 20 s each, one worker each
#   fuzz/run.sh -j 8 session             # only the session target, on 8 workers
#   FUZZ_JOBS=8 FUZZ_SECONDS=1800 FUZZ_TARGETS=session fuzz/run.sh   # the same by the environment, 30 minutes
#
# Settings (environment; -j N / --jobs N and target names on the command line win over them):
#   FUZZ_TARGETS         targets to run, blank-separated (default: session tables richtext artwork settings store)
#   FUZZ_JOBS            workers per target (default 1): independent libFuzzer processes (-jobs), each for the
#                        whole time, with one log each
#   FUZZ_SECONDS         seconds of fuzzing for the session target (default 60)
#   FUZZ_TARGET_SECONDS  seconds of fuzzing for each other target (default 20)
#   FUZZ_BUILD_DIR       build directory (default build-fuzz)
#   FUZZ_BUILD_JOBS      parallel compile jobs (default: the number of processors)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

all_targets="session tables richtext artwork settings store"
targets=${FUZZ_TARGETS:-$all_targets}
jobs=${FUZZ_JOBS:-1}
named=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j | --jobs) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --jobs=*) jobs=${1#--jobs=}; shift ;;
    -h | --help) sed -n '2,18p' "$0"; exit 0 ;;
    *) named+=("$1"); shift ;;
  esac
done
[ ${#named[@]} -gt 0 ] && targets="${named[*]}"
case "$jobs" in '' | *[!0-9]* | 0) echo "fuzz: jobs must be a positive number, not '$jobs'" >&2; exit 2 ;; esac
for t in $targets; do
  case " $all_targets " in *" $t "*) ;; *) echo "fuzz: no target '$t' (targets: $all_targets)" >&2; exit 2 ;; esac
done

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
session_seconds=${FUZZ_SECONDS:-60}
target_seconds=${FUZZ_TARGET_SECONDS:-20}
build_jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZCLIENT_FUZZ=ON -DZCLIENT_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build_dir" -j"$build_jobs" --target $(printf 'fuzz_%s ' $targets)

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The committed seeds of a target: the session's in fuzz/corpus, every other one's in fuzz/seeds/<target>.
seeds_of() { if [ "$1" = session ]; then echo fuzz/corpus; else echo "fuzz/seeds/$1"; fi; }

summary=()
for t in $targets; do
  bin=$(realpath "$build_dir/fuzz/fuzz_$t")
  seeds=$(seeds_of "$t")
  seconds=$target_seconds
  [ "$t" = session ] && seconds=$session_seconds
  extra=()
  [ -f "fuzz/$t.dict" ] && extra+=(-dict="$PWD/fuzz/$t.dict")
  # The session keeps its world from input to input, so most inputs end with more allocations than frees, and
  # libFuzzer answers each such input with a leak scan of the whole heap: most of the time of a long run, and
  # more the longer it runs. Its leaks are looked for in the replay above, input by input, instead.
  [ "$t" = session ] && extra+=(-detect_leaks=0)
  # Several workers: as many whole-length jobs at once. Fork mode would share their finds, but it restarts its
  # workers every few seconds at first, and each restart replays a slice of the corpus: fewer inputs in all.
  [ "$jobs" -gt 1 ] && extra+=(-jobs="$jobs" -workers="$jobs")

  echo "== $t: replaying $seeds"
  "$bin" -runs=0 "$seeds" 2>&1 | tail -n 3

  echo "== $t: fuzzing for ${seconds} s on $jobs worker(s)"
  # New inputs go to the scratch folder; the committed seeds only start the run.
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  # The entropic schedule keeps every feature seen fewer than this many times as rare and searches that list
  # for each feature of each input; a short list keeps its cost below the target's own (default 255).
  # Run in the target's scratch folder: the workers write their logs (fuzz-<n>.log) where they start.
  set +e
  (cd "$work/$t" && "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -entropic_feature_frequency_threshold=16 -artifact_prefix="$work/$t/artifacts/" -print_final_stats=1 \
    "${extra[@]}" "$work/$t/corpus" "$root/$seeds") >"$work/$t/log" 2>&1
  status=$?
  set -e
  grep -v -e NEW_FUNC -e "^INFO: " "$work/$t/log" | tail -n 8 || true
  # Inputs run: the sum of every worker's final statistics (with several workers, the parent prints each worker's
  # log as that worker ends).
  runs=$(grep -oE 'number_of_executed_units: *[0-9]+' "$work/$t/log" | awk '{ n += $2 } END { print n + 0 }')
  if [ "$status" -ne 0 ]; then
    mkdir -p "$build_dir/fuzz-artifacts/$t"
    cp -r "$work/$t/artifacts/." "$build_dir/fuzz-artifacts/$t/" || true
    cp "$work/$t/log" "$build_dir/fuzz-artifacts/$t/log"
    echo "fuzz: $t failed (status $status); the failing inputs and the log are in $build_dir/fuzz-artifacts/$t" >&2
    exit "$status"
  fi
  summary+=("fuzz: $t: ${runs:-?} inputs in $seconds s on $jobs worker(s), nothing found")
done
printf '%s\n' "${summary[@]}"
