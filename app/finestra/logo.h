#pragma once
// The small picture of the bottom-right corner (Image1): a polar-scope
// reticle with Polaris on its ring, grey on black.

#include <QImage>

#include "display/notte.h"

namespace quorvane {

// 40 x 36 pixels, in the design's colours or in the night's.
QImage disegna_logo(Tavolozza tavolozza = Tavolozza::progetto);

}  // namespace quorvane
