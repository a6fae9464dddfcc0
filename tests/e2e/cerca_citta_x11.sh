#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The city search of the real window, driven by keys on a bare X server at a
# clock held by faketime. Run under
#   con_xvfb.sh 1024x768 cerca_citta_x11.sh QUORVANE QUORVANE_CALC
# Starts "quorvane --zone 1 --legal" with the clock at 2025-07-15 21:30:00 in
# Rome and no preferences file, types Ctrl+F, "Mil", the first city offered
# (Milan, the most populous) and Enter, and checks that the star moves from
# longitude 0 to where "quorvane-calc --city Milan" puts it for that instant;
# then "Sydn" and Sydney, a city of another zone, whose rules the window takes
# for the clock time shown: the star goes where "quorvane-calc --city Sydney"
# puts it at that same date and time. Ctrl+S then keeps Sydney, and the window
# started again from that file alone reads Sydney's clock.
# Needs faketime, xdotool, x11-utils and ImageMagick's import and convert.
set -euo pipefail

quorvane=$1
calc=$2

. "$(dirname "$0")/comune.sh"
prova=city-search

attendi_server

# Ctrl+S's file in the scratch folder, none there at the start.
export XDG_CONFIG_HOME=$lavoro/config
preferenze=$XDG_CONFIG_HOME/quorvane/quorvane.conf
HOME=$lavoro TZ=Europe/Rome con_orologio '2025-07-15 21:30:00' "$quorvane" --zone 1 --legal &
pid=$!
attendi_finestra "window named Form1" --name '^Form1$'

# Waits until the star stands at stella_x, stella_y, in the day's yellow.
stella_a_posto() {
    local schermata="$lavoro/schermo.png"
    for _ in $(seq 50); do
        import -window root "$schermata"
        [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "255,255,0" ] && break
        sleep 0.1
    done
    [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "255,255,0" ] ||
        fallito "$1: no star at $stella_x,$stella_y (hour angle $angolo)"
    disco_della_stella "$schermata" '#ffff00' "star's yellow pixels ($1)"
}

angolo_di_calc --no-config --date 2025-07-15 --time 21:30:00 --longitude 0 --zone 1 --legal
stella_sullo_schermo "$schermo_l" "$schermo_a"
stella_a_posto "before the search"
prima="$stella_x,$stella_y"

xdotool windowactivate --sync "$finestra" 2>/dev/null || xdotool windowfocus --sync "$finestra"
xdotool key --clearmodifiers ctrl+f
sleep 0.3
xdotool type --delay 50 Mil
sleep 0.5
xdotool key Down Return

angolo_di_calc --no-config --date 2025-07-15 --time 21:30:00 --city Milan
stella_sullo_schermo "$schermo_l" "$schermo_a"
[ "$stella_x,$stella_y" != "$prima" ] || fallito "Milan's star stands where longitude 0's does: nothing to tell apart"
stella_a_posto "Milan chosen"
milano="$stella_x,$stella_y"

# Sydney's zone (+10, standard time in July) in place of Rome's, the clock time kept.
xdotool key --clearmodifiers ctrl+f
sleep 0.3
xdotool type --delay 50 Sydn
sleep 0.5
xdotool key Down Return

angolo_di_calc --no-config --date 2025-07-15 --time 21:30:00 --city Sydney
stella_sullo_schermo "$schermo_l" "$schermo_a"
[ "$stella_x,$stella_y" != "$milano" ] || fallito "Sydney's star stands where Milan's does: nothing to tell apart"
stella_a_posto "Sydney chosen"

sydney="$stella_x,$stella_y"

# Ctrl+S keeps the city alone, and the file by itself starts the window on
# Sydney's clock: 05:30 the next morning there, at the same faked instant.
xdotool key --clearmodifiers ctrl+s
for _ in $(seq 50); do
    [ -s "$preferenze" ] && break
    sleep 0.1
done
grep -qx 'city=Sydney, New South Wales, Australia' "$preferenze" 2>/dev/null ||
    fallito "Ctrl+S kept no Sydney: $(cat "$preferenze" 2>/dev/null)"
! grep -Eq '^(zone|legal|tz|longitude)=' "$preferenze" || fallito "Ctrl+S kept the place given: $(cat "$preferenze")"
kill "$pid"
wait "$pid" 2>/dev/null || true
HOME=$lavoro TZ=Europe/Rome con_orologio '2025-07-15 21:30:00' "$quorvane" &
pid=$!
attendi_finestra "window named Form1 from the file" --name '^Form1$'
angolo_di_calc --no-config --date 2025-07-16 --time 05:30:00 --city Sydney
stella_sullo_schermo "$schermo_l" "$schermo_a"
stella_a_posto "started from the file"

echo "ok (city search): the star moved from $prima to Milan's $milano, then to Sydney's $sydney; from the file, Sydney's morning star at $stella_x,$stella_y"
