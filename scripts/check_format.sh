#!/usr/bin/env bash
# Fails, naming each line, when a C++ file of the project is not laid out as
# .clang-format says (clang-format 14's --dry-run --Werror); CI runs it.
# scripts/format_sources.sh lays them out so, and lists which files count.
set -euo pipefail
exec "$(dirname "$0")/format_sources.sh" --check
