// SPDX-License-Identifier: MIT
#pragma once
// What a polar scope's dial reads for the plotted star: the hour angle brought
// into one turn, in degrees and in hours, minutes and seconds, and the star's
// clock position on the reticle of the chosen view.

#include <string>

#include "display/stella.h"

namespace quorvane {

// The hour angle in degrees brought into 0 <= H < 360. A value that is not
// finite stays as it is.
double angolo_orario_ridotto(double angolo_orario);

// The hour angle in degrees, reduced, as hours, minutes and seconds of time
// rounded to the whole second, with the carry ("23h 59m 59.6s" gives "0h 0m 0s"):
// "2h 31m 49s". Empty when the angle is not finite.
std::string testo_ore_minuti_secondi(double angolo_orario);

// The same to the whole minute, with the carry: "9h 10m". Empty when the
// angle is not finite.
std::string testo_ore_minuti(double angolo_orario);

// The clock reading of the star on the picture of the view: 12 at the top of
// the picture, counted clockwise, to the nearest minute, from "12:00" through
// "12:59", "1:00" ... "11:59"; for example "4:35". It is worked out from where
// posizione_stella puts the star for this hour angle (degrees, any value),
// view and pole: in the upright view the upper transit reads "12:00" and six hours later
// the star reads "9:00"; in the south, where the picture is mirrored, "3:00".
// Empty when the hour angle is not finite.
std::string lettura_quadrante(double angolo_orario, Visione visione, Polo polo = Polo::nord);

// The same reading from the star's offset from the reticle centre on the
// picture: dx to the right, dy downward, in any one unit (only the direction
// counts). Empty when the offset is zero or not finite.
std::string lettura_quadrante_scarti(double dx, double dy);

}  // namespace quorvane
