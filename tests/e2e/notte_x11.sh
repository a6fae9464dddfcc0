#!/usr/bin/env bash
# Night vision on a bare X server, at a clock held by faketime. Run under
#   xvfb-run -a -s "-screen 0 1024x768x24 -noreset" notte_x11.sh QUORVANE QUORVANE_CALC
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
    echo "FAIL (night): $*" >&2
    exit 1
}

command -v faketime >/dev/null || fallito "faketime is not installed: tools/dipendenze.sh installs it"

for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.05
done
xwininfo -root >/dev/null 2>&1 || fallito "the X server on $DISPLAY does not answer"
read -r schermo_l schermo_a < <(xwininfo -root | awk '/Width:/ {l = $2} /Height:/ {a = $2} END {print l, a}')

# The clock starts at that local time and runs on; the timers keep the real
# monotonic clock, so that the event loop runs as usual. A sanitizer build
# needs its runtime loaded before faketime's library, which faketime appends.
precarica=$(ldd "$quorvane" | awk '/libasan/ {print $3}')
TZ=Europe/Rome FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$precarica" faketime -f '@2025-07-15 21:30:00' \
    "$quorvane" --night --longitude 12.5 --zone 1 --legal &
pid=$!

finestra=
for _ in $(seq 200); do
    finestra=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1) || true
    [ -n "$finestra" ] && break
    kill -0 "$pid" 2>/dev/null || fallito "the program ended before its window opened"
    sleep 0.05
done
[ -n "$finestra" ] || fallito "no window named Form1 appeared"

# The star for that instant: a few seconds of running clock move it by far less than a pixel.
angolo=$("$calc" --date 2025-07-15 --time 21:30:00 --longitude 12.5 --zone 1 --legal --json |
    sed -n 's/.*"angolo_orario": *\([-+0-9.eE]*\).*/\1/p')
[ -n "$angolo" ] || fallito "quorvane-calc gave no angolo_orario"
read -r stella_x stella_y < <(awk -v h="$angolo" -v l="$schermo_l" -v a="$schermo_a" 'BEGIN {
    rad = atan2(0, -1) / 180; cx = l * 15 / 2; cy = a * 15 / 2; r = 0.99 * a * 15 / 2
    printf "%d %d\n", (cx - 0.85 * r * sin(h * rad)) / 15, (cy - 0.85 * r * cos(h * rad)) / 15 }')

colore() {
    "$convert" "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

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
read -r gl ga gx gy < <("$convert" "$schermata" -fill black +opaque '#990000' -format '%@\n' info: | tr 'x+' '  ')
(( gl <= 20 && ga <= 20 && (gx + gl / 2 - stella_x) ** 2 + (gy + ga / 2 - stella_y) ** 2 <= 4 )) ||
    fallito "the star's red spans ${gl}x$ga at $gx,$gy; the star belongs at $stella_x,$stella_y"

echo "ok (night): star at $stella_x,$stella_y in the night's red, $colori colours all red"
