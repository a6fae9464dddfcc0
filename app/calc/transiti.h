// SPDX-License-Identifier: MIT
#pragma once
// The next meridian transits of the pole's star after an instant: when its
// hour angle comes to 0 (upper transit) and to 180 degrees (lower transit).
// The hour angle is that of the place the output shows: the method's, as the
// window computes it; with --apparent the apparent place's; with --latitude
// the observed place's.

#include <optional>
#include <string>

#include "app/calc/calcolo.h"
#include "app/calc/origine_fuso.h"

namespace quorvane {

struct Transiti {
    // The local clock times, "Y-MM-DD HH:MM:SS", to the nearest second; none
    // when the instant has no place in Universal Time (a year beyond the
    // calendar's range), the hour angle is not finite, or, for the apparent
    // place, the transit falls in a year it does not cover.
    std::optional<std::string> superiore, inferiore;
};

// For the instant of the computation, whose zone came from the origin; the
// hour angle followed is the apparent or observed one when the computation
// holds an apparent place (calcolo.apparente). Newton's method on the hour
// angle recomputed at trial instants of Universal Time, starting from the
// mean sidereal rate, until the correction is below a hundredth of a second.
Transiti prossimi_transiti(const Calcolo& calcolo, const OrigineFuso& origine);

// The hour angle of the pole's star by the method, degrees, recomputed for the
// clock that shows the instant ut.
double angolo_orario_a(double ut, const OrigineFuso& origine, Polo polo = Polo::nord);

// The same for the apparent place, or with an observer the observed place;
// none outside the apparent place's years.
std::optional<double> angolo_orario_apparente_a(double ut, const OrigineFuso& origine, Polo polo,
                                                const std::optional<Osservatore>& osservatore);

}  // namespace quorvane
