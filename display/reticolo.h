// SPDX-License-Identifier: MIT
#pragma once
#include "display/geometria.h"
#include "display/superficie.h"

namespace quorvane {

// Clears the surface and draws the polar reticle: two ring circles at 0.8 R and
// 0.9 R, 24 major and 96 x 2 minor ticks, the centre circle and cross, and the
// 4 large and 24 small pointers: 3 circles and 5848 lines in all.
// Centre and R from the geometry (R from raggio_reticolo, which pulisci
// writes into raggio). Emptying the readouts is the window's part of the redraw.
void disegna_reticolo(Superficie& superficie, const Geometria& geometria);

}  // namespace quorvane
