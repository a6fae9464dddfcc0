#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A day step across the start of legal time, with the window's zone from its
# rules. Run under
#   con_xvfb.sh 1024x768 passo_fuso_x11.sh QUORVANE QUORVANE_CALC
# Starts "quorvane --longitude 12.5 --tz Europe/Rome" with the clock at
# 2025-03-29 21:30:00 in Rome (solar time), clicks the day's ">" once, and
# checks that the star stands where quorvane-calc --tz Europe/Rome puts it
# for 2025-03-30 21:30:00, which is legal time.
# Needs faketime, xdotool, x11-utils and ImageMagick's import and convert.
set -euo pipefail

quorvane=$1
calc=$2

. "$(dirname "$0")/comune.sh"

command -v faketime >/dev/null || fallito "faketime is not installed: tools/dipendenze.sh installs it"

attendi_server

TZ=Europe/Rome con_orologio '2025-03-29 21:30:00' "$quorvane" --longitude 12.5 --tz Europe/Rome &
pid=$!

attendi_finestra "window named Form1" --name '^Form1$'

# Waits for the yellow star where quorvane-calc puts it for the date given.
stella_gialla() {
    angolo_di_calc --date "$1" --time 21:30:00 --longitude 12.5 --tz Europe/Rome
    stella_sullo_schermo "$schermo_l" "$schermo_a"
    schermata="$lavoro/schermo.png"
    for _ in $(seq 50); do
        import -window root "$schermata"
        [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "255,255,0" ] && break
        sleep 0.1
    done
    [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "255,255,0" ] ||
        fallito "on $1, no yellow star at $stella_x,$stella_y (angolo_orario $angolo)"
    disco_della_stella "$schermata" '#FFFF00' "yellow pixels on $1"
}

stella_gialla 2025-03-29
# The day's ">" (Command31: left 1680, top 5760, 255 x 255 twips).
xdotool mousemove $(((1680 + 255 / 2) / 15)) $(((5760 + 255 / 2) / 15)) click 1
stella_gialla 2025-03-30

echo "ok (day step into legal time): star at $stella_x,$stella_y, angolo_orario $angolo"
