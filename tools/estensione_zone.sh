#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Rewrites app/controllo_orario/estensione_zone.inc, the reach of each zone's
# cities about its principal city, from Debian's libgeonames and tzdata.
# Needs the release build (for the zone-city reader) and libgeonames-dev.
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
cd "$radice"
cmake --build --preset release --target quorvane_controllo_orario quorvane_citta_zona >/dev/null
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
g++ -std=c++20 -O1 -I"$radice" tools/estensione_zone/estensione_zone.cpp \
  build/release/app/controllo_orario/libquorvane_controllo_orario.a \
  build/release/app/zona_oraria/libquorvane_citta_zona.a \
  $(pkg-config --cflags --libs geonames) -o "$cartella/estensione_zone"
"$cartella/estensione_zone" >app/controllo_orario/estensione_zone.inc
