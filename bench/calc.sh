#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# quorvane-calc's speed, all measures of one run:
#   - a CSV series of 1,000,000 instants to a null stream against the bare
#     recompute of the same instants (calc_bench, in process): bar 1.5 times;
#   - the whole-process one-instant run without --png against /bin/true, in
#     paired runs by hyperfine: bar 5 ms, with the zone by hand and with a
#     zone's rules, beside a program that only loads Qt's core library;
#   - one plain instant (the zone by hand, no preferences file) against the
#     program that only loads Qt's core library, in paired turns of
#     interleaved runs (hyperfine, the median of the turns' medians, and their
#     spread): bar 1.1 times; QUORVANE_CALC_PRIMA names an earlier build to
#     measure beside it, and QUORVANE_CPU a processor to pin the runs to;
#   - the peak resident memory of a 10,000,000-instant series: bar 20 MB;
#   - a 1,000,000,000-instant series in each way of finding the zone, and
#     with --apparent, in each format: its first line within 50 ms of the
#     start (median of 30 runs), and `| head -n 2` ended within 100 ms
#     (hyperfine, median, beside `true | head -n 2`).
#
#   bash bench/calc.sh [--istante] [QUORVANE_CALC [CALC_BENCH]]
#
# --istante measures the plain instant against Qt's core alone and nothing else.
# Defaults: build/release/bin/quorvane-calc and build/release/bench/calc_bench.
# Needs hyperfine and GNU time (tools/dipendenze.sh installs both). Ends with
# status 1 when a bar is missed.
set -euo pipefail

solo_istante=false
[ "${1:-}" = --istante ] && { solo_istante=true; shift; }
calc=${1:-build/release/bin/quorvane-calc}
calc_bench=${2:-$(dirname "$(dirname "$calc")")/bench/calc_bench}
pavimento=$(dirname "$calc_bench")/pavimento_qtcore

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
esito=0
manca() { echo "MISSED: $1" >&2; esito=1; }

# One plain instant against Qt's core alone: six turns of 50 interleaved
# runs each, the median of each command's medians.
istante_semplice() {
    local semplice="--date 2025-06-15 --time 22:30:00 --zone 0"
    local comandi=("$pavimento" "$calc $semplice") nomi=("Qt core alone" "one plain instant")
    if [ -n "${QUORVANE_CALC_PRIMA:-}" ]; then
        comandi+=("$QUORVANE_CALC_PRIMA $semplice")
        nomi+=("one plain instant, $QUORVANE_CALC_PRIMA")
    fi
    local t i
    for t in 1 2 3 4 5 6; do
        XDG_CONFIG_HOME=$lavoro/nessuna ${QUORVANE_CPU:+taskset -c "$QUORVANE_CPU"} hyperfine -N --warmup 10 --runs 50 --export-json "$lavoro/semplice$t.json" \
            "${comandi[@]}" >/dev/null 2>&1
    done
    local m=()
    for i in "${!comandi[@]}"; do
        m[$i]=$(for t in 1 2 3 4 5 6; do
            python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["median"] * 1000)' \
                "$lavoro/semplice$t.json" "$i"
        done | sort -n | awk '{v[NR] = $1} END {printf "%.3f %.3f %.3f", (v[3] + v[4]) / 2, v[1], v[6]}')
        local fra=${m[$i]#* }
        m[$i]=${m[$i]%% *}
        echo "${nomi[$i]}: median ${m[$i]} ms (6 turns of 50 runs, their medians from ${fra% *} to ${fra#* } ms)"
    done
    for i in "${!comandi[@]}"; do
        [ "$i" = 0 ] && continue
        echo "${nomi[$i]} / Qt core alone: $(awk -v a="${m[$i]}" -v b="${m[0]}" 'BEGIN {printf "%.3f", a / b}') (bar 1.1)"
    done
    awk -v a="${m[1]}" -v b="${m[0]}" 'BEGIN {exit !(a / b <= 1.1)}' || manca "one plain instant within 1.1 times Qt core alone"
}
if $solo_istante; then
    istante_semplice
    exit "$esito"
fi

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

istante_semplice

# 3. Memory stays flat: ten million instants.
/usr/bin/time -v -o "$lavoro/tempo" "$calc" --from '2025-06-15 22:00:00' --count 10000000 --step 1s \
    --zone 1 --legal --format csv >/dev/null
memoria_kb=$(awk -F: '/Maximum resident set size/ {print $2 + 0}' "$lavoro/tempo")
durata=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$lavoro/tempo")
echo "10,000,000-instant CSV series: peak memory $(awk -v k="$memoria_kb" 'BEGIN {printf "%.1f", k / 1024}') MB" \
    "(bar 20 MB), in ${durata}"
[ "$memoria_kb" -le $((20 * 1024)) ] || manca "peak memory of the long series"

# 4. An endless series starts at once and ends with its reader. The system's
#    zone is Europe/Rome for every run, so that the second way reads its rules.
export TZ=Europe/Rome LC_ALL=C
serie="--from '2025-07-15 21:00:00' --count 1000000000 --step 1s"
modi=("--zone 1 --legal" "" "--tz America/New_York" "--apparent --zone 1" "--apparent --tz Europe/Rome")
nomi_modi=("zone by hand" "system zone's rules" "--tz's rules" "--apparent, zone by hand" "--apparent, --tz")
formati=(csv json ndjson text)
# Milliseconds from the start to the first line read, the median of 30 runs.
prima_riga() {
    local i inizio fine
    for i in $(seq 30); do
        inizio=$EPOCHREALTIME
        { read -r _ && fine=$EPOCHREALTIME; } < <(eval "$calc $serie $1 --format $2" 2>/dev/null)
        wait $! 2>/dev/null || true
        awk -v a="$inizio" -v b="$fine" 'BEGIN {printf "%.3f\n", (b - a) * 1000}'
    done | sort -n | awk '{v[NR] = $1} END {printf "%.2f", (v[15] + v[16]) / 2}'
}
comandi=("true | head -n 2 >/dev/null")
for m in "${!modi[@]}"; do
    for f in "${formati[@]}"; do comandi+=("$calc $serie ${modi[$m]} --format $f | head -n 2 >/dev/null"); done
done
hyperfine -S bash --warmup 3 --runs 30 --export-json "$lavoro/testa.json" "${comandi[@]}" >"$lavoro/hyperfine_testa" 2>&1 ||
    { cat "$lavoro/hyperfine_testa" >&2; exit 1; }
mediane_testa=($(grep -o '"median": [0-9.e-]*' "$lavoro/testa.json" | awk '{printf "%.2f\n", $2 * 1000}'))
echo "true | head -n 2: median ${mediane_testa[0]} ms (the shell's floor)"
k=1
for m in "${!modi[@]}"; do
    for f in "${formati[@]}"; do
        primo=$(prima_riga "${modi[$m]}" "$f")
        echo "10^9-instant series, ${nomi_modi[$m]}, $f: first line ${primo} ms (bar 50)," \
            "| head -n 2 ended in ${mediane_testa[$k]} ms (bar 100)"
        awk -v t="$primo" 'BEGIN {exit !(t <= 50)}' || manca "first line within 50 ms (${nomi_modi[$m]}, $f)"
        awk -v t="${mediane_testa[$k]}" 'BEGIN {exit !(t <= 100)}' ||
            manca "| head -n 2 within 100 ms (${nomi_modi[$m]}, $f)"
        k=$((k + 1))
    done
done
exit "$esito"
