#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Quorvane and opens its window. Without a display it renders the
# window as it would open now into quorvane.png and says where the file is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dipendenze.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quorvane quorvane-calc
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/quorvane
fi
echo "No display: rendering the window to a picture instead."
QT_QPA_PLATFORM=offscreen ./build/release/quorvane --screenshot "$PWD/quorvane.png"
