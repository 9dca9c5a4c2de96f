#!/usr/bin/env bash
# Checks that every folder of src/ includes and uses only what its own folder
# or one below it defines, in the order of KORVA_LAYERS in CMakeLists.txt (the
# order of docs/ARCHITECTURE.md): the includes from the sources, the uses from
# the engine's objects, which it builds first. The suite runs the same checks
# (ctest -R Layers). Usage: scripts/check_layers.sh [BUILD_DIR]   (default: build-tests)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-tests}"
layers="$(sed -n 's/^set(KORVA_LAYERS \(.*\))$/\1/p' "$root/CMakeLists.txt" | tr ' ' ';')"

cmake -DSOURCE_DIR="$root/src" "-DLAYERS=$layers" -P "$root/tests/layers/check_layers.cmake"

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target korva_core korva_numbers korva >/dev/null
# Only the objects of sources that still exist: a moved or deleted source
# leaves its old object behind in the build directory.
objects=()
while IFS= read -r object; do
  source="${object#*.dir/}"
  [ -f "$root/${source%.o}" ] && objects+=("$object")
done < <(find "$build/CMakeFiles/korva_core.dir" "$build/CMakeFiles/korva_numbers.dir" \
              "$build/CMakeFiles/korva.dir" -name '*.o' | sort)
/usr/bin/python3 "$root/tests/layers/check_layer_uses.py" "--layers=$layers" "${objects[@]}"
