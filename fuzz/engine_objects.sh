# Sourced by run_fuzz.sh and coverage.sh, which set `root` to the checkout.
# build_engine_objects OBJ_DIR CXX FLAGS...: one object per engine source of
# src/ in OBJ_DIR, compiled with CXX and FLAGS FUZZ_BUILD_JOBS at a time
# (default: one per processor) and rebuilt when its source or any header of
# src/ is newer. Leaves the objects' paths in the array `objects`; those of
# musl's mathematical functions (third_party/musl_maths, compiled as C with the
# C compiler beside CXX, without sanitizers) in `maths_objects` as well.
build_engine_objects() {
  local obj_dir="$1" cxx="$2"
  shift 2
  local build_jobs="${FUZZ_BUILD_JOBS:-$(nproc)}" jobs=0 src rel obj
  objects=()
  while IFS= read -r src; do
    rel="${src#"$root"/src/}"
    obj="$obj_dir/${rel//\//_}.o"
    objects+=("$obj")
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find "$root/src" -name '*.h' -newer "$obj" -print -quit)" ]; then
      "$cxx" "$@" -c "$src" -o "$obj" &
      jobs=$((jobs + 1))
      if [ "$jobs" -ge "$build_jobs" ]; then wait -n; jobs=$((jobs - 1)); fi
    fi
  done < <(find "$root/src" -name '*.cpp' | sort)
  local cc="${cxx/clang++/clang}" cflags=() flag
  for flag in "$@"; do [[ "$flag" == -std=* ]] || cflags+=("$flag"); done
  maths_objects=()
  for src in "$root"/third_party/musl_maths/*.c; do
    obj="$obj_dir/musl_maths_$(basename "$src" .c).o"
    maths_objects+=("$obj")
    if [ ! -f "$obj" ] || [ -n "$(find "$root/third_party/musl_maths" -newer "$obj" -print -quit)" ]; then
      "$cc" -std=gnu99 "${cflags[@]}" -w -fno-sanitize=all -ffp-contract=off -c "$src" -o "$obj" &
      jobs=$((jobs + 1))
      if [ "$jobs" -ge "$build_jobs" ]; then wait -n; jobs=$((jobs - 1)); fi
    fi
  done
  objects+=("${maths_objects[@]}")
  wait
}
