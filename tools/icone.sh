#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the program's icon, dist/icone/quorvane.svg, into the PNG sizes of
# the hicolor theme beside it (dist/icone/quorvane-<size>.png). Run it after
# every change to the drawing and commit the pictures with it: the build then
# needs no SVG renderer, and a test checks that the pictures are the drawing's.
# Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../dist/icone"
for lato in $(grep -x "[0-9]*" lati.txt); do
  rsvg-convert --width "$lato" --height "$lato" quorvane.svg --output "quorvane-$lato.png"
done
