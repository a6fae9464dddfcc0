# SPDX-License-Identifier: MIT
# Shared by the checks of the real program: ImageMagick's convert, a scratch
# folder and the program's process, both gone at the end, a failure that names
# its check, the waits for the X server, the window and the program's end, and
# where the star must stand. Sourced by scripts under `set -euo pipefail`; each
# starts the program itself and keeps its process id in $pid.

# Some machines put a stand-in "convert" ahead of ImageMagick's on the PATH.
convert=convert
[ -x /usr/bin/convert ] && convert=/usr/bin/convert

lavoro=$(mktemp -d)
# What the tools put in the temporary folder (gpsfake's socket, lintian's
# caches) goes with the scratch folder, also when they are killed.
export TMPDIR=$lavoro
pid=
fine() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$lavoro"
    senza_orologi_morti
}

# libfaketime names a semaphore and a shared memory segment after the process
# that loads it, and removes them only when that process exits normally: a
# program these scripts end with a signal leaves them behind, and a later
# program given the same id (process ids wrap at 32768 here) then cannot
# start its clock. Those of processes no longer running are removed.
senza_orologi_morti() {
    local f id
    for f in /dev/shm/faketime_shm_* /dev/shm/sem.faketime_sem_*; do
        [ -e "$f" ] || continue
        id=${f##*_}
        kill -0 "$id" 2>/dev/null || rm -f "$f"
    done
}
trap fine EXIT

# Runs the program (with its arguments) with its clock starting at ISTANTE
# ('2025-07-15 21:30:00') and running on, through libfaketime preloaded into
# the program itself. Not through the faketime wrapper: its named semaphore
# outlives a wrapper that is killed, and a later wrapper given the same
# process id then fails; and the wrapper would stand between $pid and the
# program. A sanitizer build's runtime is loaded ahead of libfaketime, its
# allocator told never to hand memory back to the system: to time that, the
# allocator reads the monotonic clock while it holds a lock, libfaketime's
# first reading parses the start time with mktime, mktime reads the zone's
# file into memory from that same allocator, and the program would wait on
# itself before main (seen with TZ=Australia/Sydney).
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
con_orologio() {
    local istante=$1 programma=$2 asan opzioni=${ASAN_OPTIONS:-}
    shift
    [ -n "$libfaketime" ] || fallito "libfaketime is not installed: tools/dipendenze.sh installs faketime"
    asan=$(ldd "$programma" 2>/dev/null | awk '/libasan/ {print $3}')
    [ -n "$asan" ] && opzioni+="${opzioni:+:}allocator_release_to_os_interval_ms=-1"
    ASAN_OPTIONS=$opzioni FAKETIME="@$istante" FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="${asan:+$asan:}$libfaketime" "$@"
}

# The name a failure is told by: the script's own, unless it sets another.
prova=$(basename "$0" .sh)
fallito() {
    echo "FAIL ($prova): $*" >&2
    exit 1
}

# The colour of one pixel of a picture, as "r,g,b".
colore() {
    "$convert" "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

# Waits until the X server on $DISPLAY answers (started without -noreset, it
# also refuses connections for a moment each time its last client leaves);
# sets schermo_l and schermo_a to the screen's size.
attendi_server() {
    for _ in $(seq 100); do
        xwininfo -root >/dev/null 2>&1 && break
        sleep 0.05
    done
    xwininfo -root >/dev/null 2>&1 || fallito "the X server on $DISPLAY does not answer"
    read -r schermo_l schermo_a < <(xwininfo -root | awk '/Width:/ {l = $2} /Height:/ {a = $2} END {print l, a}')
}

# Waits, while the program runs, for a visible window that `xdotool search`
# finds with the arguments after the first, and sets finestra to it. The first
# says which window it is, for the failure.
attendi_finestra() {
    local cercata=$1
    shift
    finestra=
    for _ in $(seq 200); do
        finestra=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) || true
        [ -n "$finestra" ] && break
        kill -0 "$pid" 2>/dev/null || fallito "the program ended before its window opened"
        sleep 0.05
    done
    [ -n "$finestra" ] || fallito "no $cercata appeared"
}

# Sets x, y, l and a to the place and size of the window $finestra, and fails
# unless it covers the screen by itself.
copre_lo_schermo() {
    read -r x y l a < <(xwininfo -id "$finestra" |
        awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
             /Width:/ {l = $2} /Height:/ {a = $2} END {print x, y, l, a}')
    [ "$x $y $l $a" = "0 0 $schermo_l $schermo_a" ] ||
        fallito "window at $x,$y size ${l}x$a, screen ${schermo_l}x$schermo_a"
}

# Sets angolo to the hour angle that quorvane-calc ($calc) gives for its
# arguments.
angolo_di_calc() {
    angolo=$("$calc" "$@" --json | sed -n 's/^    "hour_angle_deg": *\([-+0-9.eE]*\).*/\1/p')
    [ -n "$angolo" ] || fallito "quorvane-calc gave no hour_angle_deg"
}

# Sets stella_x and stella_y to where the star of hour angle $angolo stands on
# a window of $1 x $2 pixels that shows the design unscaled: the upright view,
# on the ring at 0.85 R.
stella_sullo_schermo() {
    read -r stella_x stella_y < <(awk -v h="$angolo" -v l="$1" -v a="$2" 'BEGIN {
        rad = atan2(0, -1) / 180; cx = l * 15 / 2; cy = a * 15 / 2; r = 0.99 * a * 15 / 2
        printf "%d %d\n", (cx - 0.85 * r * sin(h * rad)) / 15, (cy - 0.85 * r * cos(h * rad)) / 15 }')
}

# Fails unless the pixels of colour $2 in the picture $1 make one disk, the
# star's: their box at most 20 pixels a side, centred on stella_x, stella_y.
# $3 names those pixels in the failure.
disco_della_stella() {
    local gl ga gx gy
    read -r gl ga gx gy < <("$convert" "$1" -fill black +opaque "$2" -format '%@\n' info: | tr 'x+' '  ')
    (( gl <= 20 && ga <= 20 && (gx + gl / 2 - stella_x) ** 2 + (gy + ga / 2 - stella_y) ** 2 <= 4 )) ||
        fallito "the $3 span ${gl}x$ga at $gx,$gy; the star belongs at $stella_x,$stella_y"
}

# Sets centro_x and centro_y to the centroid of the pixels of colour $2 in the
# picture $1 (those of the star's disk, which disco_della_stella has found to
# be one), each pixel counted at its centre: sub-pixel, in the coordinates of
# stella_sullo_schermo.
centro_della_stella() {
    local gl ga gx gy
    read -r gl ga gx gy < <("$convert" "$1" -fill black +opaque "$2" -format '%@\n' info: | tr 'x+' '  ')
    read -r centro_x centro_y < <("$convert" "$1" -crop "${gl}x${ga}+${gx}+${gy}" +repage -fill black +opaque "$2" txt:- |
        awk -v gx="$gx" -v gy="$gy" -F '[,: ]+' 'NR > 1 && !/#000000/ {x += $1; y += $2; n++}
            END {if (n) printf "%.3f %.3f\n", gx + x / n + 0.5, gy + y / n + 0.5}')
    [ -n "${centro_y:-}" ] || fallito "no pixel of colour $2 in $1"
}

# Sets distanza to the distance on the reticle, in arcminutes, between the
# star at centro_x, centro_y on a window of $1 x $2 pixels (as
# stella_sullo_schermo has it, the south mirrored when $3 is south) and the
# star of hour angle $angolo at the pole distance $4 degrees: the chord
# 2 p sin(|dH| / 2) between their hour angles on the circle of radius p.
# The distance from the centre counts for nothing: the ring is drawn at one
# radius whatever the pole distance.
distanza_sul_reticolo() {
    distanza=$(awk -v x="$centro_x" -v y="$centro_y" -v l="$1" -v a="$2" -v polo="$3" -v p="$4" -v h="$angolo" 'BEGIN {
        rad = atan2(0, -1) / 180
        dx = x - l / 2; if (polo == "south") dx = -dx
        d = (atan2(-dx, -(y - a / 2)) / rad - h) % 360
        if (d > 180) d -= 360; if (d < -180) d += 360
        printf "%.3f\n", 2 * 60 * p * sin(abs(d) / 2 * rad) }
        function abs(v) { return v < 0 ? -v : v }')
}

# After what must end the program at once: waits well within a second for it to
# end, and fails with $1 if it still runs, or if its status is not 0.
attendi_fine() {
    for _ in $(seq 40); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.025
    done
    kill -0 "$pid" 2>/dev/null && fallito "$1"
    local esito=0
    wait "$pid" || esito=$?
    pid=
    [ "$esito" -eq 0 ] || fallito "the program ended with status $esito"
}
