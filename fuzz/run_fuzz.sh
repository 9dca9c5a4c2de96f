#!/usr/bin/env bash
# Builds the input-reader fuzzer with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) against the engine sources and runs it for two
# thirds of the given number of seconds (default 60) in the given number of
# worker processes (default 1), seeded with the committed seeds of
# fuzz/seeds/ and the valid fixtures of tests/data; then the results-reader
# fuzzer (results_fuzz.cpp) for the last third, seeded with the outputs of
# the engine run on the examples (results_seeds.cpp), its corpus in
# build-fuzz/results_corpus/. With FUZZ_READER_ONLY=1 the input reader has
# the whole time. Exits non-zero when the fuzzer finds a
# crash; the reproducer is left in build-fuzz/findings/, and with workers
# their logs in build-fuzz/logs/. The corpus grows in build-fuzz/corpus/
# from run to run, or in the directory FUZZ_CORPUS names.
# Usage: bash fuzz/run_fuzz.sh [SECONDS] [WORKERS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
workers="${2:-1}"
cxx="${FUZZ_CXX:-}"
if [ -z "$cxx" ]; then
  for candidate in clang++ clang++-14 /usr/bin/clang++; do
    if command -v "$candidate" >/dev/null 2>&1; then cxx="$candidate"; break; fi
  done
fi
if [ -z "$cxx" ]; then
  echo "run_fuzz.sh: clang++ not found" >&2
  exit 2
fi

build="$root/build-fuzz"
corpus="${FUZZ_CORPUS:-$build/corpus}"
mkdir -p "$build/obj" "$corpus" "$build/findings"
corpus="$(cd "$corpus" && pwd)"

# Every fuzzing process makes its own scratch directory for the files of its
# runs under TMPDIR. They all live in one directory of this run, which goes
# when the run ends: normally, on a finding, on an error or when interrupted.
# The corpus and the findings are outside it and stay.
# The fuzzer runs in a process group of its own, so that an interruption of
# this script stops it and all its workers before their files are removed.
scratch="$(mktemp -d "${TMPDIR:-/tmp}/korva-fuzz-run-XXXXXX")"
fuzzer=""
clean_up() {
  if [ -n "$fuzzer" ]; then
    kill -TERM -- "-$fuzzer" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 -- "-$fuzzer" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$fuzzer" 2>/dev/null || true
    wait "$fuzzer" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

flags=(-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
       -fno-sanitize-recover=undefined,float-cast-overflow
       -fno-omit-frame-pointer -DKORVA_CHECKED_ARRAYS=1 -I"$root/src" -I"$root/include" -I"$root")

# One object per engine source, rebuilt when the source is newer, compiled
# FUZZ_BUILD_JOBS at a time (default: one per processor).
source "$root/fuzz/engine_objects.sh"
build_engine_objects "$build/obj" "$cxx" "${flags[@]}"
"$cxx" "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/reader_fuzz.cpp" "${objects[@]}" -o "$build/reader_fuzz"
"$cxx" "${flags[@]}" "$root/fuzz/results_seeds.cpp" "${objects[@]}" -o "$build/results_seeds"
mkdir -p "$build/results_obj"
results_objects=()
for src in "$root"/results/*/*.cpp; do
  obj="$build/results_obj/$(basename "$src" .cpp).o"
  results_objects+=("$obj")
  if [ ! -f "$obj" ] || [ -n "$(find "$root/results" -newer "$obj" -print -quit)" ]; then
    "$cxx" "${flags[@]}" -c "$src" -o "$obj"
  fi
done
# The results reader shares the engine's number text conversions and maths.
results_objects+=("$build/obj/common_number_conversion.cpp.o" "${maths_objects[@]}")
"$cxx" "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/results_fuzz.cpp" "${results_objects[@]}" -o "$build/results_fuzz"
results_corpus="$build/results_corpus"
mkdir -p "$results_corpus"
TMPDIR="$scratch" "$build/results_seeds" "$results_corpus" "$root"/examples/*.txt >/dev/null

cp "$root"/fuzz/seeds/*.txt "$corpus/" 2>/dev/null || true
cp "$root"/tests/data/valid_*.txt "$corpus/" 2>/dev/null || true
reader_seconds=$((seconds * 2 / 3))
if [ "${FUZZ_READER_ONLY:-0}" = 1 ]; then reader_seconds="$seconds"; fi
results_seconds=$((seconds - reader_seconds))
options=(-max_total_time="$reader_seconds" -max_len=65536 -timeout=20 -dict="$root/fuzz/reader.dict"
         -artifact_prefix="$build/findings/" -print_final_stats=1)
if [ "$workers" -gt 1 ]; then
  # Each worker runs for the whole time on the shared corpus; libFuzzer
  # writes one log per worker into the current directory.
  rm -rf "$build/logs"
  mkdir -p "$build/logs"
  cd "$build/logs"
  options+=(-jobs="$workers" -workers="$workers" -reload=1)
fi
status=0
TMPDIR="$scratch" setsid "$build/reader_fuzz" "$corpus" "${options[@]}" &
fuzzer=$!
wait "$fuzzer" || status=$?
fuzzer=""
if [ "$status" -eq 0 ] && [ "${FUZZ_READER_ONLY:-0}" != 1 ]; then
  # The results reader on its own corpus; the outputs of a large run are a
  # few hundred kilobytes.
  options=(-max_total_time="$results_seconds" -max_len=524288 -timeout=20
           -artifact_prefix="$build/findings/" -print_final_stats=1)
  if [ "$workers" -gt 1 ]; then options+=(-jobs="$workers" -workers="$workers" -reload=1); fi
  TMPDIR="$scratch" setsid "$build/results_fuzz" "$results_corpus" "${options[@]}" &
  fuzzer=$!
  wait "$fuzzer" || status=$?
  fuzzer=""
fi
if [ "$status" -ne 0 ]; then
  echo "run_fuzz.sh: the fuzzer found a failure (status $status); see $build/findings/" >&2
fi
exit "$status"
