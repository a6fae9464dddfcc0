// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "astro/polo.h"
#include "display/geometria.h"
#include "display/superficie.h"

namespace quorvane {

enum class Visione {
    Radrizzata = 1,      // Option1: upright
    SemiRadrizzata = 2,  // Option2: left and right exchanged
    Rovesciata = 3,      // Option3: top and bottom and left and right exchanged
};

struct PosizioneStella {
    double x = 0, y = 0;         // twips
    std::string transito_alto;   // caption of Label10
    std::string transito_basso;  // caption of Label17
};

// Where the star stands on the reticle, at 0.85 R from the centre, for the
// hour angle (degrees, any value) and the view; and the two transit captions.
// Looking south the polar scope's erecting optics show the upper transit at
// the top and the star turning clockwise, west on the right: each southern
// view is the northern one mirrored left to right about the centre, with the
// same captions.
PosizioneStella posizione_stella(const Geometria& geometria, double angolo_orario, Visione visione,
                                 Polo polo = Polo::nord);

// The star's colour: light yellow, 14 of the classic palette.
Colore colore_stella();

// The star disk at (x, y): 2 (2n + 1) chords in light yellow, n = Int(raggio / 50)
// for the reticle radius raggio, twips. Draws nothing where the position is not finite.
void disegna_stella(Superficie& superficie, double raggio, double x, double y);

}  // namespace quorvane
