// SPDX-License-Identifier: MIT
#include "display/notte.h"

#include <cmath>

#include "display/stella.h"

namespace quorvane {

Colore colore_di_notte(Colore progetto) {
    // Matched first, because the scaling below tops out at 112, short of notte_stella's 153.
    if (progetto == colore_stella()) return notte_stella;
    // For example, {0, 255, 255} has luma 200.8, and 200.8 * 112 / 255 rounds to 88.
    const auto rosso = static_cast<std::uint8_t>(std::lround(luma(progetto) * notte_scritta.r / 255.0));
    return {rosso, 0, 0};
}

}  // namespace quorvane
