#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# quorvane-calc --apparent along a series against astropy, vectorised, in the
# same run: the same instants (from 2025-01-01 00:00 UTC, at 12.5 E) a minute,
# an hour and a day apart. quorvane-calc is timed as the whole process writing
# CSV to a null stream (hyperfine, median of 10 runs); astropy as the one call
# that carries Polaris by its space motion and turns it to the true equator
# and equinox of every instant, with the apparent sidereal time for the hour
# angle (median of 5, import and a first call left out). Bar: 20 times
# astropy's instants per second at every step.
#
#   bash bench/apparente.sh [QUORVANE_CALC [INSTANTS]]
#
# Defaults: build/release/quorvane-calc and 8760 instants. Needs hyperfine and
# Debian's astropy (bash tools/dipendenze.sh --bench installs both); without
# astropy it says so and skips, with status 0. Ends with status 1 when the bar
# is missed.
set -euo pipefail

calc=${1:-build/release/quorvane-calc}
quanti=${2:-8760}
qui=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's interpreter, where python3-astropy lives, whatever else is on PATH.
python=/usr/bin/python3
if ! "$python" -c 'import astropy' 2>/dev/null; then
    echo "SKIPPED: astropy is missing (bash tools/dipendenze.sh --bench installs python3-astropy)"
    exit 0
fi

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
esito=0
inizio='2025-01-01 00:00:00'
passi=(1m 1h 1d)
secondi=(60 3600 86400)
for i in "${!passi[@]}"; do
    hyperfine -N --warmup 2 --runs 10 --export-json "$lavoro/q.json" \
        "$calc --from '$inizio' --count $quanti --step ${passi[$i]} --zone 0 --longitude 12.5 --apparent --quiet --format csv" \
        >/dev/null
    q=$(grep -o '"median": [0-9.e-]*' "$lavoro/q.json" | awk -v n="$quanti" '{printf "%.0f", n / $2}')
    read -r _ mediana a <<<"$("$python" "$qui/apparente_astropy.py" "$inizio" "${secondi[$i]}" "$quanti" 12.5 5)"
    rapporto=$(awk -v q="$q" -v a="$a" 'BEGIN {printf "%.1f", q / a}')
    echo "--apparent series of $quanti instants ${passi[$i]} apart: quorvane-calc $q instants/s," \
        "astropy $a instants/s (${mediana} s): ${rapporto} times (bar 20)"
    awk -v r="$rapporto" 'BEGIN {exit !(r >= 20)}' || { echo "MISSED: 20 times astropy at ${passi[$i]} steps" >&2; esito=1; }
done
exit "$esito"
