#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# "cmake --install" into a scratch root, read as a desktop reads it: exactly
# the listed files with their modes; the launcher and the software-centre
# entry valid and agreeing with each other, with the icon and with the
# programs; and the installed programs running from there.
#   installazione.sh BUILD_DIR APP_ID VERSION LIBDIR
set -euo pipefail
. "$(dirname "$0")/comune.sh"
build=$1
id=$2
versione=$3
libdir=$4
prefisso=$(installa "$build")

atteso=$(grep -v '^#' "$(dirname "$0")/file_installati.txt" | sed "s|@ID@|$id|g; s|@LIBDIR@|$libdir|g" | sort -k2)
trovato=$(cd "$prefisso" && find . ! -type d -printf '%m %P\n' | sort -k2)
diff <(echo "$atteso") <(echo "$trovato") >&2 ||
    fallito "the installed files differ from the list (< expected, > installed)"

desktop=$prefisso/share/applications/$id.desktop
metainfo=$prefisso/share/metainfo/$id.metainfo.xml

# Errors and warnings fail; a hint is shown and tolerated.
esito=$(desktop-file-validate "$desktop" 2>&1) || fallito "desktop-file-validate: $esito"
! grep -E 'error|warning' <<<"$esito" || fallito "desktop-file-validate: $esito"
[ -z "$esito" ] || echo "$esito"
# --strict: warnings and informational notes fail too, only pedantic hints pass.
appstreamcli validate --no-net --strict --explain "$metainfo" >&2 ||
    fallito "appstreamcli validate rejects $metainfo"
appstreamcli validate-tree --no-net --strict "$lavoro/radice" >&2 ||
    fallito "appstreamcli validate-tree rejects the installed tree"

# The metainfo names the launcher by the same id, and its newest release is
# this version.
valore_xml() { sed -n "s|.*<$2[^>]*>\(.*\)</$2>.*|\1|p" "$1" | head -n 1; }
[ "$(valore_xml "$metainfo" id)" = "$id" ] || fallito "the metainfo id is not $id"
[ "$(valore_xml "$metainfo" launchable)" = "$id.desktop" ] ||
    fallito "the metainfo's launchable is not $id.desktop"
ultima=$(grep -m 1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$ultima" = "$versione" ] || fallito "the newest release in the metainfo is $ultima, not $versione"
for programma in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
    [ -x "$prefisso/bin/$programma" ] || fallito "the metainfo provides $programma, which is not installed"
done

# The icon: one name for every size, each picture as large as its folder says,
# and the same name as the window's WM_CLASS, which the launcher declares.
icona=$(chiave_desktop "$desktop" Icon)
[ -n "$icona" ] || fallito "the launcher names no icon"
[ "$(chiave_desktop "$desktop" StartupWMClass)" = "$icona" ] ||
    fallito "the launcher's StartupWMClass is not the icon's name $icona"
[ -f "$prefisso/share/icons/hicolor/scalable/apps/$icona.svg" ] || fallito "no scalable icon $icona.svg"
n_png=0
for png in "$prefisso"/share/icons/hicolor/*x*/apps/*.png; do
    cartella=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(basename "$png")" = "$icona.png" ] || fallito "$png is not named $icona.png"
    dimensioni=$(identify -format '%wx%h' "$png")
    [ "$dimensioni" = "$cartella" ] || fallito "$png is $dimensioni, in the folder $cartella"
    n_png=$((n_png + 1))
done
[ "$n_png" -ge 8 ] || fallito "only $n_png PNG sizes of the icon"

# Each command that the launcher starts is an installed program, each option
# in it is one that the program names in its --help, and the program takes
# the whole line (its values too).
while read -r riga; do
    read -r -a parole <<<"${riga#Exec=}"
    [ -x "$prefisso/bin/${parole[0]}" ] || fallito "the launcher starts ${parole[0]}, which is not installed"
    for parola in "${parole[@]:1}"; do
        [[ $parola == -* ]] || continue
        opzioni_aiuto "$prefisso/bin/${parole[0]}" | grep -qxF -- "$parola" ||
            fallito "the launcher's \"$riga\": ${parole[0]} --help names no $parola"
    done
    XDG_CONFIG_HOME=$lavoro/vuota "$prefisso/bin/${parole[0]}" "${parole[@]:1}" --screenshot "$lavoro/avvio.png" \
        >/dev/null || fallito "the launcher's \"$riga\" does not start"
done < <(grep '^Exec=' "$desktop")

# From the menu the zone and legal time are the system's, and the launcher
# offers night vision.
menu='quorvane --tz system --pole auto --lang system --apparent'
grep -qxF "Exec=$menu" "$desktop" || fallito "the launcher does not start $menu"
grep -qx 'Actions=night-vision;' "$desktop" && grep -qxF "Exec=$menu --night" "$desktop" ||
    fallito "the launcher has no night-vision action starting $menu --night"
[ "$(sed -n '/^\[Desktop Action night-vision\]/,/^\[/{s/^Name=//p}' "$desktop")" = "Night vision" ] ||
    fallito "the night-vision action is not named \"Night vision\""
# In Italian too: the launcher's name, comment and action, the entry's summary and description.
for chiave in Name GenericName Comment Keywords; do
    grep -q "^$chiave\[it\]=." "$desktop" || fallito "the launcher has no $chiave[it]"
done
[ "$(sed -n '/^\[Desktop Action night-vision\]/,/^\[/{s/^Name\[it\]=//p}' "$desktop")" = "Visione notturna" ] ||
    fallito "the night-vision action has no Italian name"
for elemento in summary p developer_name; do
    grep -q "<$elemento xml:lang=\"it\">" "$metainfo" || fallito "the metainfo has no Italian <$elemento>"
done

# The installed programs run from the prefix and say this version.
export QT_QPA_PLATFORM=offscreen
for programma in quorvane quorvane-calc; do
    detto=$("$prefisso/bin/$programma" --version | head -n 1) || fallito "the installed $programma --version fails"
    [ "$detto" = "$programma (Quorvane) $versione" ] ||
        fallito "the installed $programma --version begins \"$detto\", not \"$programma (Quorvane) $versione\""
done
grep -q -- --screenshot <<<"$("$prefisso/bin/quorvane" --help)" || fallito "the installed quorvane --help fails"
uscita=$("$prefisso/bin/quorvane-calc" --date 2025-06-15 --time 22:30:00 --json) ||
    fallito "the installed quorvane-calc fails"
grep -q '"ra_deg"' <<<"$uscita" || fallito "the installed quorvane-calc printed: $uscita"
# quorvane-calc --png runs the picture program of its own installation: from
# this one, from one made under another prefix, and from that one moved
# elsewhere as a whole; each draws the build's own picture.
png_di() {
    "$1/bin/quorvane-calc" --no-config --date 2025-06-15 --time 22:30:00 --zone 0 --png "$2" >/dev/null ||
        fallito "quorvane-calc --png of $1 failed"
}
# ImageMagick's, not a stand-in ahead of it on the PATH.
convert=convert
[ -x /usr/bin/convert ] && convert=/usr/bin/convert
png_di "$build" "$lavoro/build.png"
cmake --install "$build" --prefix "$lavoro/altrove" >/dev/null || fallito "cmake --install --prefix $lavoro/altrove failed"
mv "$lavoro/altrove" "$lavoro/spostato"
for installato in "$prefisso" "$lavoro/spostato"; do
    png_di "$installato" "$lavoro/installato.png"
    # The pixels: the text chunks name the second each picture was made.
    cmp -s <("$convert" "$lavoro/build.png" rgba:-) <("$convert" "$lavoro/installato.png" rgba:-) ||
        fallito "the picture of $installato is not the build's"
done
echo "ok: $(wc -l <<<"$trovato") files, launcher, metainfo and icon agree; --png from every prefix"
