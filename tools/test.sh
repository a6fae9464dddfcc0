#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that the C++ sources are formatted as .clang-format says, then builds
# Quorvane twice, as released and with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test of both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dipendenze.sh
bash tools/formato.sh
lavori=$(nproc)
for preset in release asan; do
  echo "== $preset build"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$lavori"
  ctest --preset "$preset" -j "$lavori"
done
