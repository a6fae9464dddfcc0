#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed manual pages: compressed, rendered by man and groff without a
# single warning, carrying this version, and documenting every option that
# the program's --help names, and no option that the program does not know.
#   manuali.sh BUILD_DIR VERSION
set -euo pipefail
. "$(dirname "$0")/comune.sh"
build=$1
versione=$2
prefisso=$(installa "$build")

for programma in quorvane quorvane-calc; do
    pagina=$prefisso/share/man/man1/$programma.1.gz
    gzip -t "$pagina" || fallito "$pagina is not gzip-compressed"

    # -ww: every groff warning; man-db's --warnings=w passes the same.
    avvisi=$(zcat "$pagina" | groff -ww -man -Tutf8 -z 2>&1) || fallito "groff fails on $programma.1: $avvisi"
    [ -z "$avvisi" ] || fallito "groff -ww warns on $programma.1: $avvisi"
    testo=$(LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings=w -l "$pagina" 2>"$lavoro/avvisi" | col -b)
    [ ! -s "$lavoro/avvisi" ] || fallito "man -l warns on $programma.1: $(cat "$lavoro/avvisi")"
    [ -n "$testo" ] || fallito "man -l renders nothing for $programma.1"

    # awk reads the page to its end: a reader that stopped at the first match
    # would leave zcat writing into a closed pipe, which pipefail makes a
    # failure with no message.
    intestazione=$(zcat "$pagina" | awk '/^\.TH/ && !visto { print; visto = 1 }')
    grep -qF "\"quorvane $versione\"" <<<"$intestazione" ||
        fallito "the page $programma.1 does not carry the version $versione: $intestazione"

    # Both ways between --help and the page's OPTIONS section: each option
    # that --help names is described there, and each option heading one of
    # its paragraphs is one that the program knows (-h, the short --help,
    # goes unnamed in the --help texts).
    aiuto=$(opzioni_aiuto "$prefisso/bin/$programma")
    [ -n "$aiuto" ] || fallito "$programma --help names no option"
    sezione=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$testo")
    [ -n "$sezione" ] || fallito "the page $programma.1 has no OPTIONS"
    for opzione in $aiuto; do
        grep -qE -- "(^|[^[:alnum:]-])$opzione([^[:alnum:]-]|$)" <<<"$sezione" ||
            fallito "$programma --help names $opzione, which the OPTIONS of its manual page do not describe"
    done
    for opzione in $(grep -E '^ {7}-' <<<"$sezione" | grep -oP '(?<![^\s\[(,|])--?[a-zA-Z][\w-]*+(?![=.])' | sort -u); do
        grep -qxF -- "$opzione" <<<"$aiuto" || [ "$opzione" = -h ] ||
            fallito "the page $programma.1 describes $opzione, which $programma --help does not name"
    done
done
echo "ok: both pages render cleanly and document every option"
