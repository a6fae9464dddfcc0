#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# quorvane-calc's speed, all measures of one run:
#   - a CSV series of 1,000,000 instants to a null stream against the bare
#     recompute of the same instants (calc_bench, in process): bar 1.5 times;
#   - the whole-process one-instant run without --png against /bin/true, in
#     paired runs by hyperfine: bar 5 ms, with the zone by hand and with a
#     zone's rules, beside a program that only loads Qt's core library;
#   - the peak resident memory of a 10,000,000-instant series: bar 20 MB.
#
#   bash bench/calc.sh [QUORVANE_CALC [CALC_BENCH]]
#
# Defaults: build/release/quorvane-calc and build/release/bench/calc_bench.
# Needs hyperfine and GNU time (tools/dipendenze.sh installs both). Ends with
# status 1 when a bar is missed.
set -euo pipefail

calc=${1:-build/release/quorvane-calc}
calc_bench=${2:-$(dirname "$calc")/bench/calc_bench}
pavimento=$(dirname "$calc_bench")/pavimento_qtcore

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
esito=0
manca() { echo "MISSED: $1" >&2; esito=1; }

# 1. The series against the bare recompute, in the same process and run.
"$calc_bench" --benchmark_filter='RicalcoloNudo|SerieCsv' --benchmark_format=console 2>/dev/null |
    tee "$lavoro/serie" | grep '^BM_'
nudo=$(awk '/^BM_RicalcoloNudo/ {print $2}' "$lavoro/serie")
csv=$(awk '/^BM_SerieCsv/ {print $2}' "$lavoro/serie")
rapporto=$(awk -v a="$csv" -v b="$nudo" 'BEGIN {printf "%.2f", a / b}')
echo "CSV series / bare recompute: ${csv} ms / ${nudo} ms = ${rapporto} (bar 1.5);" \
    "$(awk -v a="$csv" 'BEGIN {printf "%.0f", 1e6 / (a / 1000)}') instants/s written," \
    "$(awk -v a="$nudo" 'BEGIN {printf "%.0f", 1e6 / (a / 1000)}') instants/s bare"
awk -v r="$rapporto" 'BEGIN {exit !(r <= 1.5)}' || manca "CSV series within 1.5 times the bare recompute"

# 2. One instant, the whole process, against /bin/true.
istante=(--date 2025-06-15 --time 22:30:00 --longitude 12.5)
# Beside them, a program that only loads Qt's core library: the floor that the
# command line's parser and the time zones' rules bring.
hyperfine -N --warmup 20 --runs 300 --export-json "$lavoro/avvio.json" \
    /bin/true "$calc ${istante[*]} --zone 1 --legal" "$calc ${istante[*]} --tz Europe/Rome" "$pavimento" \
    >"$lavoro/hyperfine"
# The median stands up to a busy machine better than the mean; both are shown.
valori() { grep -o "\"$1\": [0-9.e-]*" "$lavoro/avvio.json" | awk '{printf "%.2f\n", $2 * 1000}'; }
mediane=($(valori median))
medie=($(valori mean))
minimi=($(valori min))
nomi=("/bin/true" "zone by hand" "Europe/Rome's rules" "Qt core alone")
for i in 0 1 2 3; do
    echo "one instant, whole process, ${nomi[$i]}: median ${mediane[$i]} ms, mean ${medie[$i]} ms," \
        "fastest ${minimi[$i]} ms (300 runs)"
done
echo "bar: median at most 5 ms; above /bin/true by $(awk -v a="${mediane[1]}" -v b="${mediane[0]}" \
    'BEGIN {printf "%.2f", a - b}') ms (zone by hand)"
for i in 1 2; do
    awk -v m="${mediane[$i]}" 'BEGIN {exit !(m <= 5)}' || manca "one-instant run within 5 ms (${nomi[$i]})"
done

# 3. Memory stays flat: ten million instants.
/usr/bin/time -v -o "$lavoro/tempo" "$calc" --from '2025-06-15 22:00:00' --count 10000000 --step 1s \
    --zone 1 --legal --format csv >/dev/null
memoria_kb=$(awk -F: '/Maximum resident set size/ {print $2 + 0}' "$lavoro/tempo")
durata=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$lavoro/tempo")
echo "10,000,000-instant CSV series: peak memory $(awk -v k="$memoria_kb" 'BEGIN {printf "%.1f", k / 1024}') MB" \
    "(bar 20 MB), in ${durata}"
[ "$memoria_kb" -le $((20 * 1024)) ] || manca "peak memory of the long series"
exit "$esito"
