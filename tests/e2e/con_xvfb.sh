#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on an X server of its own, with a screen of the size given:
#   con_xvfb.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
# The server (see xvfb.sh) is started first, DISPLAY names it for the command,
# and it is ended by its process id however the command ends: with its
# status, by a failure, or when this runner is interrupted or terminated
# (then the command is terminated first). Exits with the command's status,
# or 1 if the server does not start.
set -uo pipefail

(( $# >= 2 )) || { echo "usage: con_xvfb.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]" >&2; exit 2; }
dimensione=$1
shift

. "$(dirname "$0")/xvfb.sh"

cartella=$(mktemp -d)
xvfb_log=$cartella/xvfb.log
comando=
fine() {
    if [ -n "$comando" ] && kill -0 "$comando" 2>/dev/null; then
        kill "$comando" 2>/dev/null || true
        wait "$comando" 2>/dev/null || true
    fi
    ferma_xvfb
    rm -rf "$cartella"
}
trap fine EXIT
# A signal ends the runner through its exit, and so through fine.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

avvia_xvfb "$dimensione" || exit 1
# In the background, so that a signal to the runner is handled at once rather
# than after the command has ended.
"$@" &
comando=$!
wait "$comando"
esito=$?
comando=
exit "$esito"
