// SPDX-License-Identifier: MIT
#pragma once
// What the picture shows, in words, for a screen reader: where the star stands
// on the reticle as a clock reading, in the chosen view.

#include <string>

#include "display/stella.h"

namespace quorvane {

// "stella Polare alle 4:35 del reticolo, visione radrizzata": the dial's
// reading (12 at the top of the picture, clockwise) for the hour angle in
// degrees as the view shows it. The bare reticle's text when the angle is
// not finite. In the south the star is "sigma Ottante" and the reading that
// of the mirrored picture.
std::string descrizione_stella(double angolo_orario, Visione visione, Polo polo = Polo::nord);

// The dial caption under the reticle (--dial): the same reading and the hour
// angle in hours and minutes, "stella Polare alle 4:35 · angolo orario 9h 10m";
// in the south "sigma Ottante alle ...", read on the mirrored picture.
// Empty when the angle is not finite.
std::string didascalia_quadrante(double angolo_orario, Visione visione, Polo polo = Polo::nord);

// The pole's star as the window's captions name it: "stella Polare", or "sigma Ottante".
const char* nome_stella_finestra(Polo polo);

// The picture with no star on it, as after a field's check or "imposta".
std::string descrizione_reticolo_vuoto();

}  // namespace quorvane
