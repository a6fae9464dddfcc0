#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On an X server, the window's WM_CLASS is the name by which the launcher
# claims it (StartupWMClass) and under which the icon is installed, so that a
# desktop shows the running window with its launcher and its icon. Run under
#   xvfb-run -a -s "-screen 0 1024x768x24 -noreset" wm_class_x11.sh QUORVANE DESKTOP_FILE
# Needs xdotool and xprop, xwininfo (x11-utils).
set -euo pipefail
. "$(dirname "$0")/comune.sh"
quorvane=$1
desktop=$2

pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$lavoro"' EXIT
for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.05
done
xwininfo -root >/dev/null 2>&1 || fallito "the X server on $DISPLAY does not answer"

"$quorvane" &
pid=$!
finestra=
for _ in $(seq 200); do
    finestra=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
    [ -n "$finestra" ] && break
    kill -0 "$pid" 2>/dev/null || fallito "the program ended before its window opened"
    sleep 0.05
done
[ -n "$finestra" ] || fallito "no window of the program appeared"

# WM_CLASS(STRING) = "instance", "class"
classe=$(xprop -id "$finestra" WM_CLASS)
istanza=$(cut -d'"' -f2 <<<"$classe")
nome_classe=$(cut -d'"' -f4 <<<"$classe")
icona=$(chiave_desktop "$desktop" Icon)
[ "$(chiave_desktop "$desktop" StartupWMClass)" = "$nome_classe" ] ||
    fallito "the window's $classe, the launcher's StartupWMClass $(chiave_desktop "$desktop" StartupWMClass)"
[ "$icona" = "$nome_classe" ] && [ "$icona" = "$istanza" ] ||
    fallito "the window's $classe, the launcher's icon $icona"
echo "ok: $classe, as the launcher's StartupWMClass and Icon"
