#!/usr/bin/env bash
# Builds the input-reader fuzzer with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) against the engine sources and runs it for the
# given number of seconds (default 60), seeded with the valid fixtures of
# tests/data. Exits non-zero when the fuzzer finds a crash; the reproducer is
# left in build-fuzz/findings/.
# Usage: bash fuzz/run_fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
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
mkdir -p "$build/obj" "$build/corpus" "$build/findings"
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer -DKORVA_CHECKED_ARRAYS=1 -I"$root/src" -I"$root/include")

# One object per engine source, rebuilt when the source is newer.
objects=()
jobs=0
while IFS= read -r src; do
  rel="${src#"$root"/src/}"
  obj="$build/obj/${rel//\//_}.o"
  objects+=("$obj")
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find "$root/src" -name '*.h' -newer "$obj" -print -quit)" ]; then
    "$cxx" "${flags[@]}" -c "$src" -o "$obj" &
    jobs=$((jobs + 1))
    if [ "$jobs" -ge "$(nproc)" ]; then wait -n; jobs=$((jobs - 1)); fi
  fi
done < <(find "$root/src" -name '*.cpp' | sort)
wait
"$cxx" "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/reader_fuzz.cpp" "${objects[@]}" -o "$build/reader_fuzz"

cp "$root"/tests/data/valid_*.txt "$build/corpus/" 2>/dev/null || true
status=0
"$build/reader_fuzz" "$build/corpus" -max_total_time="$seconds" -max_len=65536 -timeout=20 -dict="$root/fuzz/reader.dict" \
  -artifact_prefix="$build/findings/" -print_final_stats=1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "run_fuzz.sh: the fuzzer found a failure (status $status); see $build/findings/" >&2
fi
exit "$status"
