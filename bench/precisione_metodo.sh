#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How far the method's star lies from the apparent place, measured densely:
# 20,000 instants from 1990-01-01 0 h UT every 1 d 7 h 13 m (to 2060), at
# longitudes -180, -90, 0, 90 and 180. The README's accuracy paragraph gives
# these figures beside the coarser sweep over every longitude that the test
# Documenti.TheReadmesAccuracyIsTheMethodsMeasuredOverAllLongitudes holds it to.
#
#   bash bench/precisione_metodo.sh [QUORVANE_CALC]
#
# Default: build/release/quorvane-calc. Prints, per longitude and over all,
# the median and the worst of the position angle about the pole (arcminutes)
# and of the distance on the sky (arcseconds).
set -euo pipefail

calc=${1:-build/release/quorvane-calc}
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

# One line "longitude angle sky" an instant, the angle's absolute value, from
# the two keys of each NDJSON record (both unique in it).
for longitudine in -180 -90 0 90 180; do
    "$calc" --apparent --zone 0 --longitude "$longitudine" --from '1990-01-01 00:00:00' --step 1d7h13m \
        --count 20000 --format ndjson --quiet |
        sed -E 's/.*"position_angle_arcmin":-?([^,}]*).*"sky_arcsec":([^,}]*).*/'"$longitudine"' \1 \2/'
done >"$lavoro/tutti"

# The median and the worst of column k (2: angle, 3: sky) of the lines on standard input.
mediana_e_massimo() {
    sort -g -k"$1" | awk -v k="$1" '{ v[NR] = $k } END { printf "%5.1f %5.1f", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2, v[NR] }'
}
riassumi() {  # label; the lines "longitude angle sky" in the file given
    read -r am aw <<<"$(mediana_e_massimo 2 <"$2")"
    read -r sm sw <<<"$(mediana_e_massimo 3 <"$2")"
    printf '%-16s %6d instants  position angle median %s'"'"' worst %s'"'"'   sky median %s" worst %s"\n' \
        "$1" "$(wc -l <"$2")" "$am" "$aw" "$sm" "$sw"
}
for longitudine in -180 -90 0 90 180; do
    awk -v l="$longitudine" '$1 == l' "$lavoro/tutti" >"$lavoro/una"
    riassumi "longitude $longitudine" "$lavoro/una"
done
riassumi "all" "$lavoro/tutti"
