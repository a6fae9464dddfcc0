#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Night vision on a bare X server, at a clock held by faketime. Run under
#   con_xvfb.sh 1024x768 notte_x11.sh QUORVANE QUORVANE_CALC
# Starts "quorvane --night --longitude 12.5 --zone 1 --legal" with the clock
# at 2025-07-15 21:30:00 in Rome, and checks on the screen that the star
# stands where quorvane-calc puts it for that instant and place, in the
# night's star colour, that it is the brightest mark, and that every lit
# pixel of the screen is red: green and blue at most a tenth of the red, the
# red at most 153 (60 % of full).
# Needs faketime, xdotool, x11-utils and ImageMagick's import and convert.
set -euo pipefail

quorvane=$1
calc=$2

. "$(dirname "$0")/comune.sh"
prova=night

command -v faketime >/dev/null || fallito "faketime is not installed: tools/dipendenze.sh installs it"

attendi_server

# The clock starts at that local time and runs on; the timers keep the real
# monotonic clock, so that the event loop runs as usual.
TZ=Europe/Rome con_orologio '2025-07-15 21:30:00' "$quorvane" --night --longitude 12.5 --zone 1 --legal &
pid=$!

attendi_finestra "window named Form1" --name '^Form1$'

# The star for that instant: a few seconds of running clock move it by far less than a pixel.
angolo_di_calc --date 2025-07-15 --time 21:30:00 --longitude 12.5 --zone 1 --legal
stella_sullo_schermo "$schermo_l" "$schermo_a"

# The first frame may still be on its way: look again until the star shows.
schermata="$lavoro/schermo.png"
for _ in $(seq 50); do
    import -window root "$schermata"
    [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "153,0,0" ] && break
    sleep 0.1
done
[ "$(colore "$schermata" "$stella_x" "$stella_y")" = "153,0,0" ] ||
    fallito "no star in the night's red at $stella_x,$stella_y (angolo_orario $angolo): $(colore "$schermata" "$stella_x" "$stella_y")"

# Every colour on the screen, with how many pixels have it.
"$convert" "$schermata" -depth 8 -format %c histogram:info:- >"$lavoro/colori"
sed -n 's/^ *[0-9]*: *( *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3/p' "$lavoro/colori" >"$lavoro/rgb"
read -r colori fuori rosso_massimo < <(awk '
    { ++n; if ($1 + $2 + $3 > 0 && ($2 * 10 > $1 || $3 * 10 > $1 || $1 > 153)) ++fuori; if ($1 > massimo) massimo = $1 }
    END { print n + 0, fuori + 0, massimo + 0 }' "$lavoro/rgb")
(( colori > 1 )) || fallito "the screen holds $colori colour"
(( fuori == 0 )) || fallito "$fuori colours on the screen are not the night's red: $(awk '$1 + $2 + $3 > 0 && ($2 * 10 > $1 || $3 * 10 > $1 || $1 > 153)' "$lavoro/rgb" | head -n 10 | tr '\n' ';')"
(( rosso_massimo == 153 )) || fallito "the brightest red is $rosso_massimo, not the star's 153"

# The brightest pixels are the star's: their box is the star's disk, centred on it.
disco_della_stella "$schermata" '#990000' "star's red pixels"

echo "ok (night): star at $stella_x,$stella_y in the night's red, $colori colours all red"
