#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's language at a clock held by faketime, on the offscreen
# platform: without --lang (under every locale), with --lang it and with lang=it in the
# preferences the window is the Italian one of the README's night picture,
# pixel for pixel; --lang en and lang=en give the README's English picture;
# --lang system follows the locale's languages (the first the window has,
# else Italian); any other language is refused with one line and status 2,
# and no picture.
#   lingua.sh QUORVANE QUORVANE_CALC DOCS
# Needs faketime and ImageMagick's compare.
set -euo pipefail

quorvane=$1 calc=$2 docs=$3
export QT_QPA_PLATFORM=offscreen
. "$(dirname "$0")/comune.sh"

[ -n "$libfaketime" ] || fallito "libfaketime is not installed: tools/dipendenze.sh installs faketime"
export XDG_CONFIG_HOME=$lavoro/config
mkdir -p "$XDG_CONFIG_HOME/quorvane"
preferenze=$XDG_CONFIG_HOME/quorvane/quorvane.conf
precarica=$(ldd "$quorvane" | awk '/libasan/ {print $3}')

# The environment's changes before the clock's, for env: none by default.
ambiente=()

# The window as it opens at 21:30 in Rome, in summer, to the picture $1: the
# clock held still, so that a slow start (a sanitizer build) shows the same second.
schermata() {
    local file=$1
    shift
    # libfaketime itself, not the faketime command, whose semaphore is named
    # by its process id and may be left behind by another run that was killed.
    env "${ambiente[@]}" TZ=Europe/Rome FAKETIME='2025-07-15 21:30:00' FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="${precarica:+$precarica:}$libfaketime" \
        "$quorvane" "$@" --longitude 12.5 --zone 1 --legal --screenshot "$file" >/dev/null 2>"$lavoro/err" ||
        fallito "$* ended with status $?: $(cat "$lavoro/err")"
}

# The number of pixels where two pictures differ.
diverse() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

for caso in "night:--night" "night, --lang it:--night --lang it" "night, lang=it:--night" \
    "English, --lang en:--lang en" "English, lang=en:" "English, lang=it overridden:--lang en"; do
    nome=${caso%%:*} opzioni=${caso#*:}
    rm -f "$preferenze"
    case $nome in
    *lang=it*) printf '[General]\nlang=it\n' >"$preferenze" ;;
    *lang=en*) printf '[General]\nlang=en\n' >"$preferenze" ;;
    esac
    # shellcheck disable=SC2086
    schermata "$lavoro/f.png" $opzioni
    case $nome in
    night*) atteso=$docs/quorvane-notte.png ;;
    *) atteso=$docs/quorvane-en.png ;;
    esac
    n=$(diverse "$lavoro/f.png" "$atteso")
    [ "$n" = 0 ] || fallito "$nome: $n pixels differ from $(basename "$atteso")"
done

# The Italian and the English window differ in their words only.
rm -f "$preferenze"
schermata "$lavoro/it.png"
schermata "$lavoro/en.png" --lang en
[ "$(diverse "$lavoro/it.png" "$lavoro/en.png")" != 0 ] || fallito "--lang en shows the Italian window"

# --lang system: the first of the locale's languages that the window has,
# else Italian; the bare window stays Italian under every locale.
for caso in "en_AU.UTF-8::en" "en_US.UTF-8::en" "it_IT.UTF-8::it" "de_DE.UTF-8::it" "C.UTF-8::it" \
    "de_DE.UTF-8:en\:it:en" "it_IT.UTF-8:en\:it:en" "en_US.UTF-8:de\:it:it"; do
    IFS=: read -r lang language attesa <<<"${caso//\\:/;}"
    language=${language//;/:}
    for opzioni in "--lang system" ""; do
        ambiente=(-u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang")
        [ -n "$language" ] && ambiente+=(LANGUAGE="$language")
        # shellcheck disable=SC2086
        schermata "$lavoro/s.png" $opzioni
        ambiente=()
        atteso=$lavoro/$attesa.png
        [ -z "$opzioni" ] && atteso=$lavoro/it.png
        [ "$(diverse "$lavoro/s.png" "$atteso")" = 0 ] ||
            fallito "LANG=$lang LANGUAGE=$language ${opzioni:-bare}: not the $(basename "$atteso" .png) window"
    done
done

# Another language: refused on the command line and in the preferences.
for caso in "--lang fr" "--lang=" "--lang EN" "--lang"; do
    esito=0
    # shellcheck disable=SC2086
    "$quorvane" $caso --screenshot "$lavoro/no.png" >"$lavoro/out" 2>"$lavoro/err" || esito=$?
    [ "$esito" -eq 2 ] || fallito "$caso ended with status $esito"
    grep -q -- "--lang" "$lavoro/err" || fallito "$caso gave no message naming --lang: $(cat "$lavoro/err")"
    [ "$(wc -l <"$lavoro/err")" -eq 1 ] || fallito "$caso said more than one line: $(cat "$lavoro/err")"
    [ ! -e "$lavoro/no.png" ] || fallito "$caso wrote a picture"
done
printf '[General]\nlang=de\n' >"$preferenze"
esito=0
"$quorvane" --screenshot "$lavoro/no.png" >"$lavoro/out" 2>"$lavoro/err" || esito=$?
[ "$esito" -eq 2 ] || fallito "lang=de ended with status $esito"
grep -q "quorvane.conf', line 2: key 'lang': language 'de' must be it, en or system" "$lavoro/err" ||
    fallito "lang=de was refused with: $(cat "$lavoro/err")"
[ ! -e "$lavoro/no.png" ] || fallito "lang=de wrote a picture"

# quorvane-calc has no --lang, and leaves the window's lang to the window.
printf '[General]\nlang=en\nlongitude=12.5\n' >"$preferenze"
"$calc" --date 2025-07-15 --time 21:30:00 >/dev/null 2>"$lavoro/err" ||
    fallito "quorvane-calc with lang=en in the preferences: $(cat "$lavoro/err")"
echo "ok: the Italian window unchanged with and without --lang it, the English one with --lang en and lang=en"
