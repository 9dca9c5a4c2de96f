#!/usr/bin/env bash
# Builds Korva for the browser: the engine, the results writer and the
# verification's judging (the command's own code, verification/runner/) compiled to
# WebAssembly, embedded in one JavaScript module (build-web/korva.js), and the
# page build-web/korva.html that runs it in a Web Worker.
#   scripts/build_web.sh [build directory, default build-web]
# Installs Debian's emscripten and node-acorn (its JavaScript optimiser needs
# acorn) and the header-only fmt and fast_float when they are missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build-web}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

packages=(emscripten node-acorn nodejs libfmt-dev libfast-float-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  run_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
  echo "Installing: ${missing[*]}"
  run_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive run_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
export NODE_PATH="/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}"

# The two header-only libraries, without the rest of the host's headers.
mkdir -p "$out/include"
ln -sfn /usr/include/fmt "$out/include/fmt"
ln -sfn /usr/include/fast_float "$out/include/fast_float"

# The version the command prints with --version: the project's, from the one
# place CMake takes it.
version=$(sed -n '1s/^\([0-9][0-9.]*\)[[:space:]]*$/\1/p' "$root/VERSION")
[ -n "$version" ] || { echo "build_web.sh: no version in VERSION" >&2; exit 1; }

# Never a multiply and an add fused into one rounding: the same arithmetic as
# the native build, so the same digits.
flags=(-std=c++20 -O2 -ffp-contract=off -DFMT_HEADER_ONLY -DKORVA_VERSION="\"$version\""
       -I"$root/src" -I"$root/include" -I"$root" -isystem "$out/include")
# musl's mathematical functions (src/common/maths.h), as the native build has
# them, compiled as they are written.
cflags=(-std=gnu99 -O2 -ffp-contract=off -w)
sources=("$root"/src/*/*.cpp "$root/src/run/lgo_export.cc" "$root"/results/*/*.cpp
         "$root/app/host.cpp" "$root/page/web_entry.cpp" "$root"/third_party/musl_maths/*.c
         "$root/verification/runner/verify_suite.cpp" "$root/verification/runner/verify_report.cpp" "$root/verification/runner/sha256.cpp")

# One object per source, rebuilt when the source or a header is newer; all of
# them when the flags changed.
if [ -d "$out/obj" ] && ! printf '%s\n' "${flags[@]}" "${cflags[@]}" | cmp -s - "$out/flags.all"; then
  rm -rf "$out/obj"
fi
mkdir -p "$out/obj"
printf '%s\n' "${flags[@]}" "${cflags[@]}" > "$out/flags.all"
compile() {
  local src="$1" obj dep
  obj="$out/obj/$(echo "${src#"$root"/}" | tr '/' '_').o"
  dep="${obj%.o}.d"
  if [ -f "$obj" ] && [ -f "$dep" ]; then
    local newer
    newer=$(sed -e 's/^[^:]*://' -e 's/\\$//' "$dep" | tr ' ' '\n' | grep -v '^$' |
            while read -r f; do [ "$f" -nt "$obj" ] && echo "$f"; done | head -1)
    [ -z "$newer" ] && return 0
  fi
  if [[ "$src" == *.c ]]; then
    emcc "${cflags[@]}" -MMD -MF "$dep" -c "$src" -o "$obj"
  else
    em++ "${flags[@]}" -MMD -MF "$dep" -c "$src" -o "$obj"
  fi
}
export -f compile
export root out
export FLAGS_FILE="$out/flags" CFLAGS_FILE="$out/cflags"
printf '%s\n' "${flags[@]}" > "$FLAGS_FILE"
printf '%s\n' "${cflags[@]}" > "$CFLAGS_FILE"
objects=()
for src in "${sources[@]}"; do
  objects+=("$out/obj/$(echo "${src#"$root"/}" | tr '/' '_').o")
done
printf '%s\n' "${sources[@]}" |
  xargs -P "${KORVA_WEB_JOBS:-3}" -I{} bash -c 'mapfile -t flags < "$FLAGS_FILE"; mapfile -t cflags < "$CFLAGS_FILE"; compile "$1"' _ {}

# The page's entry points: every korva_web_ function of page/web_entry.cpp.
exported=$(grep -o 'korva_web_[a-z_]*(' "$root/page/web_entry.cpp" | tr -d '(' | sort -u | sed 's/^/_/' | paste -sd, -)
em++ -O2 "${objects[@]}" -o "$out/korva.js" \
  -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=createKorva -sENVIRONMENT=web,worker,node \
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=5MB -sEXIT_RUNTIME=0 -sINVOKE_RUN=0 \
  -sEXPORTED_FUNCTIONS="$exported",_malloc,_free \
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString

# The page: the module and the worker that runs it, all in one file.
python3 "$root/scripts/web_page.py" "$root/page" "$out/korva.js" "$out/korva.html" "$version"
echo "Built $out/korva.js and $out/korva.html"
