#!/usr/bin/env bash
# Writes docs/images/results-page.png: the top of the results page of one
# example as a browser shows it, for people to look at. It is never compared
# pixel by pixel; run this again when the page changes.
# Usage: scripts/results_screenshot.sh [EXAMPLE] [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
example="$(realpath "${1:-$root/examples/steel_pipe_pile.txt}")"
build="${2:-$root/build-tests}"
if [ ! -x "$build/korva" ]; then
  "$root/scripts/install_deps.sh"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$build" -j"$(nproc)" --target korva_cli
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
name="$(basename "$example")"
cp "$example" "$work/$name"
# The page is written whatever the run's exit status.
(cd "$work" && "$build/korva" "$name" --html page.html >/dev/null) || true
# The flags keep a headless Chromium from reaching for the network.
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$work/profile" --hide-scrollbars \
  --window-size=1280,1480 --screenshot="$root/docs/images/results-page.png" "file://$work/page.html" 2>/dev/null
echo "docs/images/results-page.png written from $name"
