#!/usr/bin/env bash
# Measures how far fuzzing reaches into the engine: a fresh fuzzing run of
# SECONDS (default 900) in WORKERS processes (default 4) from the committed
# seeds and the valid fixtures (fuzz/run_fuzz.sh), then the corpus it grew
# replayed once by a build instrumented for clang's source-based coverage.
# Prints the branch, line and region coverage of every file of src/ and the
# totals of src/ and of src/soil/, and keeps them in build-coverage/.
# With --replay-only the corpus of build-coverage/corpus/ is replayed as it is.
# Usage: bash fuzz/coverage.sh [SECONDS] [WORKERS] | bash fuzz/coverage.sh --replay-only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install_deps.sh" clang libclang-rt-14-dev llvm-14
cxx=clang++-14
profdata=llvm-profdata-14
cov=llvm-cov-14

out="$root/build-coverage"
replay_only=0
if [ "${1:-}" = "--replay-only" ]; then
  replay_only=1
fi
if [ "$replay_only" -eq 0 ]; then
  seconds="${1:-900}"
  workers="${2:-4}"
  rm -rf "$out/corpus"
  mkdir -p "$out/corpus"
  FUZZ_READER_ONLY=1 FUZZ_CORPUS="$out/corpus" bash "$root/fuzz/run_fuzz.sh" "$seconds" "$workers"
fi

# The replay build: no sanitizers, every engine source instrumented.
mkdir -p "$out/obj"
flags=(-std=c++20 -g -O1 -fprofile-instr-generate -fcoverage-mapping -DKORVA_CHECKED_ARRAYS=1
       -I"$root/src" -I"$root/include")
source "$root/fuzz/engine_objects.sh"
build_engine_objects "$out/obj" "$cxx" "${flags[@]}"
"$cxx" "${flags[@]}" "$root/fuzz/reader_fuzz.cpp" "$root/fuzz/replay_main.cpp" "${objects[@]}" -o "$out/replay"

# The runs write their files under TMPDIR; that goes with this script.
scratch="$(mktemp -d "${TMPDIR:-/tmp}/korva-coverage-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
rm -f "$out/replay.profraw"
LLVM_PROFILE_FILE="$out/replay.profraw" TMPDIR="$scratch" "$out/replay" "$out/corpus"
"$profdata" merge -sparse -o "$out/replay.profdata" "$out/replay.profraw"
"$cov" report "$out/replay" -instr-profile="$out/replay.profdata" "$root/src" > "$out/report.txt"
"$cov" report "$out/replay" -instr-profile="$out/replay.profdata" "$root/src/soil" > "$out/report_soil.txt"
sed "s|$root/||" "$out/report.txt"
echo
echo "src/soil:"
grep '^TOTAL' "$out/report_soil.txt"
