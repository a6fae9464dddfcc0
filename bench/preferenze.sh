#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a preferences file costs the window's start-up: paired whole-process
# runs on a virtual X server with no window manager, each pair one start with
# no file and one with a file of every key the window takes (and comments and
# quorvane-calc's keys), in alternating order, timed to the first painted
# frame. One warm pair first, then the median of the pairs' ratios and of each
# side's times.
#
#   bash bench/preferenze.sh [PAIRS] [QUORVANE]
#
# Defaults: 30 pairs, build/release/quorvane. Needs Xvfb (package xvfb).
# Bar: the start with the file at most 1.05 times the start without it.
# Ends with status 1 when the bar is missed.
set -euo pipefail

coppie=${1:-30}
quorvane=${2:-build/release/quorvane}

if [ -z "${QUORVANE_PREFERENZE_XVFB:-}" ]; then
    exec env QUORVANE_PREFERENZE_XVFB=1 bash "$(dirname "$0")/../tests/e2e/con_xvfb.sh" 1024x768 \
        bash "$0" "$coppie" "$quorvane"
fi

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
mkdir -p "$lavoro/vuota" "$lavoro/piena/quorvane"
cat >"$lavoro/piena/quorvane/quorvane.conf" <<'CONF'
# Written by the window's Ctrl+S, then by hand.
[General]
longitude=12.5
zone=1
legal=true
view=2
night=false
apparent=false
; quorvane-calc's
latitude=41.9
pressure=1013
temperature=10
CONF

# Milliseconds to the first painted frame, with XDG_CONFIG_HOME in $1.
avvio() {
    local inizio fine
    inizio=$(date +%s%N)
    XDG_CONFIG_HOME=$1 QUORVANE_EXIT_AFTER_FIRST_PAINT=1 "$quorvane" 2>/dev/null
    fine=$(date +%s%N)
    awk -v n=$((fine - inizio)) 'BEGIN {printf "%.2f", n / 1e6}'
}

senza=()
con=()
rapporti=()
for giro in $(seq 0 "$coppie"); do
    # Alternate which side goes first, so that neither always runs warmer.
    if [ $((giro % 2)) -eq 0 ]; then
        s=$(avvio "$lavoro/vuota")
        c=$(avvio "$lavoro/piena")
    else
        c=$(avvio "$lavoro/piena")
        s=$(avvio "$lavoro/vuota")
    fi
    [ "$giro" -eq 0 ] && continue
    senza+=("$s")
    con+=("$c")
    rapporti+=("$(awk -v c="$c" -v s="$s" 'BEGIN {printf "%.4f", c / s}')")
done

mediana() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

m_senza=$(mediana "${senza[@]}")
m_con=$(mediana "${con[@]}")
rapporto=$(mediana "${rapporti[@]}")
echo "start-up without a preferences file: median ${m_senza} ms of $coppie runs"
echo "start-up with a preferences file:    median ${m_con} ms of $coppie runs"
echo "with / without, median of the $coppie pairs' ratios: $rapporto; bar 1.05"
awk -v r="$rapporto" 'BEGIN {exit !(r <= 1.05)}' || { echo "MISSED: start-up with a preferences file" >&2; exit 1; }
