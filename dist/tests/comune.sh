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
