#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window looking south on a bare X server, at a clock held by faketime.
# Run under
#   con_xvfb.sh 1024x768 polo_sud_x11.sh QUORVANE QUORVANE_CALC
# Starts "quorvane --pole south --zone 0" at 2025-06-15 22:30:00 UT for a
# table of longitudes (each turns the hour angle) in each of the three views,
# and checks on the screen that the star stands where the northern view of
# the same hour angle would put it, mirrored left to right about the reticle's
# centre, the hour angle being sigma Octantis's as quorvane-calc --pole south
# gives it; and once without --pole, that the star is Polaris's, unmirrored.
# Needs faketime, xdotool, x11-utils and ImageMagick's import and convert.
set -euo pipefail

quorvane=$1
calc=$2

. "$(dirname "$0")/comune.sh"
prova=south

# The program runs under libfaketime itself, not the faketime command, whose
# semaphore, named by its own process id, outlives a run that is killed and
# then refuses a later command given the same id. The program (and the
# subshell that may wait for it) is ended by its id, also when a check fails.
termina() {
    if [ -n "$pid" ]; then
        pkill -P "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    pid=
}
trap 'termina; fine' EXIT

attendi_server

# Sets stella_x and stella_y to where the star of hour angle $angolo stands in
# view $1, looking to pole $2, on the unscaled window that covers the screen:
# the northern view's place, and in the south its mirror image about the centre.
stella_della_vista() {
    read -r stella_x stella_y < <(awk -v h="$angolo" -v v="$1" -v polo="$2" -v l="$schermo_l" -v a="$schermo_a" 'BEGIN {
        rad = atan2(0, -1) / 180; cx = l * 15 / 2; cy = a * 15 / 2; r = 0.85 * 0.99 * a * 15 / 2
        sx = (v == 1) ? -1 : 1; sy = (v == 3) ? 1 : -1
        x = cx + sx * r * sin(h * rad); y = cy + sy * r * cos(h * rad)
        if (polo == "south") x = 2 * cx - x
        printf "%d %d\n", x / 15, y / 15 }')
}

# Starts the window with the arguments, checks the yellow star at the place
# for view $1 and pole $2, and ends the window.
controlla() {
    local vista=$1 polo=$2
    shift 2
    (
        export TZ=UTC
        con_orologio '2025-06-15 22:30:00' "$quorvane" --no-config --zone 0 --view "$vista" "$@"
    ) &
    pid=$!
    attendi_finestra "window named Form1" --name '^Form1$'
    angolo_di_calc --no-config --date 2025-06-15 --time 22:30:00 --zone 0 "$@"
    stella_della_vista "$vista" "$polo"
    # The screen may still show the window before: look again until the
    # star's disk is whole where it belongs, then check it once more.
    schermata="$lavoro/schermo.png"
    for _ in $(seq 50); do
        import -window root "$schermata"
        ( disco_della_stella "$schermata" '#FFFF00' "yellow pixels" ) 2>/dev/null && break
        sleep 0.1
    done
    [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "255,255,0" ] ||
        fallito "$*, view $vista: no yellow star at $stella_x,$stella_y (angolo_orario $angolo)"
    disco_della_stella "$schermata" '#FFFF00' "yellow pixels ($*, view $vista)"
    kill -0 "$pid" 2>/dev/null || fallito "$*, view $vista: the program under faketime ended by itself"
    termina
    # Its window gone before the next one opens.
    for _ in $(seq 100); do
        [ -z "$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null)" ] && break
        sleep 0.05
    done
}

casi=0
for longitudine in 0 60 -100 150; do
    for vista in 1 2 3; do
        controlla "$vista" south --pole south --longitude "$longitudine"
        casi=$((casi + 1))
    done
done
controlla 1 north --longitude 60

echo "ok (south): $casi southern pictures mirrored, the northern one as before"
