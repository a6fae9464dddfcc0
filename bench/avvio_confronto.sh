#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's start-up beside two bare Qt programs': the floor
# (bench/pavimento_finestra: a black widget over the screen) and the floor
# with the window's controls as plain widgets (bench/controlli_semplici), in
# paired runs on an X server of this script's own for each screen size, with
# no window manager: each round starts every program, in turn first and last,
# and each ends itself after its first frame. Shown for each size and
# program: the time from start to first frame, its CPU time and its peak
# memory, median and interquartile range, and the same for the ratio of each
# pair; then one line a size with the ratios of the medians of the pairs.
#
#   bash bench/avvio_confronto.sh [WIDTHxHEIGHT ...] [QUORVANE [FLOOR [CONTROLS ...]]]
#
# Defaults: 1024x768 and 3840x2160, build/release/quorvane,
# build/release/bench/pavimento_finestra, build/release/bench/controlli_semplici.
# Further programs after the controls are measured too, each against the floor
# and the window against them (an older build of the window, for a before
# and after in one run).
# QUORVANE_CPU (default 3) pins the programs and QUORVANE_CPU_X (default 4) the
# X server, each to its own core; QUORVANE_COPPIE pairs (default 30).
# With QUORVANE_PASSI=N the window does not end itself: once it shows, N clicks
# on ">" beside the minutes step it through the X server, each given its
# frame, and a click on "ESCI" ends it, so that its peak memory is the one
# after N steps (its time then counts the clicks' waits: read the memory).
# Needs Xvfb, taskset and GNU time (and xdotool with QUORVANE_PASSI). Bars, at
# every size: start-up at most 1.2 times the floor and at most 1.0 times the
# controls' program, and peak memory at most 1.3 times the floor (the medians
# of the pairs' ratios); ends with status 1 when one is missed.
set -euo pipefail

dimensioni=()
while [[ ${1:-} =~ ^[0-9]+x[0-9]+$ ]]; do
    dimensioni+=("$1")
    shift
done
[ ${#dimensioni[@]} -gt 0 ] || dimensioni=(1024x768 3840x2160)
quorvane=${1:-build/release/quorvane}
pavimento=${2:-$(dirname "$quorvane")/bench/pavimento_finestra}
controlli=${3:-$(dirname "$quorvane")/bench/controlli_semplici}
altri=("${@:4}")
cpu=${QUORVANE_CPU:-3}
cpu_x=${QUORVANE_CPU_X:-4}
coppie=${QUORVANE_COPPIE:-30}
passi=${QUORVANE_PASSI:-0}

lavoro=$(mktemp -d)
server=
fine() {
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$lavoro"
}
trap fine EXIT

# A font cache of the bench's own for a user who cannot write the system's,
# built by the warm-up runs: a test run under faketime elsewhere on the
# machine can leave the caches stale, and a program that then rebuilds them
# takes ten times as long to start. (Root writes the system's own.)
export XDG_CACHE_HOME=$lavoro/cache
# The centre of a design box (twips) on the screen, the design scaled to it
# and centred as the window lays it out: "x y" in pixels.
al_centro() {
    awk -v d="$dimensione" -v x="$1" -v y="$2" -v l="$3" -v a="$4" 'BEGIN {split(d, p, "x");
        s = p[1] / 1024 < p[2] / 768 ? p[1] / 1024 : p[2] / 768;
        printf "%d %d\n", (p[1] - 1024 * s) / 2 + (x + l / 2) / 15 * s, (p[2] - 768 * s) / 2 + (y + a / 2) / 15 * s}'
}

# The window started, stepped passi times by the minutes' ">" and ended by "ESCI".
con_passi() {
    "$@" &
    local programma=$! finestra
    finestra=$(xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
    sleep 0.3
    read -r px py < <(al_centro 1680 4680 255 255)
    for _ in $(seq "$passi"); do
        xdotool mousemove "$px" "$py" click 1
        sleep 0.3
    done
    read -r px py < <(al_centro 600 10380 1215 465)
    xdotool mousemove "$px" "$py" click 1
    wait "$programma"
}

# One run: "milliseconds CPU-milliseconds kilobytes" on the file named.
misura() {
    local uscita=$1
    shift
    local inizio fine_ns
    inizio=$(date +%s%N)
    if ((passi > 0)) && [ "$1" != "$pavimento" ] && [ "$1" != "$controlli" ]; then
        con_passi taskset -c "$cpu" /usr/bin/time -f "%U %S %M" -o "$lavoro/time" "$@" >/dev/null 2>&1
    else
        QUORVANE_EXIT_AFTER_FIRST_PAINT=1 taskset -c "$cpu" /usr/bin/time -f "%U %S %M" -o "$lavoro/time" "$@" \
            >/dev/null 2>&1
    fi
    fine_ns=$(date +%s%N)
    read -r utente sistema kb <"$lavoro/time"
    awk -v t=$(((fine_ns - inizio) / 1000)) -v u="$utente" -v s="$sistema" -v k="$kb" \
        'BEGIN {printf "%.1f %.0f %d\n", t / 1000, (u + s) * 1000, k}' >>"$uscita"
}

# Median and quartiles of a column of numbers.
quartili() {
    sort -g | awk '
        function q(p,   h, b) { h = (NR - 1) * p + 1; b = int(h); return v[b] + (h - b) * (v[b + 1] - v[b]) }
        {v[NR] = $1} END {printf "median %.2f (IQR %.2f-%.2f)", q(0.5), q(0.25), q(0.75)}'
}
colonna() { awk -v c="$2" '{print $c}' "$1"; }
rapporti() { paste -d' ' "$1" "$2" | awk -v c="$3" -v n="$(awk 'NR == 1 {print NF}' "$1")" '{print $c / $(n + c)}'; }

mediana() { sort -g | awk '{v[NR] = $1} END {printf "%.2f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
nomi=(time "CPU time" "peak memory")
unita=(ms ms kB)
programmi=("$pavimento" "$quorvane" "$controlli" "${altri[@]}")
esito=0
sintesi=()

una_dimensione() {
    local dimensione=$1 fd numero
    # A display of our own: Xvfb picks a free number and writes it on the pipe.
    exec {fd}<> <(:)
    taskset -c "$cpu_x" Xvfb -displayfd "$fd" -screen 0 "${dimensione}x24" -nolisten tcp -noreset \
        >"$lavoro/xvfb.log" 2>&1 &
    server=$!
    read -r -t 10 numero <&"$fd" || { echo "Xvfb did not start" >&2; cat "$lavoro/xvfb.log" >&2; exit 1; }
    exec {fd}<&-
    export DISPLAY=:$numero
    echo "screen: $dimensione on $DISPLAY; programs on CPU $cpu, X server on CPU $cpu_x; $coppie pairs"
    for p in "${programmi[@]}"; do misura /dev/null "$p"; done  # warm the caches
    for coppia in $(seq "$coppie"); do
        if ((coppia % 2)); then
            for i in "${!programmi[@]}"; do misura "$lavoro/$i" "${programmi[$i]}"; done
        else
            for ((i = ${#programmi[@]} - 1; i >= 0; --i)); do misura "$lavoro/$i" "${programmi[$i]}"; done
        fi
    done

    for i in "${!programmi[@]}"; do
        echo "${programmi[$i]}:"
        for c in 1 2 3; do
            riga="  ${nomi[$((c - 1))]}: $(colonna "$lavoro/$i" $c | quartili) ${unita[$((c - 1))]}"
            ((i > 0)) && riga+="; against the floor $(rapporti "$lavoro/$i" "$lavoro/0" $c | quartili)"
            ((i > 1)) && riga+="; the window against it $(rapporti "$lavoro/1" "$lavoro/$i" $c | quartili)"
            echo "$riga"
        done
    done
    avvio=$(rapporti "$lavoro/1" "$lavoro/0" 1 | mediana)
    avvio_controlli=$(rapporti "$lavoro/1" "$lavoro/2" 1 | mediana)
    memoria=$(rapporti "$lavoro/1" "$lavoro/0" 3 | mediana)
    mb() { colonna "$1" 3 | mediana | awk '{printf "%.1f", $1 / 1024}'; }
    sintesi+=("$dimensione: start-up to the first frame $(colonna "$lavoro/1" 1 | mediana) ms, the floor's\
 $(colonna "$lavoro/0" 1 | mediana) ms, ratio $avvio (bar 1.2), the plain controls' $(colonna "$lavoro/2" 1 | mediana) ms,\
 ratio $avvio_controlli (bar 1.0); peak memory $(mb "$lavoro/1") MB, the floor's $(mb "$lavoro/0") MB, ratio $memoria (bar 1.3)")
    # After steps the time counts the clicks' waits: only the memory is read.
    if ((passi == 0)); then
        awk -v r="$avvio" 'BEGIN {exit !(r <= 1.2)}' ||
            { echo "MISSED: start-up within 1.2 times the floor at $dimensione" >&2; esito=1; }
        awk -v r="$avvio_controlli" 'BEGIN {exit !(r <= 1.0)}' ||
            { echo "MISSED: start-up within 1.0 times the plain controls at $dimensione" >&2; esito=1; }
    fi
    awk -v r="$memoria" 'BEGIN {exit !(r <= 1.3)}' ||
        { echo "MISSED: peak memory within 1.3 times the floor at $dimensione" >&2; esito=1; }
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
    rm -f "$lavoro"/[0-9]*
}

for d in "${dimensioni[@]}"; do una_dimensione "$d"; done
printf '%s\n' "${sintesi[@]}"
exit "$esito"
