#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed bash completion of quorvane-calc and quorvane, driven as bash
# drives it: the options, the views after --view (also written --view=), the
# poles after --pole, the zones after --tz, file names after --png,
# --screenshot and --config, nothing after the options whose values are typed;
# the options each program's completion offers are exactly those that its
# --help names (the window's pass-through Qt options aside, which are not
# completed); and after each of those options, its values or the options.
#   completamento.sh BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/comune.sh"
prefisso=$(installa "$1")
completamenti=$prefisso/share/bash-completion/completions

mkdir "$lavoro/cartella"
touch "$lavoro/cartella/polaris.png" "$lavoro/cartella/pianta.txt"
cd "$lavoro/cartella"

# The words bash would hand over for the command line of program $1, the last
# one being completed; prints the offers sorted, on one line. The file is the
# one bash-completion's loader reads for that program.
offerte() {
    local programma=$1
    shift
    # The city names come from the installed quorvane-calc, found as bash would.
    PATH=$prefisso/bin:$PATH bash --norc --noprofile -c '
        programma=$1; source "$2"; shift 2
        COMP_WORDS=("$programma" "$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        funzione=$(complete -p "$programma" 2>/dev/null | grep -oP "(?<=-F )\S+") || exit 3
        "$funzione"
        ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ \
        "$programma" "$completamenti/$programma" "$@"
}

# program | case | words after the program | offers expected
casi=(
    "quorvane-calc|option prefix|--l|--latitude --legal --longitude "
    "quorvane-calc|options after a value|--date 2025-06-15 --j|--json "
    "quorvane-calc|views|--view |1 2 3 "
    "quorvane-calc|poles|--pole |auto north south "
    "quorvane-calc|a pole begun after --pole=|--pole = s|south "
    "quorvane-calc|formats|--format |csv json ndjson text "
    "quorvane-calc|formats after --format=, begun|--format = n|ndjson "
    "quorvane-calc|views after --view=, split at =|--view = |1 2 3 "
    "quorvane-calc|a view begun after --view=|--view = 2|2 "
    "quorvane-calc|views after --view= as one word|--view=|--view=1 --view=2 --view=3 "
    "quorvane-calc|the machine's zone after --tz|--tz sy|system "
    "quorvane-calc|IANA zones after --tz|--tz Europe/Ro|Europe/Rome "
    "quorvane-calc|IANA zones after --tz=|--tz = America/New_Y|America/New_York "
    "quorvane-calc|files after --png|--png p|pianta.txt polaris.png "
    "quorvane-calc|the cities that begin with the word|--city Springf|Springfield\\,\\ Illinois\\,\\ United\\ States\\ of\\ America Springfield\\,\\ Massachusetts\\,\\ United\\ States\\ of\\ America Springfield\\,\\ Missouri\\,\\ United\\ States\\ of\\ America Springfield\\,\\ Ohio\\,\\ United\\ States\\ of\\ America Springfield\\,\\ Oregon\\,\\ United\\ States\\ of\\ America "
    "quorvane-calc|a city's whole name is complete|--city=Milan|--city=Milan "
    "quorvane-calc|no city, nothing offered|--city Qxzvwq|"
    "quorvane|cities in the window too|--city Sydne|Sydney\\,\\ New\\ South\\ Wales\\,\\ Australia Sydney\\,\\ Nova\\ Scotia\\,\\ Canada "
    "quorvane-calc|a date is typed|--date |"
    "quorvane-calc|a time is typed|--time 2|"
    "quorvane-calc|a series' start is typed|--from |"
    "quorvane-calc|a step is typed|--from 2025-06-15 --step |"
    "quorvane-calc|a longitude is typed|--longitude -|"
    "quorvane-calc|a zone is typed|--zone |"
    "quorvane-calc|a size is typed|--size |"
    "quorvane-calc|a latitude is typed|--apparent --latitude 4|"
    "quorvane-calc|a pressure is typed|--apparent --latitude 45 --pressure |"
    "quorvane-calc|not an option|--nessuna|"
    "quorvane-calc|the GPS options|--gp|--gps --gps-server --gps-wait "
    "quorvane-calc|a GPS server is typed|--gps --gps-server |"
    "quorvane-calc|a GPS wait is typed|--gps --gps-wait=|"
    "quorvane|option prefix|--s|--screenshot --size "
    "quorvane|options after a value|--longitude 12.5 --n|--night --no-config "
    "quorvane|views|--night --view |1 2 3 "
    "quorvane|languages|--lang |en it system "
    "quorvane|a language begun after --lang=|--lang=e|--lang=en "
    "quorvane|views after --view= as one word|--view=|--view=1 --view=2 --view=3 "
    "quorvane|poles|--night --pole |auto north south "
    "quorvane|poles after --pole= as one word|--pole=n|--pole=north "
    "quorvane|IANA zones after --tz|--tz Europe/Ro|Europe/Rome "
    "quorvane|files after --screenshot|--screenshot p|pianta.txt polaris.png "
    "quorvane|files after --config=, split at =|--config = pi|pianta.txt "
    "quorvane|a size is typed|--size |"
    "quorvane|a longitude is typed|--longitude -|"
    "quorvane|no format in the window|--f|"
    "quorvane|not an option|--nessuna|"
    "quorvane|the GPS options|--gps|--gps --gps-server --gps-wait "
    "quorvane|a GPS server is typed|--gps --gps-server |"
)
for caso in "${casi[@]}"; do
    IFS='|' read -r programma nome parole attese <<<"$caso"
    read -r -a argomenti <<<"$parole"
    [[ $parole == *' ' ]] && argomenti+=("")
    ottenute=$(offerte "$programma" "${argomenti[@]}") || fallito "$programma, $nome: the completion did not run"
    [ "$ottenute" = "$attese" ] || fallito "$programma, $nome: offered \"$ottenute\", expected \"$attese\""
done

# Every option, and only those, that --help names; of the window's, not Qt's
# own single-dash options.
for programma in quorvane-calc quorvane; do
    offerte_tutte=$(offerte "$programma" - | tr ' ' '\n' | grep . | sort)
    aiuto=$(opzioni_aiuto "$prefisso/bin/$programma" | grep -E '^(--|-h$)')
    [ "$offerte_tutte" = "$aiuto" ] ||
        fallito "the completion of $programma offers $(echo $offerte_tutte), --help names $(echo $aiuto)"
done

# After each option that --help shows with a value ("--tz NAME|system") the
# completion offers its values, files or nothing, never the options, which
# it offers after each switch: an option that takes a value and that the
# completion does not know fails here.
for programma in quorvane-calc quorvane; do
    aiuto=$("$prefisso/bin/$programma" --help)
    con_valore=$(grep -oP '^  \K--[a-z][a-z-]*(?= [^ a-z])' <<<"$aiuto" | sort -u)
    [ -n "$con_valore" ] || fallito "$programma --help shows no option with a value"
    for opzione in $(opzioni_aiuto "$prefisso/bin/$programma" | grep -E '^--'); do
        ottenute=$(offerte "$programma" "$opzione" "") || fallito "$programma $opzione: the completion did not run"
        if grep -qxF -- "$opzione" <<<"$con_valore"; then
            [[ " $ottenute" != *" -"* ]] || fallito "$programma $opzione takes a value, but the options are offered after it"
        else
            [[ " $ottenute" == *" --no-config "* ]] || fallito "$programma $opzione is a switch: offered \"$ottenute\" after it"
        fi
    done
done
echo "ok: ${#casi[@]} command lines, the options of both programs' --help, and what follows each"
