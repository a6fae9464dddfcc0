#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# quorvane-calc's picture: linked into the program, or drawn by a picture
# program of its own that --png runs. Paired whole-process runs (hyperfine,
# interleaved by turns of 50 runs each, medians) of one instant without
# --png: quorvane-calc as it is, quorvane-calc with the picture linked in
# (quorvane-calc-diretto), and the floors of a program that only loads Qt's
# core library and of one that also loads its GUI library. The picture is
# linked in only if the linked program's one instant stays within 1.1 times
# the Qt-core-only floor. Then one instant with --png, each way.
#
#   bash bench/calc_immagine.sh [BUILD_DIR [TURNS]]
#
# Defaults: build/release, 6 turns. Needs hyperfine (tools/dipendenze.sh).
set -euo pipefail

build=${1:-build/release}
turni=${2:-6}
calc=$build/bin/quorvane-calc
diretto=$build/bench/quorvane-calc-diretto
core=$build/bench/pavimento_qtcore
gui=$build/bench/pavimento_qtgui
for p in "$calc" "$diretto" "$core" "$gui"; do
    [ -x "$p" ] || { echo "no $p: build with -DQUORVANE_BENCH=ON" >&2; exit 2; }
done

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
export XDG_CONFIG_HOME=$lavoro/nessuna
istante="--date 2025-06-15 --time 22:30:00 --zone 1 --legal --longitude 12.5"
nomi=("Qt core alone" "Qt core and GUI alone" "quorvane-calc, picture program" "quorvane-calc, picture linked in")
comandi=("$core" "$gui" "$calc $istante" "$diretto $istante")

# The median of each command in each turn; the turns' medians, their median.
for t in $(seq "$turni"); do
    hyperfine -N --warmup 10 --runs 50 --export-json "$lavoro/turno$t.json" "${comandi[@]}" >/dev/null 2>&1
done
mediana() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
valore() {  # command index, field
    for t in $(seq "$turni"); do
        python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["results"][int(sys.argv[2])][sys.argv[3]] * 1000)' \
            "$lavoro/turno$t.json" "$1" "$2"
    done | mediana
}
declare -a m
for i in 0 1 2 3; do
    m[$i]=$(valore "$i" median)
    printf '%-34s median %6.3f ms (fastest %6.3f ms)\n' "${nomi[$i]}:" "${m[$i]}" "$(valore "$i" min)"
done
rapporto() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
echo "one instant / Qt core alone: picture program $(rapporto "${m[2]}" "${m[0]}"), picture linked in $(rapporto "${m[3]}" "${m[0]}") (bar 1.1 for linking it in)"
echo "Qt core and GUI alone / Qt core alone: $(rapporto "${m[1]}" "${m[0]}"); picture linked in / picture program: $(rapporto "${m[3]}" "${m[2]}")"
awk -v r="$(rapporto "${m[3]}" "${m[0]}")" 'BEGIN {exit !(r <= 1.1)}' &&
    echo "choice: the picture linked in meets the bar" ||
    echo "choice: the picture program (the linked-in picture misses the bar)"

# Peak memory of one instant, each way, without and with --png.
rss() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
echo "peak memory without --png: picture program $(rss "$calc" $istante) KB, linked in $(rss "$diretto" $istante) KB"
echo "peak memory with --png (parent): picture program $(rss "$calc" $istante --png "$lavoro/a.png") KB," \
    "linked in $(rss "$diretto" $istante --png "$lavoro/b.png") KB"
# The pixels: the text chunks name the second each was made.
convert=convert
[ -x /usr/bin/convert ] && convert=/usr/bin/convert
cmp -s <("$convert" "$lavoro/a.png" rgba:-) <("$convert" "$lavoro/b.png" rgba:-) && echo "the two pictures are pixel-identical" ||
    { echo "the two pictures differ" >&2; exit 1; }

# The picture, each way.
hyperfine -N --warmup 5 --runs 100 --export-json "$lavoro/png.json" \
    "$calc $istante --png $lavoro/a.png" "$diretto $istante --png $lavoro/b.png" >/dev/null 2>&1
for i in 0 1; do
    python3 -c 'import json, sys; r = json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]
print("one instant with --png, %s: median %.3f ms" % (sys.argv[3], r["median"] * 1000))' \
        "$lavoro/png.json" "$i" "$([ $i = 0 ] && echo 'picture program' || echo 'linked in')"
done
