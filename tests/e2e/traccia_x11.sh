#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tonight's track on an X server, at a clock held by libfaketime. Run under
#   con_xvfb.sh 1024x768 traccia_x11.sh QUORVANE QUORVANE_CALC
# The window, started on a June afternoon in Rome with --track, draws the
# coming night's track; quorvane-calc --png draws the same night as a series
# of five-minute steps. Civil twilight there ends at 21:21:22 and begins at
# 04:59:52 (CEST; astropy 5.2.1, get_sun through AltAz, the Sun's centre at
# -6 degrees), so the window's track runs from 21:25 to 04:55 on the clock's
# five minutes, and quorvane-calc is given that series. Every green pixel of
# the window's screenshot lies within two pixels of quorvane-calc's track,
# and the window shows most of it (quorvane-calc's names of the ends, in the
# corner in the same green, left out), in each view and on the etched
# patterns, where the track follows the star's distance; without --track the
# window has no green.
# Needs libfaketime and ImageMagick's convert. Self-contained: its own work
# folder, removed on any exit.
set -euo pipefail

quorvane=$1 calc=$2
convert=convert
[ -x /usr/bin/convert ] && convert=/usr/bin/convert
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
fallito() {
    echo "FAIL (traccia): $*" >&2
    exit 1
}
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$libfaketime" ] || fallito "libfaketime is not installed: tools/dipendenze.sh installs faketime"
[ -n "${DISPLAY:-}" ] || fallito "no X server: run under xvfb-run"
export XDG_CONFIG_HOME=$lavoro/config XDG_CACHE_HOME=$lavoro/cache XDG_RUNTIME_DIR=$lavoro/run
mkdir -m 700 "$lavoro/run"
asan=$(ldd "$quorvane" | awk '/libasan/ {print $3}')

luogo=(--zone 1 --legal --longitude 12.5 --latitude 41.9)

# The green pixels of a picture, white on black, widened by $2 pixels; and their count.
verdi() {
    "$convert" "$1" -alpha off -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' \
        ${2:+-morphology Dilate "Disk:$2"} "$3"
}
quanti() { "$convert" "$1" -format '%[fx:round(mean*w*h)]' info:; }

TZ=UTC FAKETIME="2025-06-15 14:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="${asan:+$asan:}$libfaketime" \
    "$quorvane" --no-config "${luogo[@]}" --size 1024x768 --screenshot "$lavoro/senza.png" >/dev/null 2>"$lavoro/err" ||
    fallito "the window without --track ended with status $?: $(cat "$lavoro/err")"

verdi "$lavoro/senza.png" "" "$lavoro/s.png"
[ "$(quanti "$lavoro/s.png")" -eq 0 ] || fallito "the window without --track has $(quanti "$lavoro/s.png") green pixels"

# Each case: its name and the options both programs take beside the place.
while IFS='|' read -r nome opzioni; do
    [ -n "$nome" ] || continue
    # shellcheck disable=SC2086
    TZ=UTC FAKETIME="2025-06-15 14:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="${asan:+$asan:}$libfaketime" \
        "$quorvane" --no-config "${luogo[@]}" $opzioni --track --size 1024x768 --screenshot "$lavoro/finestra.png" \
        >/dev/null 2>"$lavoro/err" || fallito "$nome: the window with --track ended with status $?: $(cat "$lavoro/err")"
    # shellcheck disable=SC2086
    TZ=UTC "$calc" --no-config "${luogo[@]}" $opzioni --from '2025-06-15 21:25:00' --to '2025-06-16 04:55:00' \
        --step 5m --size 1024x768 --png "$lavoro/calc.png" >/dev/null 2>"$lavoro/err" ||
        fallito "$nome: quorvane-calc ended with status $?: $(cat "$lavoro/err")"

    verdi "$lavoro/finestra.png" "" "$lavoro/f.png"
    # quorvane-calc's names of the ends, in the top-left corner, left out of its count.
    verdi "$lavoro/calc.png" "" "$lavoro/c.png"
    "$convert" "$lavoro/c.png" -fill black -draw 'rectangle 0,0 400,60' "$lavoro/c.png"
    verdi "$lavoro/calc.png" 2 "$lavoro/c2.png"
    n_finestra=$(quanti "$lavoro/f.png")
    n_calc=$(quanti "$lavoro/c.png")
    fuori=$("$convert" "$lavoro/f.png" \( "$lavoro/c2.png" -negate \) -compose Multiply -composite \
        -format '%[fx:round(mean*w*h)]' info:)
    [ "$n_calc" -gt 100 ] || fallito "$nome: quorvane-calc drew no track ($n_calc green pixels)"
    [ "$fuori" -eq 0 ] ||
        fallito "$nome: $fuori of the window's $n_finestra green pixels are more than two pixels from quorvane-calc's track"
    [ $((2 * n_finestra)) -ge "$n_calc" ] ||
        fallito "$nome: the window shows $n_finestra green pixels, quorvane-calc $n_calc"
    echo "ok: $nome: the window's track within two pixels of quorvane-calc's ($n_finestra and $n_calc green pixels)"
done <<'CASI'
upright|
reversed, on the circles|--view 3 --reticle circles
mirrored, on the stars|--view 2 --reticle stars
CASI
