#!/usr/bin/env bash
# Builds Korva with its tests and runs the whole suite through CTest.
# Usage: scripts/test.sh [extra cmake options], e.g. -DKORVA_SANITIZE=ON
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install_deps.sh"
build="$root/build-tests"
case " $* " in *KORVA_SANITIZE=ON*) build="$root/build-sanitize" ;; esac
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
