#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# QT_SCREEN_SCALE_FACTORS in its name=value form on a real X server, where the
# screen has a name for it to match (the offscreen platform's has none): the
# ratio it gives the named screen is the one the picture is checked at. Too
# large a picture is refused in one line with status 2 and no file; a good one
# is the window at that ratio.
# Run under
#   con_xvfb.sh 1024x768 impostazioni_qt_x11.sh QUORVANE
# Needs ImageMagick's identify.
set -euo pipefail

quorvane=$1
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY
. "$(dirname "$0")/comune.sh"

attendi_server
# A private runtime folder, as a user's session has one: without it Qt says so.
export XDG_RUNTIME_DIR="$lavoro/esecuzione"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Xvfb has no outputs: Qt names its one screen "screen".
esito=0
QT_SCREEN_SCALE_FACTORS='screen=4' "$quorvane" --size 4096x4096 --screenshot "$lavoro/grande.png" \
    >"$lavoro/out" 2>"$lavoro/err" || esito=$?
[ "$esito" -eq 2 ] || fallito "screen=4 at 4096x4096 ended with status $esito: $(cat "$lavoro/err")"
[ "$(wc -l <"$lavoro/err")" -eq 1 ] || fallito "screen=4 said more than one line: $(cat "$lavoro/err")"
grep -q "QT_SCREEN_SCALE_FACTORS 'screen=4') makes the 4096x4096 window 16384x16384 pixels" "$lavoro/err" ||
    fallito "screen=4 said: $(cat "$lavoro/err")"
[ ! -e "$lavoro/grande.png" ] || fallito "screen=4 wrote a picture"

QT_SCREEN_SCALE_FACTORS='screen=2' "$quorvane" --size 640x480 --screenshot "$lavoro/doppia.png" \
    >/dev/null 2>"$lavoro/err" || fallito "screen=2 at 640x480 ended with status $?: $(cat "$lavoro/err")"
[ "$(identify -format '%wx%h' "$lavoro/doppia.png")" = "1280x960" ] ||
    fallito "screen=2 at 640x480 gave a picture of $(identify -format '%wx%h' "$lavoro/doppia.png")"
echo "ok: QT_SCREEN_SCALE_FACTORS by the screen's name is checked at the ratio it gives"
