# SPDX-License-Identifier: MIT
# An X server of one's own, for the checks of the real program and the
# benchmarks. Sourced; defines avvia_xvfb and ferma_xvfb.
#
# Xvfb chooses a free display by itself and writes its number on a pipe
# (-displayfd): it takes the first number whose socket it can bind, which only
# one server can do, so servers started at the same moment never share a
# display, as they can when a wrapper first looks for a free lock file and
# then starts the server on its number. Such a server (xvfb-run -a's) finds
# the number taken only by its lock file, which Xvfb does not write when it
# chooses: the lock is written here, in Xvfb's own form. -noreset: a server resets when its last client leaves and
# refuses connections while it does, so a program could not connect right
# after a script's own look at the screen on a loaded machine.

# Starts Xvfb with one screen of size $1 (WIDTHxHEIGHT), through the words
# after it when there are any (such as "taskset -c 3"), its output in the file
# xvfb_log (/dev/null unless set); waits up to 10 s for its display number,
# sets server to its process id and exports DISPLAY. Returns 1, with a line
# and the end of the server's output on stderr, if it does not start in that
# time.
avvia_xvfb() {
    local dimensione=$1 fd numero= parte
    shift
    senza_server_morti
    # Both ends of one pipe on one descriptor: Xvfb writes the number, the shell reads it.
    exec {fd}<> <(:)
    "$@" Xvfb -displayfd "$fd" -screen 0 "${dimensione}x24" -nolisten tcp -noreset >"${xvfb_log:-/dev/null}" 2>&1 &
    server=$!
    # A read that times out keeps what it has read of the line: the number
    # can arrive across two reads.
    for _ in $(seq 100); do
        if read -r -t 0.1 parte <&"$fd"; then
            numero+=$parte
            break
        fi
        numero+=$parte
        kill -0 "$server" 2>/dev/null || { numero=; break; }
    done
    exec {fd}<&-
    [[ $numero =~ ^[0-9]+$ ]] || numero=
    if [ -z "$numero" ]; then
        if kill -0 "$server" 2>/dev/null; then
            echo "Xvfb gave no display number within 10 s (screen ${dimensione})" >&2
        else
            echo "Xvfb ended before it gave a display number (screen ${dimensione})" >&2
        fi
        [ -s "${xvfb_log:-}" ] && tail -n 5 "$xvfb_log" >&2
        ferma_xvfb
        return 1
    fi
    xvfb_numero=$numero
    # Written only where no file stands (noclobber), to be removed by ferma_xvfb.
    (set -C && printf '%10d\n' "$server" >"/tmp/.X$numero-lock") 2>/dev/null || true
    export DISPLAY=:$numero
}

# Ends the server that avvia_xvfb started, by its process id (killed if it
# has not gone within 2 s), and waits for it; then removes the lock file
# avvia_xvfb wrote, and the socket that a server killed or crashed leaves.
ferma_xvfb() {
    [ -n "${server:-}" ] || return 0
    kill "$server" 2>/dev/null || true
    for _ in $(seq 40); do
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    if [ -n "${xvfb_numero:-}" ] && [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$xvfb_numero-lock")" = "$server" ]; then
        rm -f "/tmp/.X$xvfb_numero-lock" "/tmp/.X11-unix/X$xvfb_numero"
    fi
    server=
    xvfb_numero=
}

# A server killed outright (as a test's time limit kills it) leaves its lock
# file and socket behind. Those whose server no longer runs are removed, as
# the X server itself removes a stale lock of the display it is given; not a
# lock still being written, which holds no number yet.
senza_server_morti() {
    local lock id
    for lock in /tmp/.X*-lock; do
        id=$(tr -d ' \n' 2>/dev/null <"$lock") || continue
        [[ $id =~ ^[0-9]+$ ]] && [ ! -d "/proc/$id" ] || continue
        lock=${lock#/tmp/.X}
        rm -f "/tmp/.X$lock" "/tmp/.X11-unix/X${lock%-lock}"
    done
}
