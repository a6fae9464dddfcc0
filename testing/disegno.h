// SPDX-License-Identifier: MIT
#pragma once
// The bare reticle as the window's redraw draws it, for tests and benchmarks.

#include "display/geometria.h"
#include "display/reticolo.h"
#include "display/superficie.h"

namespace quorvane::prova {

// raggio from the height into the geometry, then the reticle round its centre.
inline void reticolo(Superficie& superficie, Geometria& g, double altezza_twips) {
    g.raggio = raggio_reticolo(altezza_twips);
    disegna_reticolo(superficie, g);
}

}  // namespace quorvane::prova
