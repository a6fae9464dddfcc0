#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The committed PNG icons are the drawing dist/icone/quorvane.svg rendered at
# their sizes: a change to the drawing without tools/icone.sh fails here.
#   icone.sh SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/comune.sh"
icone=$1/dist/icone
# Some machines put stand-ins for ImageMagick's tools ahead of them on the PATH.
confronta=compare
[ -x /usr/bin/compare ] && confronta=/usr/bin/compare
command -v rsvg-convert >/dev/null || fallito "rsvg-convert (librsvg2-bin) is not installed"

lati=$(grep -x "[0-9]*" "$icone/lati.txt")
for lato in $lati; do
    png=$icone/quorvane-$lato.png
    [ -f "$png" ] || fallito "no $png: run tools/icone.sh"
    rsvg-convert --width "$lato" --height "$lato" "$icone/quorvane.svg" --output "$lavoro/$lato.png"
    [ "$(identify -format '%wx%h' "$png")" = "${lato}x$lato" ] || fallito "$png is not $lato x $lato"
    diversi=$("$confronta" -metric AE "$png" "$lavoro/$lato.png" null: 2>&1) || true
    [ "$diversi" = 0 ] || fallito "$png differs from the drawing in $diversi pixels: run tools/icone.sh"
done
# No stray size beside the listed ones.
for png in "$icone"/quorvane-*.png; do
    lato=${png##*-}
    grep -qx "${lato%.png}" <<<"$lati" || fallito "$png is not a listed size"
done
echo "ok: $(wc -l <<<"$lati") sizes match the drawing"
