#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as "cpack -G DEB" makes it from this build: lintian-clean
# (errors and warnings fail), the listed files with Debian's copyright file
# and changelog, dependencies that name the run-time needs and that this
# machine satisfies, hardened binaries; unpacked into a fresh root, its
# programs run from there and touch nothing of the source or build folders,
# and the window's screenshot shows the same lettering as the build's own; it
# recommends bash-completion and names no domain that the project does not own.
#   pacchetto.sh BUILD_DIR SOURCE_DIR APP_ID VERSION LIBDIR
set -euo pipefail
. "$(dirname "$0")/comune.sh"
build=$(realpath "$1")
sorgenti=$(realpath "$2")
id=$3
versione=$4
libdir=$5
elenchi=$(dirname "$0")

cpack -G DEB -B "$lavoro/cpack" --config "$build/CPackConfig.cmake" >"$lavoro/cpack.log" 2>&1 ||
    fallito "cpack -G DEB failed: $(cat "$lavoro/cpack.log")"
pacchetto=$(ls "$lavoro"/cpack/*.deb)
campo() { dpkg-deb --field "$pacchetto" "$1"; }
[ "$(basename "$pacchetto")" = "quorvane_$(campo Version)_$(dpkg --print-architecture).deb" ] ||
    fallito "the package is named $(basename "$pacchetto")"
[[ $(campo Version) == "$versione"-* ]] || fallito "the package's version $(campo Version) is not $versione-<release>"

# Lintian, with the overrides that the package carries (each one justified there).
lintian --fail-on error,warning --display-info "$pacchetto" >"$lavoro/lintian.log" 2>&1 || {
    cat "$lavoro/lintian.log" >&2
    fallito "lintian finds errors or warnings"
}
cat "$lavoro/lintian.log"

# Exactly the files of a plain install and Debian's documents, with their modes.
atteso=$(cat "$elenchi/file_installati.txt" "$elenchi/file_pacchetto.txt" | grep -v '^#' |
    sed "s|@ID@|$id|; s|@LIBDIR@|$libdir|; s| | ./usr/|" | sort -k2)
trovato=$(dpkg-deb --fsys-tarfile "$pacchetto" | tar -tv | grep -v '^d' |
    awk '{ m = 0; for (i = 2; i <= 10; i++) m = m * 2 + (substr($1, i, 1) != "-"); printf "%o %s\n", m, $6 }' | sort -k2)
diff <(echo "$atteso") <(echo "$trovato") >&2 ||
    fallito "the package's files differ from the lists (< expected, > in the package)"

# Dependencies: the libraries that dpkg-shlibdeps found, the fonts, Qt's
# platform plugins, the GeoNames list's library and the time-zone rules; each
# one installed here at a version that satisfies it.
dipendenze=$(campo Depends)
nomi=$(sed 's/, /\n/g' <<<"$dipendenze" | awk '{ print $1 }')
for necessario in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation qt6-qpa-plugins libgeonames0 tzdata; do
    grep -qxF "$necessario" <<<"$nomi" || fallito "Depends lacks $necessario: $dipendenze"
done
! grep -q '|' <<<"$dipendenze" || fallito "Depends has alternatives, which this check does not read: $dipendenze"
while read -r nome operatore richiesta; do
    installata=$(dpkg-query -W -f='${Version}' "$nome" 2>/dev/null) || fallito "the dependency $nome is not installed here"
    [ -z "$operatore" ] || dpkg --compare-versions "$installata" "$operatore" "$richiesta" ||
        fallito "the dependency $nome $operatore $richiesta: $installata is installed"
done < <(sed 's/, /\n/g' <<<"$dipendenze" | sed 's/[()]//g')

# The completion is read by bash-completion, which the package recommends.
grep -qxF bash-completion <<<"$(campo Recommends | sed 's/, /\n/g')" ||
    fallito "Recommends lacks bash-completion: $(campo Recommends)"

radice=$lavoro/radice
dpkg -x "$pacchetto" "$radice"
# No domain that the project does not own, in the files or the control fields;
# a Homepage only when the build was given one.
dpkg-deb -e "$pacchetto" "$lavoro/controllo"
estranei=$(domini_estranei "$radice" "$lavoro/controllo")
[ -z "$estranei" ] || fallito "the package names domains that the project does not own:
$estranei"
[ -n "${QUORVANE_DOMINI_AMMESSI:-}" ] || [ -z "$(campo Homepage)" ] ||
    fallito "the package names a Homepage that the build was not given: $(campo Homepage)"
documenti=$radice/usr/share/doc/quorvane
[ "$(head -n 1 "$documenti/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fallito "the copyright file is not in the Debian format"
# The licence text is LICENSE's, after its title and copyright line.
diff <(tail -n +5 "$sorgenti/LICENSE") <(sed -n '/^License: Expat$/,$p' "$documenti/copyright" |
    tail -n +2 | sed 's/^ //; s/^\.$//') >&2 || fallito "the copyright file's licence text is not LICENSE's"
grep -qxF "Copyright: $(sed -n 's/^Copyright (c) //p' "$sorgenti/LICENSE")" "$documenti/copyright" ||
    fallito "the copyright file's Copyright field is not LICENSE's"
ultima=$(zcat "$documenti/changelog.Debian.gz" | dpkg-parsechangelog --file - --show-field Version)
[ "$ultima" = "$(campo Version)" ] || fallito "the changelog's newest entry is $ultima, the package $(campo Version)"

# The programs, quorvane-calc's picture program among them.
oggetti=("$radice/usr/bin/quorvane" "$radice/usr/bin/quorvane-calc" "$radice/usr/libexec/quorvane/quorvane-calc-immagine")
for oggetto in "${oggetti[@]}"; do
    ! readelf -d "$oggetto" | grep -E 'RPATH|RUNPATH' || fallito "$oggetto carries a library search path"
    # Control-flow protection is not asked for: Debian 12's C start files
    # (Scrt1.o, crti.o) carry no IBT/SHSTK mark, so no program linked on it
    # gets one, /usr/bin/ls included.
    hardening-check --nocfprotection "$oggetto" >&2 || fallito "hardening-check fails on $oggetto"
done

# The programs of the unpacked root, from a scratch folder, with a bare
# environment; every file they look at is recorded.
# fontconfig is the system's, its caches rebuilt (if stale) in the scratch
# folder rather than the machine's.
mkdir -m 700 "$lavoro/casa" "$lavoro/run" "$lavoro/qui"
sed "s|@QUORVANE_CACHE_TEST@|$lavoro/cache|" "$sorgenti/cmake/fonts.conf.in" >"$lavoro/fonts.conf"
cd "$lavoro/qui"
nudo=(env -i PATH=/usr/bin:/bin HOME="$lavoro/casa" XDG_RUNTIME_DIR="$lavoro/run" QT_QPA_PLATFORM=offscreen
    FONTCONFIG_FILE="$lavoro/fonts.conf")
esegui() {
    local registro=$1
    shift
    "${nudo[@]}" strace -f -qq -e trace=%file -e signal=none -o "$registro" "$@"
}
uscita=$(esegui "$lavoro/finestra.strace" "$radice/usr/bin/quorvane" --screenshot "$lavoro/installato.png") ||
    fallito "the installed quorvane --screenshot failed: $uscita"
[ "$uscita" = "screenshot: $lavoro/installato.png" ] || fallito "the installed quorvane printed: $uscita"
[ "$(identify -format '%wx%h' "$lavoro/installato.png")" = 1024x768 ] || fallito "the screenshot is not 1024 x 768"
# quorvane-calc runs the picture program that stands beside it, here in the
# unpacked root: an installation moved from its prefix still draws.
calc=(--date 2025-06-15 --time 22:30:00 --tz Europe/Rome --png "$lavoro/calc.png")
uscita=$(esegui "$lavoro/calc.strace" "$radice/usr/bin/quorvane-calc" "${calc[@]}") ||
    fallito "the unpacked quorvane-calc --tz --png failed: $uscita"
[ "$(identify -format '%wx%h' "$lavoro/calc.png")" = 1024x768 ] || fallito "quorvane-calc's picture is not 1024 x 768"
grep -q 'Europe/Rome' <<<"$uscita" || fallito "the installed quorvane-calc --tz Europe/Rome printed: $uscita"
for registro in "$lavoro"/*.strace; do
    ! grep -F -e "\"$sorgenti" -e "\"$build" "$registro" >&2 ||
        fallito "the installed program looks into the source or build folder ($(basename "$registro"))"
done
grep -qE 'open.*/fonts/truetype/liberation/LiberationSerif-Bold\.ttf", O_RDONLY' "$lavoro/finestra.strace" ||
    fallito "the installed quorvane did not open Liberation Serif Bold, the stand-in for the window's font"

# The lettering that never changes, the title and "ESCI", drawn as the build's
# own program draws it: the same fonts were found.
QT_QPA_PLATFORM=offscreen "$build/quorvane" --screenshot "$lavoro/build.png" >/dev/null
confronta=compare
[ -x /usr/bin/compare ] && confronta=/usr/bin/compare
for zona in 161x113+8+0 81x31+40+692; do
    diversi=$("$confronta" -metric AE -extract "$zona" "$lavoro/installato.png" "$lavoro/build.png" null: 2>&1) || true
    [ "$diversi" = 0 ] || fallito "the installed window's lettering at $zona differs from the build's in $diversi pixels"
done
echo "ok: $(basename "$pacchetto"), $(wc -l <<<"$trovato") files, lintian-clean, runs from a fresh root"
