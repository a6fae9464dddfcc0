// SPDX-License-Identifier: MIT
#pragma once
// The small picture of the bottom-right corner (Image1): a polar-scope
// reticle with Polaris on its ring, grey on black.

#include <QImage>

#include "display/notte.h"

namespace quorvane {

// 40 x 36 design pixels, in the design's colours or in the night's, drawn at
// that many device pixels to a design pixel.
QImage disegna_logo(Tavolozza tavolozza = Tavolozza::progetto, double pixel_per_punto = 1);

}  // namespace quorvane
