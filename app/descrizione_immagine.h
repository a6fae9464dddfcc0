// SPDX-License-Identifier: MIT
#pragma once
// What the picture shows, in words, for a screen reader: where the star stands
// on the reticle as a clock reading, in the chosen view. Composed in the
// traduttore's language, Italian by default.

#include <string>

#include "app/testi.h"
#include "display/stella.h"

namespace quorvane {

// "stella Polare alle 4:35 del reticolo, visione radrizzata": the dial's
// reading (12 at the top of the picture, clockwise) for the hour angle in
// degrees as the view shows it. The bare reticle's text when the angle is
// not finite. In the south the star is "sigma Ottante" and the reading that
// of the mirrored picture.
std::string descrizione_stella(double angolo_orario, Visione visione, Polo polo,
                               const Traduttore& traduttore = senza_traduzione());
std::string descrizione_stella(double angolo_orario, Visione visione,
                               const Traduttore& traduttore = senza_traduzione());

// The dial caption under the reticle (--dial): the same reading and the hour
// angle in hours and minutes, "stella Polare alle 4:35 · angolo orario 9h 10m";
// in the south "sigma Ottante alle ...", read on the mirrored picture.
// Empty when the angle is not finite.
std::string didascalia_quadrante(double angolo_orario, Visione visione, Polo polo,
                                 const Traduttore& traduttore = senza_traduzione());
std::string didascalia_quadrante(double angolo_orario, Visione visione,
                                 const Traduttore& traduttore = senza_traduzione());

// The picture with no star on it, as after a field's check or "imposta":
// a source text, which the window translates as it shows it.
std::string descrizione_reticolo_vuoto();

}  // namespace quorvane
