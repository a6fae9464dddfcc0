#!/usr/bin/env bash
# The real program on a bare X server of some size, with no window manager:
# the window covers the screen and shows its design scaled to fit and centred
# (controlla_schermata says what that means, pixel by pixel), with the star
# where quorvane-calc puts it for the clock's instant; then a click on "ESCI",
# where the scaled layout puts it, ends the program at once with status 0.
# Run under
#   xvfb-run -a -s "-screen 0 WIDTHxHEIGHTx24 -noreset" scala_x11.sh QUORVANE QUORVANE_CALC CONTROLLA_SCHERMATA
# Needs xdotool, xwininfo (x11-utils) and ImageMagick's import.
set -euo pipefail

quorvane=$1
calc=$2
controlla=$3

lavoro=$(mktemp -d)
pid=
fine() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$lavoro"
}
trap fine EXIT

fallito() {
    echo "FAIL: $*" >&2
    exit 1
}

for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.05
done
xwininfo -root >/dev/null 2>&1 || fallito "the X server on $DISPLAY does not answer"
read -r schermo_l schermo_a < <(xwininfo -root | awk '/Width:/ {l = $2} /Height:/ {a = $2} END {print l, a}')

istante=$(date '+%Y-%m-%d %H:%M:%S')
"$quorvane" &
pid=$!

finestra=
for _ in $(seq 200); do
    finestra=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1) || true
    [ -n "$finestra" ] && break
    kill -0 "$pid" 2>/dev/null || fallito "the program ended before its window opened"
    sleep 0.05
done
[ -n "$finestra" ] || fallito "no window named Form1 appeared"
read -r x y l a < <(xwininfo -id "$finestra" |
    awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
         /Width:/ {l = $2} /Height:/ {a = $2} END {print x, y, l, a}')
[ "$x $y $l $a" = "0 0 $schermo_l $schermo_a" ] ||
    fallito "window at $x,$y size ${l}x$a, screen ${schermo_l}x$schermo_a"

angolo=$("$calc" --date "${istante% *}" --time "${istante#* }" --json |
    sed -n 's/.*"angolo_orario": *\([-+0-9.eE]*\).*/\1/p')
[ -n "$angolo" ] || fallito "quorvane-calc gave no angolo_orario"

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
for _ in $(seq 40); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.025
done
kill -0 "$pid" 2>/dev/null && fallito "a click at $esci_x,$esci_y did not end the program"
esito=0
wait "$pid" || esito=$?
pid=
[ "$esito" -eq 0 ] || fallito "the program ended with status $esito"
echo "ok: ${l}x$a, ESCI at $esci_x,$esci_y ends the program"
