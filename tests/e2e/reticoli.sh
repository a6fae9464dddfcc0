#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's pictures of the etched patterns are what the program renders:
# each pattern by day and at night, and the trapezium of Octans, at a clock
# held by faketime on the offscreen platform, pixel for pixel; and a pattern's
# name that is none of them is refused with one line and status 2.
#   reticoli.sh QUORVANE DOCS
# Needs faketime and ImageMagick's compare.
set -euo pipefail

quorvane=$1 docs=$2
export QT_QPA_PLATFORM=offscreen
. "$(dirname "$0")/comune.sh"

[ -n "$libfaketime" ] || fallito "libfaketime is not installed: tools/dipendenze.sh installs faketime"
export XDG_CONFIG_HOME=$lavoro/config
precarica=$(ldd "$quorvane" | awk '/libasan/ {print $3}')

# The window as it opens at 23:30 in Rome, in summer, the clock held still;
# libfaketime preloaded itself, as comune.sh does, not through its wrapper.
schermata() {
    local file=$1
    shift
    TZ=Europe/Rome FAKETIME='2025-07-15 23:30:00' FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="${precarica:+$precarica }$libfaketime" "$quorvane" "$@" --longitude 12.5 --zone 1 --legal \
        --screenshot "$file" >/dev/null 2>"$lavoro/err" ||
        fallito "$* ended with status $?: $(cat "$lavoro/err")"
}

diverse() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

for caso in "clock:--reticle clock" "clock-notte:--reticle clock --night" "circles:--reticle circles" \
    "circles-notte:--reticle circles --night" "stars:--reticle stars" "stars-notte:--reticle stars --night" \
    "stars-sud:--reticle stars --pole south"; do
    nome=${caso%%:*} opzioni=${caso#*:}
    # shellcheck disable=SC2086
    schermata "$lavoro/r.png" $opzioni
    n=$(diverse "$lavoro/r.png" "$docs/quorvane-$nome.png")
    [ "$n" = 0 ] || fallito "$opzioni: $n pixels differ from quorvane-$nome.png"
done

stato=0
"$quorvane" --reticle square --screenshot "$lavoro/no.png" >/dev/null 2>"$lavoro/err" || stato=$?
[ "$stato" = 2 ] || fallito "--reticle square ended with status $stato"
[ "$(wc -l <"$lavoro/err")" = 1 ] || fallito "--reticle square said more than one line: $(cat "$lavoro/err")"
grep -q "reticle 'square' must be plain, clock, circles or stars" "$lavoro/err" ||
    fallito "--reticle square: $(cat "$lavoro/err")"
[ ! -e "$lavoro/no.png" ] || fallito "--reticle square left a picture"
echo "reticoli: ok"
