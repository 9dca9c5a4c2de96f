#!/usr/bin/env bash
# Installs the build dependencies from Debian's packages when they are missing.
# Extra package names may be given as arguments.
set -euo pipefail
# python3-jsonschema: the results tests validate the JSON of every example;
# chromium: they open the results pages in a browser, headless.
# libfmt-dev, libfast-float-dev: the portable number conversions (header-only).
packages=(g++ gcc cmake make libgtest-dev pkgconf binutils python3 python3-jsonschema chromium libfmt-dev libfast-float-dev "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
run_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
echo "Installing: ${missing[*]}"
run_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive run_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
