#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# No domain that the project does not own is named anywhere in the source tree
# (the build folders and git's own files aside): no home page, address or
# picture URL is made up (see domini_estranei in comune.sh). The package's
# files are checked the same way by pacchetto.sh.
#   domini.sh SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/comune.sh"
sorgenti=$(realpath "$1")

# The check finds what it must: a made-up home page, address and bare name
# (put together at run time, so that this file names none of them).
mkdir "$lavoro/prova"
o=org n=net i=io at=@ via=://
printf '%s\n' "<url>https${via}quorvane.$o/</url>" "Maintainer: A <a${at}mail.quorvane.$n>" "see www.quorvane.$i" \
    'xmlns="http://www.w3.org/2000/svg" <nobody@quorvane.invalid> https://example.org/x' >"$lavoro/prova/inventato"
trovati=$(domini_estranei "$lavoro/prova" | cut -f 1 | sort | tr '\n' ' ')
[ "$trovati" = "mail.quorvane.$n quorvane.$o www.quorvane.$i " ] ||
    fallito "the check of domains finds \"$trovati\" in a file with three made-up ones"

mapfile -t voci < <(find "$sorgenti" -mindepth 1 -maxdepth 1 ! -name build ! -name .git ! -name 'build-*')
estranei=$(domini_estranei "${voci[@]}")
[ -z "$estranei" ] || fallito "the tree names domains that the project does not own:
$estranei"
echo "ok: the tree names no domain that the project does not own"
