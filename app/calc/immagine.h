// SPDX-License-Identifier: MIT
#pragma once
// The reticle and the star of one computed instant, drawn by the window's own
// display code into a picture, and saved as PNG.

#include <QImage>
#include <optional>
#include <string>

#include "app/calc/calcolo.h"
#include "display/notte.h"
#include "display/stella.h"

namespace quorvane {

// A picture of larghezza x altezza pixels, drawn as the window draws its
// client area of that size: the centre at half the size, the reticle radius
// from the height, the star for the view (at the apparent place when calcolo
// holds one, as the window started with --apparent draws it); in the design's
// colours or, for night vision, in the window's night ones.
QImage disegna_immagine(const Calcolo& calcolo, Visione visione, int larghezza_px, int altezza_px,
                        Tavolozza tavolozza = Tavolozza::progetto);

// Writes the picture to the file as PNG, whole or not at all ("-": standard
// output); on failure, one line saying why.
std::optional<std::string> salva_png(const QImage& immagine, const std::string& file);

}  // namespace quorvane
