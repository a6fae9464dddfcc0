#!/usr/bin/env bash
# The program's start-up on a virtual X server at 1024 x 768 with no window
# manager: the time from its start to its first painted frame (warm: one
# run to warm the caches, then the median of ten) and its peak memory, then
# the real tick rate of a running auto-run (app_bench).
#
#   bash bench/avvio.sh [QUORVANE [APP_BENCH]]
#
# Defaults: build/release/quorvane and build/release/bench/app_bench. Needs
# xvfb-run (package xvfb, xauth) and GNU time (package time).
# Bars: first frame within 150 ms, at most 45 MB resident; 5 ticks a second,
# none lost. Ends with status 1 when a bar is missed.
set -euo pipefail

quorvane=${1:-build/release/quorvane}
app_bench=${2:-$(dirname "$quorvane")/bench/app_bench}

if [ -z "${QUORVANE_AVVIO_XVFB:-}" ]; then
    exec env QUORVANE_AVVIO_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$quorvane" "$app_bench"
fi

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

# The program ends by itself right after its first frame has been painted.
tempi=()
memorie=()
for giro in $(seq 0 10); do
    inizio=$(date +%s%N)
    QUORVANE_EXIT_AFTER_FIRST_PAINT=1 /usr/bin/time -v -o "$lavoro/time" "$quorvane" 2>/dev/null
    fine=$(date +%s%N)
    [ "$giro" -eq 0 ] && continue
    tempi+=($(((fine - inizio) / 1000000)))
    memorie+=($(awk -F: '/Maximum resident set size/ {print $2 + 0}' "$lavoro/time"))
done

mediana() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
massimo() { printf '%s\n' "$@" | sort -n | tail -n 1; }

tempo=$(mediana "${tempi[@]}")
memoria_kb=$(massimo "${memorie[@]}")
memoria_mb=$(awk -v k="$memoria_kb" 'BEGIN {printf "%.1f", k / 1024}')
echo "first frame: median ${tempo} ms of ${#tempi[@]} warm runs (${tempi[*]} ms); bar 150 ms"
echo "peak memory: ${memoria_mb} MB (largest of the runs); bar 45 MB"

esito=0
awk -v t="$tempo" 'BEGIN {exit !(t <= 150)}' || { echo "MISSED: first frame" >&2; esito=1; }
awk -v m="$memoria_mb" 'BEGIN {exit !(m <= 45)}' || { echo "MISSED: peak memory" >&2; esito=1; }

if [ -x "$app_bench" ]; then
    "$app_bench" --benchmark_filter=Corsa --benchmark_format=console 2>/dev/null | tee "$lavoro/corsa" | tail -n 1
    read -r tick lost < <(sed -n 's/.*lost=\([0-9-]*\).*ticks=\([0-9]*\) .*/\2 \1/p' "$lavoro/corsa")
    if [ "${lost:-1}" -gt 0 ] || [ "${tick:-0}" -lt 50 ]; then
        echo "MISSED: auto-run rate" >&2
        esito=1
    fi
else
    echo "no $app_bench: auto-run rate not measured" >&2
fi
exit "$esito"
