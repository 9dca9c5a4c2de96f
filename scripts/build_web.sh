#!/usr/bin/env bash
# Builds Korva for the browser: the engine and the results writer compiled to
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

flags=(-std=c++20 -O2 -DFMT_HEADER_ONLY
       -I"$root/src" -I"$root/include" -I"$root/app" -isystem "$out/include")
sources=("$root"/src/*/*.cpp "$root/src/run/lgo_export.cc" "$root"/app/results/*.cpp
         "$root/app/host.cpp" "$root/app/web/web_entry.cpp")

# One object per source, rebuilt when the source or a header is newer.
mkdir -p "$out/obj"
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
  em++ "${flags[@]}" -MMD -MF "$dep" -c "$src" -o "$obj"
}
export -f compile
export root out
export FLAGS_FILE="$out/flags"
printf '%s\n' "${flags[@]}" > "$FLAGS_FILE"
objects=()
for src in "${sources[@]}"; do
  objects+=("$out/obj/$(echo "${src#"$root"/}" | tr '/' '_').o")
done
printf '%s\n' "${sources[@]}" |
  xargs -P "${KORVA_WEB_JOBS:-3}" -I{} bash -c 'mapfile -t flags < "$FLAGS_FILE"; compile "$1"' _ {}

em++ -O2 "${objects[@]}" -o "$out/korva.js" \
  -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=createKorva -sENVIRONMENT=web,worker,node \
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=5MB -sEXIT_RUNTIME=0 -sINVOKE_RUN=0 \
  -sEXPORTED_FUNCTIONS=_korva_web_run,_korva_web_words,_korva_web_files,_korva_web_json,_malloc,_free \
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString

# The page: the module and the worker that runs it, all in one file.
python3 "$root/scripts/web_page.py" "$root/app/web" "$out/korva.js" "$out/korva.html"
echo "Built $out/korva.js and $out/korva.html"
