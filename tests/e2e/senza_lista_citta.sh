#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Both programs on a machine whose city list cannot be read: the library that
# holds it hidden behind an empty file, in a mount namespace of the check's
# own. --city is refused in one line that says why, and everything that needs
# no city runs as it does with the list.
#   senza_lista_citta.sh QUORVANE_CALC QUORVANE
set -euo pipefail
calc=$1
finestra=$2
libreria=$(ldconfig -p | awk '/libgeonames\.so\.0 / { print $NF; exit }')
if [ "$(id -u)" != 0 ] || [ -z "$libreria" ] || ! unshare -m true 2>/dev/null; then
    echo "skipped: hiding the city list needs root, unshare and libgeonames"
    exit 77
fi
istante=(--no-config --date 2025-06-15 --time 22:30:00)
con_lista=$("$calc" "${istante[@]}" --tz Europe/Rome --longitude 9.19 --json)
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
mkdir -m 700 "$lavoro/runtime"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$lavoro/config XDG_CACHE_HOME=$lavoro/cache XDG_RUNTIME_DIR=$lavoro/runtime
unshare -m bash -s "$calc" "$finestra" "$libreria" "$con_lista" "$lavoro" "${istante[@]}" <<'DENTRO'
set -euo pipefail
calc=$1 finestra=$2 libreria=$3 con_lista=$4 lavoro=$5
shift 5
mount --bind /dev/null "$libreria"
fallito() { echo "FAIL (senza_lista_citta): $*" >&2; exit 1; }
for nome in quorvane-calc quorvane; do
    stato=0
    if [ "$nome" = quorvane ]; then
        "$finestra" --no-config --city Milan --screenshot "$lavoro/x.png" >"$lavoro/uscita" 2>"$lavoro/errori" ||
            stato=$?
    else
        "$calc" "$@" --city Milan >"$lavoro/uscita" 2>"$lavoro/errori" || stato=$?
    fi
    [ "$stato" = 2 ] || fallito "$nome --city without the list ended $stato, not 2"
    [ "$(wc -l <"$lavoro/errori")" = 1 ] || fallito "$nome said more or less than one line: $(cat "$lavoro/errori")"
    grep -qF "cannot look up city 'Milan': the city list cannot be read: $libreria" "$lavoro/errori" ||
        fallito "$nome said: $(cat "$lavoro/errori")"
    [ ! -s "$lavoro/uscita" ] && [ ! -e "$lavoro/x.png" ] || fallito "$nome wrote something"
done
senza=$("$calc" "$@" --tz Europe/Rome --longitude 9.19 --json 2>"$lavoro/errori")
[ "$senza" = "$con_lista" ] || fallito "an instant without a city changed without the list"
[ ! -s "$lavoro/errori" ] || fallito "an instant without a city warned: $(cat "$lavoro/errori")"
"$finestra" --no-config --tz Europe/Rome --longitude 9.19 --screenshot "$lavoro/finestra.png" 2>"$lavoro/errori" ||
    fallito "the window without a city did not start: $(cat "$lavoro/errori")"
[ ! -s "$lavoro/errori" ] || fallito "the window without a city warned: $(cat "$lavoro/errori")"
DENTRO
echo "ok: without the city list, --city is refused saying why and the rest runs"
