#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The runner of the checks' X servers:
#   con_xvfb_x11.sh
# Eight runners started at once get eight displays, each its own server of
# the size asked for; the command's status is the runner's; a runner
# terminated while its command runs ends the command and the server and
# leaves no lock file or socket; a server that cannot start is said so, with
# status 1, before the command runs; what a server killed outright left is
# removed by the next runner. Needs Xvfb and xwininfo (x11-utils).
set -euo pipefail
. "$(dirname "$0")/comune.sh"
con_xvfb=$(dirname "$0")/con_xvfb.sh

# Each runner writes its display, its screen's size and its server's process
# id (the lock file's), then waits a moment so that all eight run together.
for i in $(seq 8); do
    bash "$con_xvfb" 320x200 bash -c 'echo "$DISPLAY $(xwininfo -root | awk "/Width:/ {l = \$2} /Height:/ {a = \$2} END {print l \"x\" a}") $(tr -d " " <"/tmp/.X${DISPLAY#:}-lock")"; sleep 1' \
        >"$lavoro/$i" 2>&1 &
done
esiti=0
for _ in $(seq 8); do wait -n || esiti=$((esiti + 1)); done
((esiti == 0)) || fallito "$esiti of 8 runners started at once failed: $(cat "$lavoro"/[1-8])"
(($(cut -d' ' -f1 "$lavoro"/[1-8] | sort -u | wc -l) == 8)) || fallito "8 runners, displays: $(cut -d' ' -f1 "$lavoro"/[1-8] | sort | tr '\n' ' ')"
[ "$(cut -d' ' -f2 "$lavoro"/[1-8] | sort -u)" = 320x200 ] || fallito "screens: $(cut -d' ' -f2 "$lavoro"/[1-8] | sort -u | tr '\n' ' ')"
for i in $(seq 8); do
    read -r display _ server <"$lavoro/$i"
    ! kill -0 "$server" 2>/dev/null || fallito "the server of $display ($server) still runs after its runner ended"
    [ ! -e "/tmp/.X${display#:}-lock" ] || [ "$(tr -d ' ' <"/tmp/.X${display#:}-lock")" != "$server" ] ||
        fallito "the lock file of $display outlives its server"
done

esito=0
bash "$con_xvfb" 320x200 bash -c 'exit 7' || esito=$?
((esito == 7)) || fallito "a command's status 7 came back as $esito"

# Terminated while its command sleeps: the command, the server, the lock and the socket go.
bash "$con_xvfb" 320x200 bash -c 'echo "$DISPLAY $(tr -d " " <"/tmp/.X${DISPLAY#:}-lock") $$"; exec sleep 60' >"$lavoro/segnale" &
corridore=$!
for _ in $(seq 100); do
    [ -s "$lavoro/segnale" ] && break
    sleep 0.05
done
read -r display server comando <"$lavoro/segnale" || fallito "the runner to be terminated gave no display"
kill -TERM "$corridore"
esito=0
wait "$corridore" || esito=$?
((esito == 143)) || fallito "the runner terminated ended with status $esito, not 143"
! kill -0 "$comando" 2>/dev/null || fallito "the command still runs after its runner was terminated"
! kill -0 "$server" 2>/dev/null || fallito "the server of $display still runs after its runner was terminated"
# Another server may take the number at once: then the lock names that one.
if [ -e "/tmp/.X${display#:}-lock" ]; then
    [ "$(tr -d ' ' <"/tmp/.X${display#:}-lock")" != "$server" ] || fallito "the lock file of $display outlives its terminated runner"
else
    # A socket left behind answers no one; one that a new server has bound
    # before writing its lock answers once that server is up.
    if [ -e "/tmp/.X11-unix/X${display#:}" ]; then
        for _ in $(seq 40); do
            xwininfo -root -display "$display" >/dev/null 2>&1 && break
            sleep 0.05
        done
        xwininfo -root -display "$display" >/dev/null 2>&1 ||
            fallito "the socket of $display outlives its terminated runner"
    fi
fi

esito=0
bash "$con_xvfb" 0x0 touch "$lavoro/eseguito" 2>"$lavoro/errore" || esito=$?
((esito == 1)) || fallito "a server that cannot start gave status $esito, not 1"
grep -q "^Xvfb ended before it gave a display number (screen 0x0)" "$lavoro/errore" ||
    fallito "a server that cannot start said: $(cat "$lavoro/errore")"
[ ! -e "$lavoro/eseguito" ] || fallito "the command ran without its server"

# What a server killed outright leaves (a test's time limit kills the whole
# tree at once), at a number no server uses: the next runner removes it.
sh -c 'exit 0' &
morto=$!
wait "$morto"
numero=$((5000 + $$ % 1000))
[ ! -e "/tmp/.X$numero-lock" ] && [ ! -e "/tmp/.X11-unix/X$numero" ] || fallito "display :$numero is in use"
printf '%10d\n' "$morto" >"/tmp/.X$numero-lock"
touch "/tmp/.X11-unix/X$numero"
bash "$con_xvfb" 320x200 true
[ ! -e "/tmp/.X$numero-lock" ] && [ ! -e "/tmp/.X11-unix/X$numero" ] ||
    { rm -f "/tmp/.X$numero-lock" "/tmp/.X11-unix/X$numero"; fallito "the lock file and socket of a dead server outlive the next runner"; }

echo "ok (con_xvfb): 8 displays at once, the status passed on, all gone after a signal, a failed start told, the lock of a dead server removed"
