#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A megabyte pasted into the year field of the real program on a bare X
# server, then the focus left in the field for ten seconds. Run under
#   con_xvfb.sh 1024x768 campo_incollato_x11.sh QUORVANE
# The field holds only its bounded length, so the program stays near idle
# while the cursor blinks in it, and its memory does not grow with the paste.
# Checks that the paste reached the field (the year's check takes the star
# off the reticle), that the program used at most 1 s of CPU over those 10 s
# (a field that held the megabyte took about 4 s), and that its resident
# memory grew by less than 20 MB (it grew by about 90 MB).
# Needs xdotool, xclip, xwininfo (x11-utils) and ImageMagick's import and convert.
set -euo pipefail

quorvane=$1
. "$(dirname "$0")/comune.sh"
# xclip, which serves the clipboard, is ended at the end as well.
appunti=
trap '[ -n "$appunti" ] && kill "$appunti" 2>/dev/null; fine' EXIT

# Seconds of CPU the process has used, user and system, from /proc.
cpu() {
    awk -v t="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print ($12 + $13) / t }' "/proc/$pid/stat"
}
rss_mb() {
    awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$pid/status"
}
# Pixels of the star's yellow on the screen.
gialli() {
    import -window root png:- | "$convert" png:- -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
        -format '%[fx:int(mean*w*h+.5)]' info:
}

attendi_server

"$quorvane" &
pid=$!
attendi_finestra "window named Form1" --name '^Form1$'
for _ in $(seq 50); do
    [ "$(gialli)" -gt 0 ] && break
    sleep 0.1
done
[ "$(gialli)" -gt 0 ] || fallito "no star on the reticle before the paste"

# One megabyte of digits on the clipboard, served by xclip in the background.
head -c 1048576 /dev/zero | tr '\0' '1' | xclip -selection clipboard -quiet -i 2>/dev/null &
appunti=$!
for _ in $(seq 100); do
    [ "$(xclip -selection clipboard -o 2>/dev/null | head -c 4)" = "1111" ] && break
    sleep 0.05
done

memoria_prima=$(rss_mb)
# The year field, Text1: 720, 4680 twips, 975 x 285, at the design scale.
xdotool mousemove $(((720 + 975 / 2) / 15)) $(((4680 + 285 / 2) / 15)) click 1
xdotool key ctrl+a ctrl+v
for _ in $(seq 50); do
    [ "$(gialli)" -eq 0 ] && break
    sleep 0.1
done
[ "$(gialli)" -eq 0 ] || fallito "the paste did not reach the year field: the star is still shown"

sleep 1
cpu_prima=$(cpu)
sleep 10
cpu_dopo=$(cpu)
memoria_dopo=$(rss_mb)
kill -0 "$pid" 2>/dev/null || fallito "the program ended during the paste"

spesa=$(awk -v a="$cpu_prima" -v b="$cpu_dopo" 'BEGIN { printf "%.2f", b - a }')
crescita=$((memoria_dopo - memoria_prima))
misura="$spesa s of CPU over 10 s of focus after a 1 MB paste; resident memory ${memoria_prima} -> ${memoria_dopo} MB"
awk -v s="$spesa" 'BEGIN { exit !(s <= 1.0) }' || fallito "too busy: $misura"
[ "$crescita" -lt 20 ] || fallito "memory grew: $misura"
echo "ok: $misura"
