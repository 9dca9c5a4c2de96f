#!/usr/bin/env bash
# Builds the page (scripts/build_web.sh) and compares the WebAssembly runs of
# every example and valid fixture with the native command's.
#   tests/web/run_web_tests.sh [native build directory, default build]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
native="${1:-$root/build}"
"$root/scripts/build_web.sh" "$root/build-web"
node "$root/tests/web/compare_with_native.js" "$root/build-web/korva.js" "$native/korva" "$root"
