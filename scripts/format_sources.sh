#!/usr/bin/env bash
# Lays out the project's C++ as .clang-format says, in place.
#   scripts/format_sources.sh            format every file
#   scripts/format_sources.sh --check    change nothing; fail naming each file that differs
#   scripts/format_sources.sh --list     print the files it formats
# The files: the C++ of the engine, the command, the results, the page, the
# verification, the tools, the tests, the benchmarks and the fuzzers; never
# third_party/ or a build tree. clang-format 14 (Debian's clang-format):
# another version lays some lines out differently.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

list_files() {
  find src include app results page verification tools tests bench fuzz \
       -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.h' \) -print | LC_ALL=C sort
}

mode="${1:-format}"
if [ "$mode" = "--list" ]; then
  list_files
  exit 0
fi

tool=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
    tool="$candidate"
    break
  fi
done
[ -n "$tool" ] || { echo "format_sources.sh: clang-format 14 not found (apt-get install clang-format)" >&2; exit 2; }

case "$mode" in
  --check) list_files | xargs -d '\n' -P "${KORVA_FORMAT_JOBS:-3}" -n 40 "$tool" --dry-run --Werror ;;
  format) list_files | xargs -d '\n' -P "${KORVA_FORMAT_JOBS:-3}" -n 40 "$tool" -i ;;
  *) echo "usage: scripts/format_sources.sh [--check | --list]" >&2; exit 2 ;;
esac
