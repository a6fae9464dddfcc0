#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Rewrites app/controllo_orario/estensione_zone.inc, the reach of each zone's
# cities about its principal city, from Debian's libgeonames and tzdata.
# Needs the release build configured, and libgeonames-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release --target estensione_zone >/dev/null
uscita=$(mktemp)
trap 'rm -f "$uscita"' EXIT
build/release/app/controllo_orario/tests/estensione_zone >"$uscita"
chmod 644 "$uscita"
mv "$uscita" app/controllo_orario/estensione_zone.inc
trap - EXIT
