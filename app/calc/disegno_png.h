// SPDX-License-Identifier: MIT
#pragma once
// How quorvane-calc draws --png: the one place that chooses it.

#include "app/calc/esecuzione.h"

namespace quorvane {

// What draws the one instant's picture for the options' --png, size, view and
// palette, and puts it in its file.
Disegno disegno_png(const Opzioni& opzioni);

}  // namespace quorvane
