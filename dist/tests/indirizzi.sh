#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The addresses a packager gives (cmake/provenienza.cmake) reach every place
# that names them, and only then: a build configured with all four has the
# home page, the bug tracker and the screenshots in the software-centre entry
# (still valid), the maintainer in the package and its changelog, the
# upstream contact and source in the copyright file, both lines of --help's
# end in the program's build, and REPORTING BUGS in the manual pages, which
# still render cleanly. A value of the wrong form stops the configuration.
#   indirizzi.sh SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/comune.sh"
sorgenti=$1
build=$lavoro/build
sito=https://quorvane.example/
segnalazioni=https://quorvane.example/bugs?tracker=1\&x=2
schermate=https://pictures.quorvane.example/docs
mantenitore="Ada Lovelace <ada@quorvane.example>"
configura() {
    cmake -S "$sorgenti" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORVANE_BENCH=OFF "${@:2}"
}
configura "$build" -DQUORVANE_SITO="$sito" -DQUORVANE_SEGNALAZIONI="$segnalazioni" \
    -DQUORVANE_SCHERMATE="$schermate" -DQUORVANE_MANTENITORE="$mantenitore" >"$lavoro/cmake.log" 2>&1 ||
    fallito "cmake with a packager's addresses failed: $(tail -n 5 "$lavoro/cmake.log")"

metainfo=$(ls "$build"/dist/*.metainfo.xml)
grep -qF "<url type=\"homepage\">$sito</url>" "$metainfo" || fallito "the metainfo names no home page $sito"
grep -qF "<url type=\"bugtracker\">${segnalazioni//&/&amp;}</url>" "$metainfo" ||
    fallito "the metainfo names no bug tracker $segnalazioni"
for immagine in quorvane.png quorvane-notte.png; do
    grep -qF "<image>$schermate/$immagine</image>" "$metainfo" || fallito "the metainfo has no screenshot $immagine"
    [ -f "$sorgenti/docs/$immagine" ] || fallito "the screenshot $immagine is not in docs/"
done
appstreamcli validate --pedantic --no-net "$metainfo" >&2 || fallito "appstreamcli validate rejects $metainfo"

grep -qF "set(CPACK_PACKAGE_CONTACT \"$mantenitore\")" "$build/CPackConfig.cmake" ||
    fallito "the package's maintainer is not $mantenitore"
grep -qF "set(CPACK_PACKAGE_HOMEPAGE_URL \"$sito\")" "$build/CPackConfig.cmake" ||
    fallito "the package's home page is not $sito"
grep -qF -- "-- $mantenitore  " "$build/dist/debian/changelog" || fallito "the changelog is not signed by $mantenitore"
grep -qxF "Upstream-Contact: $segnalazioni" "$build/dist/debian/copyright" ||
    fallito "the copyright file names no Upstream-Contact"
grep -qxF "Source: $sito" "$build/dist/debian/copyright" || fallito "the copyright file names no Source"
versione_h=$build/generato/app/versione/versione.h
grep -qF "indirizzo_segnalazioni = \"$segnalazioni\"" "$versione_h" || fallito "--help is not given $segnalazioni"
grep -qF "sito_programma = \"$sito\"" "$versione_h" || fallito "--help is not given $sito"
for pagina in quorvane quorvane-calc; do
    avvisi=$(groff -ww -man -Tutf8 -z "$build/dist/$pagina.1" 2>&1) || fallito "groff fails on $pagina.1: $avvisi"
    [ -z "$avvisi" ] || fallito "groff -ww warns on $pagina.1: $avvisi"
    testo=$(MANWIDTH=100 man -l "$build/dist/$pagina.1" 2>/dev/null | col -b)
    sed -n '/^REPORTING BUGS/,/^[A-Z]/p' <<<"$testo" | grep -qF "Report bugs to: $segnalazioni" ||
        fallito "the page $pagina.1 has no REPORTING BUGS with $segnalazioni"
done

# Wrong forms: a home page without its scheme, a maintainer without an address.
for sbagliato in "-DQUORVANE_SITO=quorvane.example" "-DQUORVANE_MANTENITORE=Ada Lovelace" \
    "-DQUORVANE_SEGNALAZIONI=bugs at quorvane.example"; do
    ! configura "$lavoro/sbagliato" "$sbagliato" >"$lavoro/sbagliato.log" 2>&1 ||
        fallito "cmake accepted $sbagliato"
    grep -q "QUORVANE_" "$lavoro/sbagliato.log" || fallito "cmake's refusal of $sbagliato names no variable"
    rm -rf "$lavoro/sbagliato"
done
echo "ok: the packager's addresses reach the entry, the package, the copyright file, --help and the pages"
