// SPDX-License-Identifier: MIT
#pragma once
// The bare reticle as the window's redraw draws it, for tests and benchmarks
// that hold a whole observation state.

#include "astro/osservazione.h"
#include "display/geometria.h"
#include "display/reticolo.h"
#include "display/superficie.h"

namespace quorvane::prova {

// raggio from the height into the state, then the reticle round the state's centre.
inline void reticolo(Superficie& superficie, Osservazione& s, double altezza_twips) {
    s.raggio = raggio_reticolo(altezza_twips);
    disegna_reticolo(superficie, geometria(s));
}

}  // namespace quorvane::prova
