#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed bash completion of quorvane-calc, driven as bash drives it:
# the options, the views after --view (also written --view=), the poles
# after --pole, the zones after --tz, file names after --png, nothing after the options whose values are
# typed; and the options it offers are exactly those that quorvane-calc
# --help names.
#   completamento.sh BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/comune.sh"
prefisso=$(installa "$1")
completamento=$prefisso/share/bash-completion/completions/quorvane-calc

mkdir "$lavoro/cartella"
touch "$lavoro/cartella/polaris.png" "$lavoro/cartella/pianta.txt"
cd "$lavoro/cartella"

# The words bash would hand over for the command line, the last one being
# completed; prints the offers sorted, on one line.
offerte() {
    bash --norc --noprofile -c '
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        complete -p quorvane-calc >/dev/null || exit 3
        _quorvane_calc
        ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$completamento" quorvane-calc "$@"
}

# case | words after the program | offers expected
casi=(
    "option prefix|--l|--latitude --legal --longitude "
    "options after a value|--date 2025-06-15 --j|--json "
    "views|--view |1 2 3 "
    "poles|--pole |north south "
    "a pole begun after --pole=|--pole = s|south "
    "formats|--format |csv json ndjson text "
    "formats after --format=, begun|--format = n|ndjson "
    "views after --view=, split at =|--view = |1 2 3 "
    "a view begun after --view=|--view = 2|2 "
    "views after --view= as one word|--view=|--view=1 --view=2 --view=3 "
    "the machine's zone after --tz|--tz sy|system "
    "IANA zones after --tz|--tz Europe/Ro|Europe/Rome "
    "IANA zones after --tz=|--tz = America/New_Y|America/New_York "
    "files after --png|--png p|pianta.txt polaris.png "
    "a date is typed|--date |"
    "a time is typed|--time 2|"
    "a series' start is typed|--from |"
    "a step is typed|--from 2025-06-15 --step |"
    "a longitude is typed|--longitude -|"
    "a zone is typed|--zone |"
    "a size is typed|--size |"
    "a latitude is typed|--apparent --latitude 4|"
    "a pressure is typed|--apparent --latitude 45 --pressure |"
    "not an option|--nessuna|"
)
for caso in "${casi[@]}"; do
    IFS='|' read -r nome parole attese <<<"$caso"
    read -r -a argomenti <<<"$parole"
    [[ $parole == *' ' ]] && argomenti+=("")
    ottenute=$(offerte "${argomenti[@]}") || fallito "$nome: the completion did not run"
    [ "$ottenute" = "$attese" ] || fallito "$nome: offered \"$ottenute\", expected \"$attese\""
done

# Every option, and only those, that --help names.
offerte_tutte=$(offerte - | tr ' ' '\n' | grep . | sort)
aiuto=$(opzioni_aiuto "$prefisso/bin/quorvane-calc")
[ "$offerte_tutte" = "$aiuto" ] ||
    fallito "the completion offers $(echo $offerte_tutte), --help names $(echo $aiuto)"
echo "ok: ${#casi[@]} command lines, and the options of --help"
