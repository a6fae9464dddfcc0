#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# quorvane-calc ended by a signal (SIGTERM, SIGINT, SIGHUP):
#  - in the middle of an endless series in each format, written to a file and
#    to a pipe: status 128 + the signal, and the output is exactly what a
#    series of as many instants writes, JSON array closed, CSV rows whole;
#  - in the middle of a large --png: status 128 + the signal, the target still
#    the old file, no picture program left running, no temporary file; the
#    same when the program is killed outright (its child ends with it), and
#    when the child alone dies (one line, status 1).
#   segnali.sh QUORVANE_CALC
# Needs python3.
set -euo pipefail
calc=$1
. "$(dirname "$0")/../../../tests/e2e/comune.sh"
# Job control: a background job gets SIGINT as a foreground one does (without
# it bash starts background jobs with SIGINT ignored).
set -m
export XDG_CONFIG_HOME=$lavoro/nessuna LC_ALL=C
serie=(--no-config --from '2025-06-15 22:00:00' --step 1s --zone 0)

# Waits until the file holds at least $2 bytes, while process $3 runs.
attendi_byte() {
    for _ in $(seq 400); do
        [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge "$2" ] && return 0
        kill -0 "$3" 2>/dev/null || fallito "the program ended before writing $2 bytes"
        sleep 0.01
    done
    fallito "$1 did not reach $2 bytes"
}

# The instants an output holds, read by its format; fails if it does not parse.
instanti() {
    python3 - "$1" "$2" <<'PY'
import csv, json, sys
formato, file = sys.argv[1], sys.argv[2]
testo = open(file, encoding="utf-8").read()
if not testo.endswith("\n"):
    sys.exit("the output does not end at the end of a line")
if formato == "json":
    print(len(json.loads(testo)))
elif formato == "ndjson":
    righe = testo.splitlines()
    for r in righe:
        json.loads(r)
    print(len(righe))
else:
    righe = list(csv.reader(testo.splitlines()))
    if any(len(r) != len(righe[0]) for r in righe):
        sys.exit("a CSV row has not the header's width")
    print(len(righe) - 1)
PY
}

for formato in json ndjson csv; do
    for verso in file pipe; do
        for segnale in TERM INT HUP; do
            caso="$formato to a $verso, SIG$segnale"
            uscita=$lavoro/uscita.$formato
            rm -f "$uscita" "$lavoro/tubo"
            if [ "$verso" = file ]; then
                "$calc" "${serie[@]}" --count 1000000000 --format "$formato" >"$uscita" &
                pid=$!
            else
                mkfifo "$lavoro/tubo"
                cat "$lavoro/tubo" >"$uscita" &
                lettore=$!
                "$calc" "${serie[@]}" --count 1000000000 --format "$formato" >"$lavoro/tubo" &
                pid=$!
            fi
            attendi_byte "$uscita" 300000 "$pid"
            kill -s "$segnale" "$pid"
            esito=0
            wait "$pid" || esito=$?
            pid=
            [ "$verso" = pipe ] && wait "$lettore"
            atteso=$((128 + $(kill -l "$segnale")))
            [ "$esito" -eq "$atteso" ] || fallito "$caso: status $esito, not $atteso"
            n=$(instanti "$formato" "$uscita") || fallito "$caso: the output does not parse"
            [ "$n" -gt 0 ] || fallito "$caso: no instant written"
            # Nothing half-written and nothing else: the series of n instants, byte for byte.
            "$calc" "${serie[@]}" --count "$n" --format "$formato" >"$lavoro/intera"
            cmp -s "$uscita" "$lavoro/intera" || fallito "$caso: the $n instants written are not the series of $n"
            echo "ok: $caso: status $esito, $n whole instants"
        done
    done
done

# The picture. Its folder holds the old picture only, before and after.
cartella=$lavoro/figure
mkdir "$cartella"
echo "the old picture" >"$cartella/x.png"
vecchio=$(cat "$cartella/x.png")
grande=(--no-config --date 2025-06-15 --time 22:30:00 --zone 0 --size 8192x8192 --png "$cartella/x.png")

# Sets figlio to the picture program that $pid runs, once it runs.
attendi_figlio() {
    figlio=
    for _ in $(seq 400); do
        figlio=$(pgrep -P "$pid" -x quorvane-calc-i || true)
        [ -n "$figlio" ] && return 0
        kill -0 "$pid" 2>/dev/null || fallito "$1: the program ended before its picture program started"
        sleep 0.005
    done
    fallito "$1: no picture program started"
}
intatta() {
    [ "$(cat "$cartella/x.png")" = "$vecchio" ] || fallito "$1: the target is no longer the old file"
    [ "$(ls -A "$cartella")" = x.png ] || fallito "$1: the folder holds $(ls -A "$cartella" | tr '\n' ' ')"
    # Gone, or dead and waiting for its new parent (a zombie) to take its status.
    for _ in $(seq 100); do
        stato=$(ps -o stat= -p "$figlio" 2>/dev/null || true)
        [ -z "$stato" ] || [[ $stato == Z* ]] && return 0
        sleep 0.01
    done
    fallito "$1: the picture program $figlio still runs"
}
for segnale in TERM INT HUP KILL; do
    caso="--png, SIG$segnale to quorvane-calc mid-draw"
    "$calc" "${grande[@]}" >/dev/null 2>"$lavoro/errori" &
    pid=$!
    attendi_figlio "$caso"
    sleep 0.2
    kill -s "$segnale" "$pid"
    esito=0
    wait "$pid" || esito=$?
    pid=
    [ "$esito" -eq $((128 + $(kill -l "$segnale"))) ] || fallito "$caso: status $esito"
    [ ! -s "$lavoro/errori" ] || fallito "$caso: it said $(cat "$lavoro/errori")"
    intatta "$caso"
    echo "ok: $caso: status $esito, the old picture kept, no child, no temporary file"
done
caso="--png, the picture program killed mid-draw"
"$calc" "${grande[@]}" >/dev/null 2>"$lavoro/errori" &
pid=$!
attendi_figlio "$caso"
sleep 0.2
kill -s KILL "$figlio"
esito=0
wait "$pid" || esito=$?
pid=
[ "$esito" -eq 1 ] || fallito "$caso: status $esito"
[ "$(wc -l <"$lavoro/errori")" -eq 1 ] && grep -q 'it crashed (Killed)' "$lavoro/errori" ||
    fallito "$caso: it said $(cat "$lavoro/errori")"
intatta "$caso"
echo "ok: $caso: one line, status 1, the old picture kept"
