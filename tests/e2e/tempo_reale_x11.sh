#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Live mode of the real program, its clock run by faketime from a start time.
# Run under
#   con_xvfb.sh 1024x768 tempo_reale_x11.sh QUORVANE QUORVANE_CALC
# 1. "quorvane --live --longitude 12.5" from 2025-07-15 21:30:00 (TZ=UTC): for
#    10 s the seconds field follows the clock, and the star stands where
#    quorvane-calc puts each instant read; the caption "in tempo reale" shows.
# 2. The second's ">" ends live mode: the caption goes and the field stays.
# 3. "quorvane --live --tz Europe/Rome" from 02:59:50 legal time on
#    2025-10-26: the clock crosses back to 02:00:00 solar time live, and the
#    star keeps to the instant, as quorvane-calc puts it with the zone's time base.
# Fields are read through the clipboard (Ctrl+A, Ctrl+C, then xclip), which
# types nothing into them. Needs faketime, xdotool, xclip, x11-utils and
# ImageMagick's import and convert.
set -euo pipefail

quorvane=$1
calc=$2

. "$(dirname "$0")/comune.sh"

command -v faketime >/dev/null || fallito "faketime is not installed: tools/dipendenze.sh installs it"
command -v xclip >/dev/null || fallito "xclip is not installed"

attendi_server
[ "$schermo_l x $schermo_a" = "1024 x 768" ] || fallito "the screen is ${schermo_l}x$schermo_a, not 1024x768"

# The faketime command waits for the program in a process of its own, which
# its id would end alone: the program gets faketime's library itself, and
# $pid is the program's own id.
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$libfaketime" ] || fallito "libfaketime.so.1 is not installed"
precarica=$(ldd "$quorvane" | awk '/libasan/ {print $3}')

# Starts the program with its clock running from the UTC instant $1, with the options after it.
avvia() {
    local inizio=$1
    shift
    partenza=$(date +%s.%N)
    TZ=UTC FAKETIME="@$inizio" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="${precarica:+$precarica }$libfaketime" \
        "$quorvane" "$@" &
    pid=$!
    attendi_finestra "window named Form1" --name '^Form1$'
}

# Ends the program by its id.
ferma() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

# The text of the field whose design box has its centre at twips $1, $2: a
# click into it, then Ctrl+A and Ctrl+C.
# A write of the program's between the two keys leaves nothing selected to
# copy: then again, a few times, for a slow (sanitized) build.
campo() {
    local testo=
    for _ in $(seq 10); do
        # A mark on the clipboard first: a copy the window has not yet made
        # (the sanitizers make it slow) then reads as no number, not as the
        # field read before. xclip serves the mark once and ends, or ends when
        # the window takes the clipboard.
        printf x | xclip -selection clipboard -i -loops 1 2>/dev/null
        xdotool mousemove $(($1 / 15)) $(($2 / 15)) click 1 key ctrl+a ctrl+c
        sleep 0.05
        testo=$(xclip -selection clipboard -o 2>/dev/null | tr -d ' ') || true
        [[ $testo =~ ^-?[0-9]+$ ]] && break
    done
    echo "$testo"
}
secondi() { campo $((720 + 975 / 2)) $((7800 + 285 / 2)); }  # Text6
minuti() { campo $((720 + 975 / 2)) $((6960 + 285 / 2)); }   # Text5
fuso() { campo $((720 + 975 / 2)) $((3240 + 285 / 2)); }     # Text9

# Whether the caption's box (Label32: 360, 9945, 1695 x 225 twips) shows any light pixel.
didascalia_accesa() {
    [ "$("$convert" "$1" -crop 113x15+24+663 +repage -format '%[fx:maxima > 0.5]' info:)" = 1 ]
}

# Whether the picture $1 shows any of the star's yellow.
stella_visibile() {
    [ "$("$convert" "$1" -fill black +opaque '#FFFF00' -format '%[fx:maxima > 0]' info:)" = 1 ]
}

# Fails unless the yellow star of the picture $1 stands where quorvane-calc
# puts it for the arguments after it.
stella_di_calc() {
    local schermata=$1
    shift
    angolo_di_calc "$@"
    stella_sullo_schermo "$schermo_l" "$schermo_a"
    disco_della_stella "$schermata" '#FFFF00' "yellow pixels for $*"
}

# 1. Ten seconds at the clock.
avvia '2025-07-15 21:30:00' --live --longitude 12.5
visti=()
schermata="$lavoro/schermo.png"
fine_campioni=$(($(date +%s) + 11))
while (($(date +%s) < fine_campioni)); do
    prima=$(date +%s.%N)
    s1=$(secondi)
    import -window root "$schermata"
    s2=$(secondi)
    dopo=$(date +%s.%N)
    [ "$s1" = "$s2" ] || continue  # the second turned meanwhile: the picture may show either
    # The program's clock started at most a moment after $partenza.
    awk -v s="$s1" -v a="$prima" -v b="$dopo" -v p="$partenza" \
        'BEGIN { exit !(s ~ /^[0-9]+$/ && s <= b - p + 0.05 && s > a - p - 1.5) }' ||
        fallito "the seconds field read '$s1' between $(awk -v a="$prima" -v p="$partenza" 'BEGIN {print a - p}') s and $(awk -v b="$dopo" -v p="$partenza" 'BEGIN {print b - p}') s of the clock"
    didascalia_accesa "$schermata" || fallito "no caption 'in tempo reale' at 21:30:$s1"
    stella_di_calc "$schermata" --date 2025-07-15 --time "21:30:$(printf %02d "$s1")" --longitude 12.5
    [ "${#visti[@]}" -eq 0 ] || [ "$s1" -ge "${visti[-1]}" ] || fallito "the seconds went back from ${visti[-1]} to $s1"
    [ "${#visti[@]}" -gt 0 ] && [ "$s1" = "${visti[-1]}" ] || visti+=("$s1")
done
[ "${#visti[@]}" -ge 9 ] || fallito "in 11 s the seconds field showed only ${visti[*]}"

# 2. A step leaves live mode.
xdotool mousemove $(((1680 + 255 / 2) / 15)) $(((7800 + 255 / 2) / 15)) click 1  # Command23, the second's ">"
passo=$(secondi)
sleep 2
[ "$(secondi)" = "$passo" ] || fallito "the seconds field still moves after a step"
import -window root "$schermata"
didascalia_accesa "$schermata" && fallito "the caption 'in tempo reale' stays after a step"
ferma

# 3. Across the end of legal time in Rome (01:00:00 UT).
avvia '2025-10-26 00:59:50' --live --longitude 12.5 --tz Europe/Rome
z=$(fuso)
[ "$z" = 1 ] || fallito "the zone field reads '$z' in Rome, not 1"
visto_legale=0
visto_solare=0
fine_campioni=$(($(date +%s) + 16))
while (($(date +%s) < fine_campioni)); do
    s1=$(secondi)
    m=$(minuti)
    import -window root "$schermata"
    s2=$(secondi)
    [ "$s1" = "$s2" ] || continue
    # A frame caught while the picture is being drawn again shows no star yet
    # (seen under the sanitizers, whose recompute is slow): another sample.
    # A star that shows stands where quorvane-calc puts it.
    stella_visibile "$schermata" || continue
    if [ "$m" = 59 ]; then
        visto_legale=1
        stella_di_calc "$schermata" --date 2025-10-26 --time "02:59:$(printf %02d "$s1")" --longitude 12.5 \
            --zone 1 --legal
    elif [ "$m" = 0 ]; then
        visto_solare=1
        stella_di_calc "$schermata" --date 2025-10-26 --time "02:00:$(printf %02d "$s1")" --longitude 12.5 --zone 1
    else
        fallito "the minutes field read '$m' around the change of legal time"
    fi
done
((visto_legale && visto_solare)) || fallito "the change of legal time was not seen live (legal $visto_legale, solar $visto_solare)"
[ "$(fuso)" = 1 ] || fallito "the zone field does not read 1 after the change"
ferma

echo "ok (live): seconds ${visti[*]}; the step ended it; the end of legal time crossed live"
