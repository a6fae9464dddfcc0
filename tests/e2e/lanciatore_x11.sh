#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window as the desktop menu starts it, anywhere on Earth. Run under
#   con_xvfb.sh 1024x768 lanciatore_x11.sh QUORVANE QUORVANE_CALC DESKTOP_FILE
# Runs the Exec lines of the built desktop entry, with the build's program in
# place of the installed one, no preferences file and the clock at 21:30 local
# time on 2025-07-15 held by faketime, under the TZ and LANG of each city: the
# star of the hemisphere stands, the centre of its disk within 0.2' on the
# reticle, where quorvane-calc puts the apparent place (the observed one with
# --city, which gives the latitude) for the same zone, pole and city, mirrored
# in the south; and the window speaks the language the locale asks for when it
# has it, else Italian (its "ESCI" or "QUIT" button as the window with --lang
# it or en draws it).
# Needs faketime, xdotool, x11-utils and ImageMagick's import and convert.
set -euo pipefail

quorvane=$1
calc=$2
desktop=$3

. "$(dirname "$0")/comune.sh"

command -v faketime >/dev/null || fallito "faketime is not installed: tools/dipendenze.sh installs it"

attendi_server

mapfile -t righe < <(grep '^Exec=' "$desktop")
(( ${#righe[@]} == 2 )) || fallito "the launcher has ${#righe[@]} Exec lines, not the window's and the night's"
[ "${righe[0]}" = "Exec=quorvane --tz system --pole auto --lang system --apparent" ] ||
    fallito "the launcher's main line is ${righe[0]}"
[ "${righe[1]}" = "${righe[0]} --night" ] || fallito "the night action's line is ${righe[1]}"

# "ESCI" (Command3: left 600, top 10380, 1215 x 465 twips), in pixels.
pulsante=$((1215 / 15))x$((465 / 15))+$((600 / 15))+$((10380 / 15))

# Starts the window with the words $2... under the environment assignments
# of $1, waits for it, and sets schermata to a picture of the screen once the
# star of colour colore_stella stands at stella_x, stella_y (when set); then
# ends it with a click on ESCI.
finestra_con() {
    local ambiente=$1
    shift
    # The pointer off the buttons, which light up under it.
    xdotool mousemove 1 1
    (
        unset LC_ALL LC_MESSAGES LANGUAGE
        # shellcheck disable=SC2086
        export XDG_CONFIG_HOME="$lavoro/nessuna" $ambiente
        con_orologio "2025-07-15 21:30:00" "$quorvane" "$@"
    ) &
    pid=$!
    attendi_finestra "window named Form1" --name '^Form1$'
    schermata="$lavoro/schermo.png"
    for _ in $(seq 50); do
        import -window root "$schermata"
        [ -z "${stella_x:-}" ] && { sleep 0.3; import -window root "$schermata"; break; }
        [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "$colore_stella" ] && break
        sleep 0.1
    done
    xdotool mousemove $(((600 + 1215 / 2) / 15)) $(((10380 + 465 / 2) / 15)) click 1
    attendi_fine "the program still runs after a click on ESCI"
}

# The button as each language draws it, in Rome.
stella_x=
for lingua in it en; do
    finestra_con "TZ=Europe/Rome" --lang "$lingua" --tz system
    "$convert" "$schermata" -crop "$pulsante" +repage "$lavoro/pulsante_$lingua.png"
done
[ "$(compare -metric AE "$lavoro/pulsante_it.png" "$lavoro/pulsante_en.png" null: 2>&1 || true)" != 0 ] ||
    fallito "the Italian and the English buttons look alike"

# Sets angolo and distanza_polo from the last hour angle and pole distance of
# quorvane-calc's output for the words given (the apparent place's, or the
# observed one's), and stella_x and stella_y from them, mirrored about the
# centre for the south.
stella_da_calc() {
    local polo=$1 json
    shift
    json=$("$calc" --no-config --date 2025-07-15 --time 21:30:00 --apparent "$@" --json)
    angolo=$(sed -n 's/^        "hour_angle_deg": *\([-+0-9.eE]*\).*/\1/p' <<<"$json" | tail -n 1)
    distanza_polo=$(sed -n 's/^        "pole_distance_deg": *\([-+0-9.eE]*\).*/\1/p' <<<"$json" | tail -n 1)
    [ -n "$angolo" ] && [ -n "$distanza_polo" ] ||
        fallito "quorvane-calc $* gave no apparent hour_angle_deg and pole_distance_deg"
    stella_sullo_schermo "$schermo_l" "$schermo_a"
    [ "$polo" = south ] && stella_x=$((schermo_l - stella_x))
    return 0
}

# Fails unless the centre of the star's disk, the pixels of colour $2 (its
# centroid), stands within 0.2' on the reticle of quorvane-calc's place (angolo,
# distanza_polo) on the pole $3's reticle; prints the distance for $1. The
# star's circle has a radius of 0.85 x 0.99 x 384 = 323 pixels: a pixel along
# it is 0.118' of Polaris's 38' and 0.214' of sigma Octantis's 69', and the
# centroid of the disk, some 180 pixels drawn as chords each at its own
# sub-pixel place, follows the star to a tenth of a pixel.
sul_reticolo() {
    centro_della_stella "$schermata" "$2"
    distanza_sul_reticolo "$schermo_l" "$schermo_a" "$3" "$distanza_polo"
    echo "$1: the star's centre at $centro_x,$centro_y, $distanza' on the reticle from quorvane-calc's place"
    awk -v d="$distanza" 'BEGIN {exit !(d <= 0.2)}' ||
        fallito "the star's centre at $centro_x,$centro_y is $distanza' on the reticle from quorvane-calc's place (hour angle $angolo, pole distance $distanza_polo), more than 0.2'"
}

# city | TZ | LANG | the language shown | pole | quorvane-calc's words | words after the Exec line
casi=(
    "Rome|Europe/Rome|it_IT.UTF-8|it|north|--tz Europe/Rome|"
    "Milan|Europe/Rome|it_IT.UTF-8|it|north|--city Milan|--city Milan"
    "Sydney|Australia/Sydney|en_AU.UTF-8|en|south|--tz Australia/Sydney --pole south|"
    "Kiritimati|Pacific/Kiritimati|en_US.UTF-8|en|north|--tz Pacific/Kiritimati|"
    "New York|America/New_York|en_US.UTF-8|en|north|--tz America/New_York|"
    "Ushuaia, in Spanish, which the window has not|America/Argentina/Ushuaia|es_AR.UTF-8|it|south|--tz America/Argentina/Ushuaia --pole south|"
)
for caso in "${casi[@]}"; do
    IFS='|' read -r citta tz lang lingua polo parole_calc in_piu <<<"$caso"
    prova="launcher, $citta"
    read -r -a exec <<<"${righe[0]#Exec=}"
    read -r -a altre <<<"$in_piu"
    [ "${exec[0]}" = quorvane ] || fallito "the launcher starts ${exec[0]}, not quorvane"
    # shellcheck disable=SC2086
    stella_da_calc "$polo" $parole_calc
    colore_stella="255,255,0"
    finestra_con "TZ=$tz LANG=$lang" "${exec[@]:1}" "${altre[@]}"
    [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "$colore_stella" ] ||
        fallito "no star ($colore_stella) at $stella_x,$stella_y (angolo_orario $angolo): $(colore "$schermata" "$stella_x" "$stella_y")"
    disco_della_stella "$schermata" "#FFFF00" "star's pixels"
    sul_reticolo "$citta" "#FFFF00" "$polo"
    "$convert" "$schermata" -crop "$pulsante" +repage "$lavoro/pulsante.png"
    [ "$(compare -metric AE "$lavoro/pulsante.png" "$lavoro/pulsante_$lingua.png" null: 2>&1 || true)" = 0 ] ||
        fallito "the window does not speak $lingua under LANG=$lang: $(compare -metric AE "$lavoro/pulsante.png" "$lavoro/pulsante_$lingua.png" null: 2>&1) pixels differ"
done

# The night action, in Sydney: the same star, in red.
notte=(Australia/Sydney en_AU.UTF-8 south)
prova="launcher, night in ${notte[0]}"
read -r -a exec <<<"${righe[1]#Exec=}"
stella_da_calc "${notte[2]}" --tz "${notte[0]}" --pole "${notte[2]}"
colore_stella="153,0,0"
finestra_con "TZ=${notte[0]} LANG=${notte[1]}" "${exec[@]:1}"
[ "$(colore "$schermata" "$stella_x" "$stella_y")" = "$colore_stella" ] ||
    fallito "no red star at $stella_x,$stella_y (angolo_orario $angolo)"
disco_della_stella "$schermata" "#990000" "star's pixels"
sul_reticolo "night in ${notte[0]}" "#990000" "${notte[2]}"

echo "ok (launcher): both Exec lines, ${#casi[@]} cities, the star of each hemisphere within 0.2' of its place, in the locale's language"
