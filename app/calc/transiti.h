// SPDX-License-Identifier: MIT
#pragma once
// The next meridian transits of the pole's star after an instant: when the hour
// angle, as the window computes it, comes to 0 (upper transit) and to 180
// degrees (lower transit).

#include <optional>
#include <string>

#include "app/calc/calcolo.h"
#include "app/calc/origine_fuso.h"

namespace quorvane {

struct Transiti {
    // The local clock times, "Y-MM-DD HH:MM:SS", to the nearest second; none
    // when the instant has no place in Universal Time (a year beyond the
    // calendar's range) or the hour angle is not finite.
    std::optional<std::string> superiore, inferiore;
};

// For the instant of the computation, whose zone came from the origin.
// Newton's method on the hour angle recomputed at trial instants of Universal
// Time, starting from the mean sidereal rate, until the correction is below
// a hundredth of a second.
Transiti prossimi_transiti(const Calcolo& calcolo, const OrigineFuso& origine);

// The hour angle of the pole's star, degrees, recomputed for the clock that
// shows the instant ut.
double angolo_orario_a(double ut, const OrigineFuso& origine, Polo polo = Polo::nord);

}  // namespace quorvane
