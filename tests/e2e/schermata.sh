#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# quorvane --screenshot FILE --size WxH on the offscreen platform: the picture
# is the window as a screen of that size shows it, the design scaled to fit
# and centred with black margins; a size that is not one is refused with a
# clear message and status 2, and no picture is written.
#   schermata.sh QUORVANE
# Needs ImageMagick's identify and convert.
set -euo pipefail

quorvane=$1
export QT_QPA_PLATFORM=offscreen
. "$(dirname "$0")/comune.sh"

# size, a point in the left margin, the left edge of the year field (its
# outline, grey), in pixels: 1280 x 720 shows the design at 0.9375 with
# margins of 160; the field stands at 720 twips, 48 design pixels.
for caso in "1280x720 80 360 205" "800x600 -1 -1 38" "1024x768 -1 -1 48"; do
    read -r dimensione mx my campo_x <<<"$caso"
    file="$lavoro/f$dimensione.png"
    uscita=$("$quorvane" --screenshot "$file" --size "$dimensione" 2>"$lavoro/err") ||
        fallito "--size $dimensione ended with status $?: $(cat "$lavoro/err")"
    [ "$uscita" = "screenshot: $file" ] || fallito "--size $dimensione printed '$uscita'"
    [ "$(identify -format '%wx%h' "$file")" = "$dimensione" ] ||
        fallito "the picture for --size $dimensione is $(identify -format '%wx%h' "$file")"
    if [ "$mx" -ge 0 ]; then
        [ "$(colore "$file" "$mx" "$my")" = "0,0,0" ] || fallito "the margin at $mx,$my is not black"
    fi
    # Text8 at 720, 2640 twips: its outline at the scaled left edge, on its middle row.
    altezza=${dimensione#*x}
    y=$(awk -v a="$altezza" 'BEGIN {s = a / 768; printf "%d", (2640 + 142) / 15 * s}')
    c=$(colore "$file" "$campo_x" "$y")
    [ "$c" != "0,0,0" ] && [ "$c" != "192,255,255" ] ||
        fallito "--size $dimensione: no field outline at $campo_x,$y ($c)"
done

for sbagliata in 0x600 1024x 1024 abcxdef 9000x9000 -800x600 "800x600 "; do
    esito=0
    "$quorvane" --screenshot "$lavoro/no.png" --size "$sbagliata" >"$lavoro/out" 2>"$lavoro/err" || esito=$?
    [ "$esito" -eq 2 ] || fallito "--size '$sbagliata' ended with status $esito"
    grep -q -- "--size" "$lavoro/err" || fallito "--size '$sbagliata' gave no message naming --size"
    [ ! -e "$lavoro/no.png" ] || fallito "--size '$sbagliata' wrote a picture"
done
echo "ok: --size renders each size and refuses the bad ones"
