#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# --gps against a real gpsd, run by gpsfake on a port of its own from NMEA logs
# written here. Run under
#   con_xvfb.sh 1024x768 gps_x11.sh QUORVANE QUORVANE_CALC
# Shows that quorvane-calc --gps --json reports the fix's place (41.9 N,
# 12.5 E) and that it came from the GPS; that with gpsd stopped, and with a log
# that has no fix, it says so in one line and ends with status 1; and that the
# window draws the star for the GPS place. Every gpsfake and gpsd it started
# is ended by its process id, also when a check fails.
# Needs gpsd and gpsd-clients (gpsfake), faketime, xdotool, x11-utils,
# ImageMagick's import and convert, and python3.
set -euo pipefail

quorvane=$1
calc=$2

. "$(dirname "$0")/comune.sh"

command -v gpsfake >/dev/null || fallito "gpsfake is not installed: tools/dipendenze.sh installs it"
command -v faketime >/dev/null || fallito "faketime is not installed: tools/dipendenze.sh installs it"

# The gpsfake now running and its gpsd, ended with the rest at the end.
gpsfake_pid=
gpsd_pid=
ferma_gpsd() {
    [ -n "$gpsfake_pid" ] && kill "$gpsfake_pid" 2>/dev/null
    [ -n "$gpsd_pid" ] && kill "$gpsd_pid" 2>/dev/null
    [ -n "$gpsfake_pid" ] && wait "$gpsfake_pid" 2>/dev/null
    gpsfake_pid=
    gpsd_pid=
    return 0
}
trap 'ferma_gpsd; fine' EXIT

# An NMEA sentence with its checksum: the XOR of the bytes between "$" and "*".
frase() {
    local somma=0 i codice
    for ((i = 0; i < ${#1}; i++)); do
        printf -v codice '%d' "'${1:i:1}"
        somma=$((somma ^ codice))
    done
    printf '$%s*%02X\r\n' "$1" "$somma"
}

# Ten seconds of a receiver with a 3D fix at 41 deg 54' N, 12 deg 30' E, and ten
# of one that has none yet.
for s in $(seq -f %02g 0 9); do
    frase "GPGGA,2130$s.00,4154.0000,N,01230.0000,E,1,08,0.9,21.0,M,47.0,M,,"
    frase "GPRMC,2130$s.00,A,4154.0000,N,01230.0000,E,0.0,0.0,150725,,,A"
done >"$lavoro/fix.nmea"
for s in $(seq -f %02g 0 9); do
    frase "GPGGA,2130$s.00,,,,,0,00,99.9,,,,,,"
    frase "GPRMC,2130$s.00,V,,,,,,,150725,,,N"
done >"$lavoro/senza_fix.nmea"
# The checksums of a known sentence, worked out by hand, agree.
[ "$(frase 'GPGGA,213000.00,4154.0000,N,01230.0000,E,1,08,0.9,21.0,M,47.0,M,,')" = \
  "$(printf '$GPGGA,213000.00,4154.0000,N,01230.0000,E,1,08,0.9,21.0,M,47.0,M,,*59\r\n')" ] ||
    fallito "the NMEA checksum is wrong"

# A port that nothing listens on now.
porta=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
server="127.0.0.1:$porta"

# Starts gpsfake replaying the log $1 on the port, over and over, and waits
# until its gpsd takes connections.
avvia_gpsd() {
    # Its control socket goes in the work folder, which the end removes.
    TMPDIR=$lavoro gpsfake -q -P "$porta" -c 0.1 "$1" >"$lavoro/gpsfake.log" 2>&1 &
    gpsfake_pid=$!
    for _ in $(seq 100); do
        (exec 3<>"/dev/tcp/127.0.0.1/$porta") 2>/dev/null && break
        kill -0 "$gpsfake_pid" 2>/dev/null || fallito "gpsfake ended: $(cat "$lavoro/gpsfake.log")"
        sleep 0.1
    done
    gpsd_pid=$(pgrep -P "$gpsfake_pid" -x gpsd) || fallito "gpsfake started no gpsd"
}

# Runs quorvane-calc and keeps its output, its standard error and its status.
calcola() {
    esito=0
    "$calc" --no-config "$@" >"$lavoro/uscita" 2>"$lavoro/errore" || esito=$?
}

# A failure said in one line, with status 1 and nothing on standard output.
una_riga() {
    [ "$esito" -eq 1 ] || fallito "$1: status $esito, not 1"
    [ "$(wc -l <"$lavoro/errore")" -eq 1 ] || fallito "$1: not one line: $(cat "$lavoro/errore")"
    grep -q "$2" "$lavoro/errore" || fallito "$1: $(cat "$lavoro/errore")"
    [ ! -s "$lavoro/uscita" ] || fallito "$1: wrote $(cat "$lavoro/uscita")"
}

# Prints the JSON fields named ("gps.latitude_deg" for one in an object), one a line.
campi() {
    python3 -c 'import json, sys
o = json.load(open(sys.argv[1]))
for k in sys.argv[2:]:
    v = o
    for parte in k.split("."): v = v.get(parte) if isinstance(v, dict) else None
    print(v)' "$lavoro/uscita" "$@"
}

avvia_gpsd "$lavoro/fix.nmea"

calcola --gps --gps-server "$server" --date 2025-07-15 --time 21:30 --zone 0 --json
[ "$esito" -eq 0 ] || fallito "--gps --json: status $esito: $(cat "$lavoro/errore")"
[ "$(campi longitude_deg gps.latitude_deg longitude_source gps.latitude_source | paste -sd' ')" = "12.5 41.9 gps gps" ] ||
    fallito "--gps --json gave $(campi longitude_deg gps.latitude_deg longitude_source gps.latitude_source | paste -sd' ')"
case "$(campi gps.utc)" in 2025-07-15T21:30:0?Z) ;; *) fallito "the fix's time is $(campi gps.utc)" ;; esac

# With the apparent place, the latitude is the observer's; the command line's wins.
calcola --gps --gps-server "$server" --date 2025-07-15 --time 21:30 --zone 0 --apparent --json
[ "$(campi observer.latitude_deg gps.latitude_source | paste -sd' ')" = "41.9 gps" ] ||
    fallito "--gps --apparent gave latitude $(campi observer.latitude_deg gps.latitude_source | paste -sd' ')"
calcola --gps --gps-server "$server" --date 2025-07-15 --time 21:30 --zone 0 --apparent --latitude 45 --longitude 10 --json
[ "$(campi longitude_deg longitude_source observer.latitude_deg gps.latitude_source | paste -sd' ')" = "10 option 45 option" ] ||
    fallito "the options did not win: $(campi longitude_deg longitude_source observer.latitude_deg gps.latitude_source | paste -sd' ')"

# The window, with its clock held, draws the star where quorvane-calc puts it
# for longitude 12.5; longitude 0 would put it 12.5 degrees of hour angle away.
attendi_server
TZ=UTC con_orologio '2025-07-15 21:30:00' "$quorvane" --no-config --gps --gps-server "$server" --zone 0 &
pid=$!
attendi_finestra "window named Form1" --name '^Form1$'
angolo_di_calc --no-config --date 2025-07-15 --time 21:30:00 --zone 0 --longitude 12.5
stella_sullo_schermo "$schermo_l" "$schermo_a"
schermata="$lavoro/schermo.png"
for _ in $(seq 50); do
    import -window root "$schermata"
    [ "$(colore "$schermata" "$stella_x" "$stella_y")" = "255,255,0" ] && break
    sleep 0.1
done
[ "$(colore "$schermata" "$stella_x" "$stella_y")" = "255,255,0" ] ||
    fallito "no yellow star at $stella_x,$stella_y for the GPS place (angolo_orario $angolo)"
disco_della_stella "$schermata" '#FFFF00' "yellow pixels for the GPS place"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# gpsd stopped: one line, status 1.
ferma_gpsd
calcola --gps --gps-server "$server" --zone 0 --json
una_riga "with gpsd stopped" "^quorvane-calc: --gps: cannot read gpsd at $server: "

# A receiver with no fix: one line within the wait, status 1.
avvia_gpsd "$lavoro/senza_fix.nmea"
calcola --gps --gps-server "$server" --gps-wait 1.5 --zone 0 --json
una_riga "with no fix" "^quorvane-calc: --gps: no 2D fix from gpsd at $server within 1.5 s$"
ferma_gpsd

echo "ok (gps): 41.9 N 12.5 E from gpsd on port $porta, star at $stella_x,$stella_y; no gpsd and no fix each one line"
