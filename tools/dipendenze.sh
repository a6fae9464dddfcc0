#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that building, running and testing Quorvane
# need, and only those that are missing. Runs apt-get through sudo unless root.
# With --bench also what only the benchmarks in bench/ use: astropy, the
# reference that the apparent-place series is timed against.
#
#   bash tools/dipendenze.sh [--bench]
set -euo pipefail

pacchetti=(
  g++ cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-l10n-tools qt6-tools-dev
  libgtest-dev libgmock-dev libbenchmark-dev liberfa-dev libxcb1-dev libfontconfig-dev
  fonts-liberation locales-all
  xvfb xauth xdotool xclip x11-utils imagemagick time faketime
  dpkg-dev lintian devscripts desktop-file-utils appstream man-db groff-base
  librsvg2-bin strace tzdata poppler-utils
  gpsd gpsd-clients
  libgeonames-dev libgeonames-common libicu-dev
  hyperfine
)
[ "${1:-}" != --bench ] || pacchetti+=(python3-astropy)

mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${mancanti[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${mancanti[@]}"
