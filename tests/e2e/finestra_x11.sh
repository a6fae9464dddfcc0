#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a bare X server, as a user meets it. Run under
#   con_xvfb.sh 1024x768 finestra_x11.sh MODE QUORVANE QUORVANE_CALC
# There is no window manager: the window must cover the screen by itself.
# Checks that the window is maximised over the whole screen and kept out of
# the task bar, that the reticle is drawn and that the yellow star stands where
# quorvane-calc puts it for the clock's instant, then ends the program the way
# MODE says and checks that it ends at once with status 0:
#   esci         a click on "ESCI"
#   doppio-clic  a double-click on the bare surface
#   spazio       the Space key: the focus starts on "ESCI"
# Needs xdotool, xwininfo and xprop (x11-utils), and ImageMagick's import and convert.
set -euo pipefail

modo=$1
quorvane=$2
calc=$3

. "$(dirname "$0")/comune.sh"
prova=$modo

attendi_server

istante=$(date '+%Y-%m-%d %H:%M:%S')
"$quorvane" &
pid=$!

attendi_finestra "window named Form1" --name '^Form1$'

# Maximised: at the top-left corner, as large as the screen, and saying so.
copre_lo_schermo
xprop -id "$finestra" _NET_WM_STATE | grep _NET_WM_STATE_MAXIMIZED_VERT >/dev/null ||
    fallito "the window does not say it is maximised"
# Kept out of the task bar: task bars list neither utility windows nor ones
# transient for their program.
xprop -id "$finestra" _NET_WM_WINDOW_TYPE | grep _NET_WM_WINDOW_TYPE_UTILITY >/dev/null ||
    fallito "the window does not say it stays out of the task bar"

# Where the star must be: the upright view, on the ring at 0.85 R.
angolo_di_calc --date "${istante% *}" --time "${istante#* }"
stella_sullo_schermo "$l" "$a"
# A point of the outer ring, at 0.9 R, 7 degrees below the right.
read -r anello_x anello_y < <(awk -v l="$l" -v a="$a" 'BEGIN {
    rad = atan2(0, -1) / 180; cx = l * 15 / 2; cy = a * 15 / 2; r = 0.99 * a * 15 / 2
    printf "%d %d\n", (cx + 0.9 * r * cos(7 * rad)) / 15, (cy + 0.9 * r * sin(7 * rad)) / 15 }')

# The first frame may still be on its way: look again until the reticle shows.
schermata="$lavoro/schermo.png"
for _ in $(seq 50); do
    import -window root "$schermata"
    "$convert" "$schermata" -crop "3x3+$((anello_x - 1))+$((anello_y - 1))" txt:- | grep -i '#00FFFF' >/dev/null && break
    sleep 0.1
done
"$convert" "$schermata" -crop "3x3+$((anello_x - 1))+$((anello_y - 1))" txt:- | grep -i '#00FFFF' >/dev/null ||
    fallito "no light cyan on the outer ring near $anello_x,$anello_y"
[ "$(colore "$schermata" "$stella_x" "$stella_y")" = "255,255,0" ] ||
    fallito "no yellow star at $stella_x,$stella_y (angolo_orario $angolo at $istante)"
# One yellow disk and nothing else yellow: the box of every yellow pixel is
# the star's, centred on the expected place.
disco_della_stella "$schermata" '#FFFF00' "yellow pixels"

case $modo in
    esci) xdotool mousemove $(((600 + 1215 / 2) / 15)) $(((10380 + 465 / 2) / 15)) click 1 ;;
    doppio-clic) xdotool mousemove $((l / 2)) $((a / 2)) click --repeat 2 --delay 80 1 ;;
    spazio) xdotool key space ;;
    *) fallito "unknown mode" ;;
esac

attendi_fine "the program is still running a second later"
echo "ok ($modo): window ${l}x$a at 0,0, star at $stella_x,$stella_y, status 0"
