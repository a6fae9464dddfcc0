# SPDX-License-Identifier: MIT
# Shared by the installation checks: what the checks of the real program share
# (a scratch folder removed at the end, a failure that names its check, the
# waits on an X server), and an installation of the build into that folder.

. "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/comune.sh"

# Installs the build folder $1 under $lavoro/radice with the prefix /usr, as a
# package would; prints the prefix's path.
installa() {
    DESTDIR=$lavoro/radice cmake --install "$1" --prefix /usr >/dev/null ||
        fallito "cmake --install of $1 failed"
    echo "$lavoro/radice/usr"
}

# The value of KEY in the main group of a desktop file.
chiave_desktop() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1"
}

# The options that a program's --help names: "--name" words and "-x" letters
# after a blank, "[", "(", "," or "|"; not the hyphens inside words, nor a
# "--name=value" pattern, nor a value such as the "-x.png" of "--png=-x.png".
opzioni_aiuto() {
    "$1" --help | grep -oP '(?<![^\s\[(,|])--?[a-zA-Z][\w-]*+(?![=.])' | sort -u
}

# Every domain that the files or folders named ($@) name, one "domain<TAB>file"
# a line: the hosts of web addresses, the domains of e-mail addresses and
# bare names such as "www.example.org", in text files, and in the programs'
# strings the first two. Those that a file cites for what they are (the Debian
# copyright format, the SVG namespace), those reserved to name nothing (RFC
# 2606, RFC 6761) and those in $QUORVANE_DOMINI_AMMESSI (the packager's own)
# are left out: what remains the project does not own.
domini_estranei() {
    local url='[a-zA-Z][a-zA-Z0-9+.-]*://\K[A-Za-z0-9][A-Za-z0-9.-]*'
    local posta='[\w.+-]+@\K[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+'
    local nudo='\b([a-z0-9-]+\.)+(org|com|net|io|dev|info|eu|it|de|uk|app)\b'
    local ammessi='^(www\.debian\.org|www\.w3\.org|localhost|(.*\.)?example(\.(org|com|net))?|.*\.(invalid|test))$'
    local file
    find "$@" -type f -print0 | while IFS= read -r -d '' file; do
        if grep -Iq . "$file" 2>/dev/null || [ ! -s "$file" ]; then
            grep -ohP "$url|$posta|$nudo" "$file" || true
        elif [ "$(head -c 4 "$file")" = $'\x7fELF' ]; then
            strings -a -n 6 "$file" | grep -ohP "$url|$posta" || true
        fi | sort -u | while read -r dominio; do
            grep -qiE "$ammessi" <<<"$dominio" && continue
            grep -qixF -- "$dominio" <<<"$(tr ' ' '\n' <<<"${QUORVANE_DOMINI_AMMESSI:-}")" && continue
            printf '%s\t%s\n' "$dominio" "$file"
        done
    done
}
