#!/usr/bin/env bash
# Installs the built tree into a scratch prefix, then builds the example host
# against the installed tree twice (find_package and pkg-config), runs it on
# a bundled example and checks the completion code, the three output files
# and that the installed library exports LGO alone (and the host library
# beside it its results writer alone).
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null

lib="$(find "$prefix" -name 'libkorva.so.*.*.*' -type f | head -n 1)"
[ -n "$lib" ] || { echo "no versioned libkorva.so in $prefix"; exit 1; }
soname="$(objdump -p "$lib" | awk '/SONAME/ {print $2}')"
[ "$soname" = "libkorva.so.1" ] || { echo "SONAME is '$soname'"; exit 1; }
exports="$(nm -D --defined-only "$lib" | awk '$2 ~ /^[TtWwDdBbVv]$/ {print $3}' | sort -u)"
[ "$exports" = "LGO" ] || { echo "exported symbols: $exports"; exit 1; }
[ -f "$prefix/include/korva/lgo.h" ] || { echo "no header installed"; exit 1; }
# The host library beside it exports its C functions alone, with its header.
host="$(find "$prefix" -name 'libkorva_host.so' | head -n 1)"
[ -n "$host" ] && [ "$(dirname "$host")" = "$(dirname "$lib")" ] || { echo "no libkorva_host.so beside libkorva"; exit 1; }
host_exports="$(nm -D --defined-only "$host" | awk '$2 ~ /^[TtWwDdBbVv]$/ {print $3}' | sort -u | tr '\n' ' ')"
[ "$host_exports" = "korva_exit_status korva_lgo korva_py_curve_json korva_reset_engine korva_results_json korva_settle_outputs korva_write_results " ] || { echo "host library exports: $host_exports"; exit 1; }
[ -f "$prefix/include/korva/korva_host.h" ] || { echo "no host header installed"; exit 1; }
[ -x "$prefix/bin/korva" ] || { echo "no korva command installed"; exit 1; }
if find "$prefix" -name '*korva_core*' | grep -q .; then echo "static core installed"; exit 1; fi
# The suite korva --verify runs is installed; the code that runs it is in the command.
[ -d "$prefix/share/korva/verification/cases" ] || { echo "no verification suite installed"; exit 1; }
if find "$prefix" -path '*/verification/runner*' | grep -q .; then echo "the verification's runner code installed"; exit 1; fi

run_host() {
  local host="$1" dir="$2"
  mkdir -p "$dir"
  cp "$source/examples/soft_clay_pile.txt" "$dir/pile.txt"
  (cd "$dir" && LD_LIBRARY_PATH="$(dirname "$lib")" "$host" pile.txt) | grep -qx "completion code 0" ||
    { echo "$host did not end normally"; exit 1; }
  for f in host.report.txt host.plot.txt host.messages.txt; do
    [ -s "$dir/$f" ] || { echo "$host wrote no $f"; exit 1; }
  done
}

cmake -S "$source/examples/host" -B "$work/host-cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/host-cmake" >/dev/null
run_host "$work/host-cmake/host" "$work/run-cmake"

pcdir="$(dirname "$(find "$prefix" -name korva.pc | head -n 1)")"
cc -o "$work/host-pc" "$source/examples/host/host.c" $(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs korva)
run_host "$work/host-pc" "$work/run-pc"

# The installed command-line host finds its library without help.
mkdir -p "$work/run-cli"
cp "$source/examples/soft_clay_pile.txt" "$work/run-cli/pile.txt"
(cd "$work/run-cli" && "$prefix/bin/korva" pile.txt >/dev/null)
echo "installed tree works"
