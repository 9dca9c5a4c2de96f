#!/usr/bin/env bash
# Builds Korva and runs the bundled example analysis; prints where the
# report went. Usage: scripts/run_example.sh [examples/INPUT.txt]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
example="${1:-$root/examples/soft_clay_pile.txt}"
"$root/scripts/install_deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DKORVA_TESTS=OFF >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target korva_cli >/dev/null
out="$root/build/example-run"
mkdir -p "$out"
cp "$example" "$out/"
cd "$out"
status=0
"$root/build/korva" "$(basename "$example")" || status=$?
base="$(basename "${example%.*}")"
echo "Report:        $out/$base.report.txt"
echo "Plot data:     $out/$base.plot.txt"
echo "Run messages:  $out/$base.messages.txt"
exit $status
