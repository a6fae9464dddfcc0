// SPDX-License-Identifier: MIT
#pragma once
// The reticle and the star of one computed instant, drawn by the window's own
// display code into a picture.

#include <QImage>

#include "app/calc/richiesta_immagine.h"

namespace quorvane {

// A picture of the request's size, drawn as the window draws its client area
// of that size: the centre at half the size, the reticle radius from the
// height, the star at the request's hour angle for its view and pole (none
// without one); in the design's colours or, for night vision, in the
// window's night ones.
QImage disegna_immagine(const RichiestaImmagine& richiesta);

}  // namespace quorvane
