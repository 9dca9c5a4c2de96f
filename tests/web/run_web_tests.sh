#!/usr/bin/env bash
# Builds the page (scripts/build_web.sh) and checks it against the native
# command: the WebAssembly module under Node on every example and valid
# fixture (compare_with_native.js), then the page's JavaScript API in headless
# Chromium on the same inputs, with its speed (api_in_browser.py), the
# editor's model of the text and its weighing of ratios without a browser, the
# verification suite judged in the module with the command's report
# (verify_in_node.js), then the editor's forms, feedback and runs in headless
# Chromium.
#   tests/web/run_web_tests.sh [native build directory, default build] [page build directory, default build-web]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
native="$(cd "${1:-$root/build}" && pwd)"
web="${2:-$root/build-web}"
"$root/scripts/build_web.sh" "$web"
web="$(cd "$web" && pwd)"
status=0
node "$root/tests/web/compare_with_native.js" "$web/korva.js" "$native/korva" "$root" || status=1
/usr/bin/python3 "$root/tests/web/api_in_browser.py" "$web/korva.html" "$native/korva" "$root" || status=1
node "$root/tests/web/editor_model_test.js" "$root" || status=1
node "$root/tests/verify/verify_in_node.js" "$web/korva.js" "$root" "$native/korva" || status=1
node "$root/tests/web/ratio_checks_test.js" "$root" "$native/korva" || status=1
/usr/bin/python3 "$root/tests/web/editor_in_browser.py" "$web/korva.html" "$native/korva" "$root" || status=1
exit $status
