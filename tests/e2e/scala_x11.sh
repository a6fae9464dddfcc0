#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a bare X server of some size, with no window manager:
# the window covers the screen and shows its design scaled to fit and centred
# (controlla_schermata says what that means, pixel by pixel), with the star
# where quorvane-calc puts it for the clock's instant; then a click on "ESCI",
# where the scaled layout puts it, ends the program at once with status 0.
# Run under
#   con_xvfb.sh WIDTHxHEIGHT scala_x11.sh QUORVANE QUORVANE_CALC CONTROLLA_SCHERMATA
# Needs xdotool, xwininfo (x11-utils) and ImageMagick's import.
set -euo pipefail

quorvane=$1
calc=$2
controlla=$3

. "$(dirname "$0")/comune.sh"

attendi_server

istante=$(date '+%Y-%m-%d %H:%M:%S')
"$quorvane" &
pid=$!

attendi_finestra "window named Form1" --name '^Form1$'
copre_lo_schermo

angolo_di_calc --date "${istante% *}" --time "${istante#* }"

# The first frame may still be on its way: look again until the picture holds.
schermata="$lavoro/schermo.png"
esito=1
for _ in $(seq 30); do
    import -window root "$schermata"
    if QT_QPA_PLATFORM=offscreen "$controlla" "$schermata" "$angolo" >"$lavoro/esame" 2>/dev/null; then
        esito=0
        break
    fi
    sleep 0.2
done
cat "$lavoro/esame"
[ "$esito" -eq 0 ] || fallito "the screen at ${l}x$a does not show the scaled window (hour angle $angolo at $istante)"

# "ESCI" at 600, 10380 twips, 1215 x 465: its centre, scaled.
read -r esci_x esci_y < <(awk -v l="$l" -v a="$a" 'BEGIN {
    s = l / 1024; if (a / 768 < s) s = a / 768
    printf "%d %d\n", (l - 1024 * s) / 2 + (600 + 1215 / 2) / 15 * s, (a - 768 * s) / 2 + (10380 + 465 / 2) / 15 * s }')
xdotool mousemove "$esci_x" "$esci_y" click 1
attendi_fine "a click at $esci_x,$esci_y did not end the program"
echo "ok: ${l}x$a, ESCI at $esci_x,$esci_y ends the program"
