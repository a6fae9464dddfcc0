#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The processor time that live mode costs: the window with --live and the
# window without it, side by side on a virtual X server of the bench's own at
# 1024 x 768, each at the design size, measured over the same SECONDS (60 by
# default) once both have started, as processor seconds (user and system,
# from /proc/PID/stat) per minute. Both end by their ids.
#
#   bash bench/tempo_reale.sh [SECONDS [QUORVANE]]
#
# Defaults: 60 and build/release/quorvane. Needs Xvfb (package xvfb).
# Bar: live mode at most 0.6 processor seconds a minute, 1 % of one core.
# Ends with status 1 when it is missed.
set -euo pipefail

durata=${1:-60}
quorvane=${2:-build/release/quorvane}

if [ -z "${QUORVANE_TEMPO_REALE_XVFB:-}" ]; then
    exec env QUORVANE_TEMPO_REALE_XVFB=1 bash "$(dirname "$0")/../tests/e2e/con_xvfb.sh" 1024x768 \
        bash "$0" "$durata" "$quorvane"
fi

vivo=
fermo=
fine() {
    [ -n "$vivo" ] && kill "$vivo" 2>/dev/null || true
    [ -n "$fermo" ] && kill "$fermo" 2>/dev/null || true
}
trap fine EXIT

# User and system time of the process so far, in clock ticks.
tick() { awk '{print $14 + $15}' "/proc/$1/stat"; }

"$quorvane" --no-config --size 1024x768 --live 2>/dev/null &
vivo=$!
"$quorvane" --no-config --size 1024x768 2>/dev/null &
fermo=$!
# Past the start-up, which is not live mode's cost.
sleep 5
kill -0 "$vivo" && kill -0 "$fermo" || {
    echo "the window did not start" >&2
    exit 1
}

vivo_prima=$(tick "$vivo")
fermo_prima=$(tick "$fermo")
sleep "$durata"
vivo_dopo=$(tick "$vivo")
fermo_dopo=$(tick "$fermo")

hz=$(getconf CLK_TCK)
al_minuto() { awk -v t="$1" -v hz="$hz" -v d="$durata" 'BEGIN {printf "%.3f", t / hz * 60 / d}'; }
costo_vivo=$(al_minuto $((vivo_dopo - vivo_prima)))
costo_fermo=$(al_minuto $((fermo_dopo - fermo_prima)))
echo "screen: 1024x768, ${durata} s"
echo "live: ${costo_vivo} CPU s/min ($(awk -v c="$costo_vivo" 'BEGIN {printf "%.2f", c / 60 * 100}') % of one core); bar 0.6"
echo "not live: ${costo_fermo} CPU s/min"
awk -v c="$costo_vivo" 'BEGIN {exit !(c <= 0.6)}' || {
    echo "live mode misses its bar" >&2
    exit 1
}
