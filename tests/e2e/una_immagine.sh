#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One instant, one picture: for every option that moves the star (the view,
# the longitude, the zone by hand or by its rules, the pole, the apparent
# place, the observed place at a latitude), the window's screenshot at a clock
# held by libfaketime and quorvane-calc --png for the same instant put the
# star within one pixel of each other: every yellow pixel of the window's is
# within a pixel of quorvane-calc's star, and the window shows most of it (a
# caption may cover a little). Where the observed star is below the horizon,
# neither draws it. On the offscreen platform.
#   una_immagine.sh QUORVANE QUORVANE_CALC
# Needs libfaketime and ImageMagick's convert.
set -euo pipefail

quorvane=$1 calc=$2
export QT_QPA_PLATFORM=offscreen
. "$(dirname "$0")/comune.sh"
[ -n "$libfaketime" ] || fallito "libfaketime is not installed: tools/dipendenze.sh installs faketime"
export XDG_CONFIG_HOME=$lavoro/config
# Under libfaketime fontconfig would rewrite the system's font cache: a cache of this test's own.
export XDG_CACHE_HOME=$lavoro/cache
asan=$(ldd "$quorvane" | awk '/libasan/ {print $3}')

# The yellow pixels of a picture, white on black, widened by $2 pixels; and their count.
gialli() {
    "$convert" "$1" -alpha off -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
        ${2:+-morphology Dilate "Square:$2"} "$3"
}
quanti() { "$convert" "$1" -format '%[fx:round(mean*w*h)]' info:; }

# Each case: the system's zone, the clock held still there (UTC), the options
# both programs take, and the local date and time that quorvane-calc is given.
# 22:30 UTC is 00:30 next day in Rome in summer, 18:30 in New York.
while IFS='|' read -r nome tz opzioni data ora; do
    [ -n "$nome" ] || continue
    # shellcheck disable=SC2086
    TZ=$tz FAKETIME="2025-06-15 22:30:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="${asan:+$asan:}$libfaketime" \
        "$quorvane" --no-config $opzioni --screenshot "$lavoro/finestra.png" >/dev/null 2>"$lavoro/err" ||
        fallito "$nome: the window ended with status $?: $(cat "$lavoro/err")"
    # shellcheck disable=SC2086
    TZ=$tz "$calc" --no-config $opzioni --date "$data" --time "$ora" --png "$lavoro/calc.png" >/dev/null 2>"$lavoro/err" ||
        fallito "$nome: quorvane-calc ended with status $?: $(cat "$lavoro/err")"
    gialli "$lavoro/finestra.png" "" "$lavoro/f.png"
    gialli "$lavoro/calc.png" "" "$lavoro/c.png"
    gialli "$lavoro/calc.png" 1 "$lavoro/c1.png"
    n_finestra=$(quanti "$lavoro/f.png")
    n_calc=$(quanti "$lavoro/c.png")
    fuori=$("$convert" "$lavoro/f.png" \( "$lavoro/c1.png" -negate \) -compose Multiply -composite \
        -format '%[fx:round(mean*w*h)]' info:)
    if [[ $nome == *"below the horizon"* ]]; then
        [ "$n_finestra" -eq 0 ] && [ "$n_calc" -eq 0 ] ||
            fallito "$nome: a star drawn ($n_finestra yellow pixels in the window, $n_calc in quorvane-calc's)"
    else
        [ "$n_calc" -gt 50 ] || fallito "$nome: quorvane-calc drew no star ($n_calc yellow pixels)"
        [ "$fuori" -eq 0 ] ||
            fallito "$nome: $fuori of the window's $n_finestra yellow pixels are more than a pixel from quorvane-calc's star"
        [ $((2 * n_finestra)) -ge "$n_calc" ] ||
            fallito "$nome: the window shows $n_finestra yellow pixels, quorvane-calc $n_calc"
    fi
    echo "ok: $nome ($n_finestra and $n_calc yellow pixels)"
done <<'CASI'
upright|UTC|--zone 0|2025-06-15|22:30:00
mirrored|UTC|--zone 0 --view 2|2025-06-15|22:30:00
reversed|UTC|--zone 0 --view 3|2025-06-15|22:30:00
longitude east|UTC|--zone 0 --longitude 12.5|2025-06-15|22:30:00
longitude west, reversed|UTC|--zone 0 --longitude -110.857 --view 3|2025-06-15|22:30:00
zone and legal time by hand|UTC|--zone 1 --legal --longitude 12.5|2025-06-15|22:30:00
--tz Europe/Rome, its city's longitude|UTC|--tz Europe/Rome|2025-06-16|00:30:00
--tz America/New_York, mirrored|UTC|--tz America/New_York --view 2|2025-06-15|18:30:00
the system's zone Europe/Rome|Europe/Rome|--longitude 12.5|2025-06-16|00:30:00
south|UTC|--zone 0 --pole south|2025-06-15|22:30:00
south, reversed, longitude|UTC|--zone 0 --pole south --view 3 --longitude 150|2025-06-15|22:30:00
apparent place|UTC|--zone 0 --longitude 12.5 --apparent|2025-06-15|22:30:00
observed place at latitude 45|UTC|--zone 0 --longitude 12.5 --latitude 45|2025-06-15|22:30:00
observed place at latitude 10|UTC|--zone 0 --longitude 12.5 --latitude 10|2025-06-15|22:30:00
observed place at latitude 10, air|UTC|--zone 0 --longitude 12.5 --latitude 10 --pressure 900 --temperature -10|2025-06-15|22:30:00
observed place in the south, mirrored|UTC|--zone 0 --pole south --latitude -30 --view 2|2025-06-15|22:30:00
Polaris below the horizon at latitude -30|UTC|--zone 0 --latitude -30|2025-06-15|22:30:00
CASI
