#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window as the desktop menu starts it, in Rome. Run under
#   xvfb-run -a -s "-screen 0 1024x768x24 -noreset" lanciatore_x11.sh QUORVANE QUORVANE_CALC DESKTOP_FILE
# Runs each Exec line of the built desktop entry (the main one, then the
# Night vision action's), with the build's program in place of the installed
# one, TZ=Europe/Rome, no preferences file and the clock at 2025-07-15
# 21:30:00 held by faketime, and checks that the star stands where
# "quorvane-calc --tz Europe/Rome --longitude 12.4833" puts it: the zone and
# legal time are the system's, and the longitude that of Rome in tzdata.
# Needs faketime, xdotool, x11-utils and ImageMagick's import and convert.
set -euo pipefail

quorvane=$1
calc=$2
desktop=$3

. "$(dirname "$0")/comune.sh"

command -v faketime >/dev/null || fallito "faketime is not installed: tools/dipendenze.sh installs it"

attendi_server

mapfile -t righe < <(grep '^Exec=' "$desktop")
(( ${#righe[@]} == 2 )) || fallito "the launcher has ${#righe[@]} Exec lines, not the window's and the night's"

angolo_di_calc --date 2025-07-15 --time 21:30:00 --tz Europe/Rome --longitude 12.4833 --no-config
stella_sullo_schermo "$schermo_l" "$schermo_a"

for riga in "${righe[@]}"; do
    read -r -a parole <<<"${riga#Exec=}"
    [ "${parole[0]}" = quorvane ] || fallito "the launcher starts ${parole[0]}, not quorvane"
    prova="launcher: ${riga#Exec=}"
    colore_stella="255,255,0"
    [[ " ${parole[*]} " == *" --night "* ]] && colore_stella="153,0,0"

    XDG_CONFIG_HOME=$lavoro/nessuna TZ=Europe/Rome con_orologio '2025-07-15 21:30:00' "$quorvane" "${parole[@]:1}" &
    pid=$!
    attendi_finestra "window named Form1" --name '^Form1$'

    # The first frame may still be on its way: look again until the star shows.
    schermata="$lavoro/schermo.png"
    for _ in $(seq 50); do
        import -window root "$schermata"
        [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "$colore_stella" ] && break
        sleep 0.1
    done
    [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "$colore_stella" ] ||
        fallito "no star ($colore_stella) at $stella_x,$stella_y (angolo_orario $angolo): $(colore "$schermata" "$stella_x" "$stella_y")"
    esadecimale=$(printf '#%02X%02X%02X' ${colore_stella//,/ })
    disco_della_stella "$schermata" "$esadecimale" "star's pixels"

    # "ESCI" (Command3: left 600, top 10380, 1215 x 465 twips) ends it.
    xdotool mousemove $(((600 + 1215 / 2) / 15)) $(((10380 + 465 / 2) / 15)) click 1
    attendi_fine "the program still runs after a click on ESCI"
done

echo "ok (launcher): both Exec lines draw the star at $stella_x,$stella_y, angolo_orario $angolo"
