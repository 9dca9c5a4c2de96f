#!/usr/bin/env bash
# Builds Korva with its tests and runs the whole suite through CTest.
# Usage: scripts/test.sh [extra cmake options], e.g. -DKORVA_SANITIZE=ON
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The Python package's tests run on Debian's Python packages (mypy checks its
# types); strace traces the order in which the command flushes and places its outputs.
"$root/scripts/install_deps.sh" python3 python3-numpy python3-pandas python3-matplotlib python3-distributed \
  python3-tqdm python3-pytest python3-pip python3-setuptools python3-wheel python3-venv mypy strace
build="$root/build-tests"
case " $* " in *KORVA_SANITIZE=ON*) build="$root/build-sanitize" ;; esac
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
