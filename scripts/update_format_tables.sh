#!/usr/bin/env bash
# Writes python/korva/format_tables.json anew from the reader's tables, after
# a change to the input format's vocabulary. Usage: scripts/update_format_tables.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target korva_format_tables -j"$(nproc)" >/dev/null
"$build/korva_format_tables" "$root/python/korva/format_tables.json"
echo "written: python/korva/format_tables.json"
/usr/bin/python3 "$root/scripts/update_input_format_tables.py"
