#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each .ts in the tree is what lupdate makes of the marked sources, and every
# message in it is translated: a text marked and not yet in the file, one
# left in the file after its source went, or one untranslated fails here,
# naming it. `cmake --build --preset release --target update_translations`
# brings the files up to date.
#   traduzioni_complete.sh LUPDATE "OPTIONS;..." "SOURCE;..." TS...
set -euo pipefail
lupdate=$1
IFS=';' read -r -a opzioni <<<"$2"
IFS=';' read -r -a sorgenti <<<"$3"
shift 3
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

for ts in "$@"; do
    copia=$lavoro/$(basename "$ts")
    cp "$ts" "$copia"
    "$lupdate" -silent "${opzioni[@]}" "${sorgenti[@]}" -ts "$copia" >/dev/null 2>"$lavoro/err" || {
        echo "FAIL: lupdate on $(basename "$ts"): $(cat "$lavoro/err")" >&2
        exit 1
    }
    if ! diff -u "$ts" "$copia" >"$lavoro/diff"; then
        echo "FAIL: $(basename "$ts") is not up to date with the marked sources:" >&2
        grep '^[-+] *<source>' "$lavoro/diff" >&2 || cat "$lavoro/diff" >&2
        exit 1
    fi
    if grep -B1 'type="unfinished"\|<translation></translation>' "$ts" >"$lavoro/mancanti"; then
        echo "FAIL: $(basename "$ts") leaves these untranslated:" >&2
        grep '<source>' "$lavoro/mancanti" >&2
        exit 1
    fi
done
echo "ok: $# translation(s) complete and up to date"
