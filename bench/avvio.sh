#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's start-up on a virtual X server with no window manager, at
# 1024 x 768 or the size given: the time from its start to its first painted
# frame (warm: one run to warm the caches, then the median of ten) and its
# peak memory, then the real tick rate of a running auto-run and the cost of a
# resize to 1920 x 1080 (app_bench).
#
#   bash bench/avvio.sh [WIDTHxHEIGHT] [QUORVANE [APP_BENCH]]
#
# Defaults: 1024x768, build/release/quorvane and build/release/bench/app_bench.
# Needs Xvfb (package xvfb) and GNU time (package time).
# Bars: first frame within 150 ms, at most 45 MB resident at 1024 x 768 and
# 5 bytes more for every further pixel of the screen (the retained picture's
# colour index, 1 byte a pixel, and the window's backing store, 4); 5 ticks a second,
# none lost; a resize and its frame within 8 ms. Ends with status 1 when a bar
# is missed.
set -euo pipefail

dimensione=1024x768
if [[ ${1:-} =~ ^[0-9]+x[0-9]+$ ]]; then
    dimensione=$1
    shift
fi
quorvane=${1:-build/release/quorvane}
app_bench=${2:-$(dirname "$quorvane")/bench/app_bench}

if [ -z "${QUORVANE_AVVIO_XVFB:-}" ]; then
    exec env QUORVANE_AVVIO_XVFB=1 bash "$(dirname "$0")/../tests/e2e/con_xvfb.sh" "$dimensione" \
        bash "$0" "$dimensione" "$quorvane" "$app_bench"
fi
echo "screen: $dimensione"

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
barra_mb=$(awk -v d="$dimensione" 'BEGIN {split(d, l, "x"); extra = l[1] * l[2] - 1024 * 768;
    printf "%.1f", 45 + (extra > 0 ? extra * 5 / 1048576 : 0)}')
echo "peak memory: ${memoria_mb} MB (largest of the runs); bar $barra_mb MB"

esito=0
awk -v t="$tempo" 'BEGIN {exit !(t <= 150)}' || { echo "MISSED: first frame" >&2; esito=1; }
awk -v m="$memoria_mb" -v b="$barra_mb" 'BEGIN {exit !(m <= b)}' || { echo "MISSED: peak memory" >&2; esito=1; }

if [ -x "$app_bench" ]; then
    "$app_bench" --benchmark_filter=Corsa --benchmark_format=console 2>/dev/null | tee "$lavoro/corsa" | tail -n 1
    read -r tick lost < <(sed -n 's/.*lost=\([0-9-]*\).*ticks=\([0-9]*\) .*/\2 \1/p' "$lavoro/corsa")
    if [ "${lost:-1}" -gt 0 ] || [ "${tick:-0}" -lt 50 ]; then
        echo "MISSED: auto-run rate" >&2
        esito=1
    fi
    "$app_bench" --benchmark_filter=Ridimensiona --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=console 2>/dev/null | tee "$lavoro/ridimensiona" | grep median
    ridimensiona=$(awk '/1280\/720_median/ {print $2; exit}' "$lavoro/ridimensiona")
    awk -v t="${ridimensiona:-1e9}" 'BEGIN {exit !(t <= 8)}' || { echo "MISSED: resize from 1280 x 720 to 1920 x 1080 within 8 ms" >&2; esito=1; }
else
    echo "no $app_bench: auto-run rate and resize not measured" >&2
fi
exit "$esito"
