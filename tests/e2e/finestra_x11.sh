#!/usr/bin/env bash
# The real program on a bare X server, as a user meets it. Run under
#   xvfb-run -a -s "-screen 0 1024x768x24 -noreset" finestra_x11.sh MODE QUORVANE QUORVANE_CALC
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

# Some machines put a stand-in "convert" ahead of ImageMagick's on the PATH.
convert=convert
[ -x /usr/bin/convert ] && convert=/usr/bin/convert

lavoro=$(mktemp -d)
pid=
fine() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$lavoro"
}
trap fine EXIT

fallito() {
    echo "FAIL ($modo): $*" >&2
    exit 1
}

# The colour of one pixel of a picture, as "r,g,b".
colore() {
    "$convert" "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

# Wait until the server answers (started without -noreset, it also refuses
# connections for a moment each time its last client leaves).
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

# Maximised: at the top-left corner, as large as the screen, and saying so.
read -r x y l a < <(xwininfo -id "$finestra" |
    awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
         /Width:/ {l = $2} /Height:/ {a = $2} END {print x, y, l, a}')
[ "$x $y $l $a" = "0 0 $schermo_l $schermo_a" ] ||
    fallito "window at $x,$y size ${l}x$a, screen ${schermo_l}x$schermo_a"
xprop -id "$finestra" _NET_WM_STATE | grep _NET_WM_STATE_MAXIMIZED_VERT >/dev/null ||
    fallito "the window does not say it is maximised"
# Kept out of the task bar: task bars list neither utility windows nor ones
# transient for their program.
xprop -id "$finestra" _NET_WM_WINDOW_TYPE | grep _NET_WM_WINDOW_TYPE_UTILITY >/dev/null ||
    fallito "the window does not say it stays out of the task bar"

# Where the star must be: the upright view, on the ring at 0.85 R.
angolo=$("$calc" --date "${istante% *}" --time "${istante#* }" --json |
    sed -n 's/.*"angolo_orario": *\([-+0-9.eE]*\).*/\1/p')
[ -n "$angolo" ] || fallito "quorvane-calc gave no angolo_orario"
read -r stella_x stella_y anello_x anello_y < <(awk -v h="$angolo" -v l="$l" -v a="$a" 'BEGIN {
    rad = atan2(0, -1) / 180; cx = l * 15 / 2; cy = a * 15 / 2; r = 0.99 * a * 15 / 2
    printf "%d %d %d %d\n", (cx - 0.85 * r * sin(h * rad)) / 15, (cy - 0.85 * r * cos(h * rad)) / 15,
        (cx + 0.9 * r * cos(7 * rad)) / 15, (cy + 0.9 * r * sin(7 * rad)) / 15 }')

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
read -r gl ga gx gy < <("$convert" "$schermata" -fill black +opaque '#FFFF00' -format '%@\n' info: |
    tr 'x+' '  ')
(( gl <= 20 && ga <= 20 && (gx + gl / 2 - stella_x) ** 2 + (gy + ga / 2 - stella_y) ** 2 <= 4 )) ||
    fallito "the yellow pixels span ${gl}x$ga at $gx,$gy; the star belongs at $stella_x,$stella_y"

case $modo in
    esci) xdotool mousemove $(((600 + 1215 / 2) / 15)) $(((10380 + 465 / 2) / 15)) click 1 ;;
    doppio-clic) xdotool mousemove $((l / 2)) $((a / 2)) click --repeat 2 --delay 80 1 ;;
    spazio) xdotool key space ;;
    *) fallito "unknown mode" ;;
esac

# "At once": well within a second.
for _ in $(seq 40); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.025
done
kill -0 "$pid" 2>/dev/null && fallito "the program is still running a second later"
esito=0
wait "$pid" || esito=$?
pid=
[ "$esito" -eq 0 ] || fallito "the program ended with status $esito"
echo "ok ($modo): window ${l}x$a at 0,0, star at $stella_x,$stella_y, status 0"
