#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that the C++ sources are formatted as .clang-format says, then builds
# Quorvane twice, as released and with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test of both builds. The release
# build also builds the benchmarks, which are off by default, so that they keep
# building; the sanitizer build leaves them off.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dipendenze.sh
bash tools/formato.sh
lavori=$(nproc)
for preset in release asan; do
  echo "== $preset build"
  opzioni=()
  if [ "$preset" = release ]; then opzioni=(-DQUORVANE_BENCH=ON); fi
  cmake --preset "$preset" "${opzioni[@]}"
  cmake --build --preset "$preset" -j "$lavori"
  ctest --preset "$preset" -j "$lavori"
done
