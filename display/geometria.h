// SPDX-License-Identifier: MIT
#pragma once
// Where the reticle stands in the window: all that the drawing of the reticle
// and of the star reads.

namespace quorvane {

struct Geometria {
    double centro_x = 0, centro_y = 0;  // the reticle centre, twips
    double raggio = 0;                  // the reticle radius R, twips
};

// The reticle radius R for a client area of that height: 0.99 of half of it, twips.
inline double raggio_reticolo(double altezza_twips) { return altezza_twips * 0.99 / 2; }

}  // namespace quorvane
