#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every tracked C++ file (*.cpp, *.h) is as clang-format writes it
# with the tree's .clang-format, and names each one that is not.
#
#   bash tools/formato.sh             check: status 1 when a file is not formatted
#   bash tools/formato.sh --applica   rewrite those files in place
#
# The style is set for clang-format 14 (Debian 12's); another version may
# place a few lines differently, so it says which one it runs. CLANG_FORMAT
# names another binary.
set -euo pipefail
cd "$(dirname "$0")/.."

formatta=${CLANG_FORMAT:-clang-format}
if ! command -v "$formatta" >/dev/null; then
    echo "formato: $formatta not found (Debian: apt-get install clang-format)" >&2
    exit 2
fi
versione=$("$formatta" --version)
case "$versione" in
    *" version 14."*) ;;
    *) echo "formato: the style is set for clang-format 14; this is: $versione" >&2 ;;
esac

mapfile -t file < <(git ls-files -- '*.cpp' '*.h')

if [ "${1:-}" = "--applica" ]; then
    "$formatta" -i --style=file "${file[@]}"
    exit 0
elif [ $# -gt 0 ]; then
    echo "usage: bash tools/formato.sh [--applica]" >&2
    exit 2
fi

non_formattati=()
for f in "${file[@]}"; do
    "$formatta" --style=file --dry-run -Werror "$f" >/dev/null 2>&1 || non_formattati+=("$f")
done
if [ ${#non_formattati[@]} -gt 0 ]; then
    printf 'not formatted: %s\n' "${non_formattati[@]}"
    echo "formato: ${#non_formattati[@]} of ${#file[@]} files differ; bash tools/formato.sh --applica rewrites them" >&2
    exit 1
fi
echo "formato: all ${#file[@]} files formatted"
