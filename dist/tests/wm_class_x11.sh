#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On an X server, the window's WM_CLASS is the name by which the launcher
# claims it (StartupWMClass) and under which the icon is installed, so that a
# desktop shows the running window with its launcher and its icon. Run under
#   tests/e2e/con_xvfb.sh 1024x768 wm_class_x11.sh QUORVANE DESKTOP_FILE
# Needs xdotool and xprop, xwininfo (x11-utils).
set -euo pipefail
. "$(dirname "$0")/comune.sh"
quorvane=$1
desktop=$2

attendi_server

"$quorvane" &
pid=$!
attendi_finestra "window of the program" --pid "$pid"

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
