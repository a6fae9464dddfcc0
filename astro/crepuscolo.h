// SPDX-License-Identifier: MIT
#pragma once
// Civil twilight: the instants when the Sun's centre crosses 6 degrees below
// the horizon, and the night between an evening's crossing and the next
// morning's.

namespace quorvane {

// The altitude of the Sun's centre at the end of evening civil twilight and
// at the start of morning civil twilight, degrees; no refraction.
inline constexpr double altezza_crepuscolo_civile = -6.0;

// The geometric altitude of the Sun's centre, degrees, seen from the
// geocentre along the vertical of a place at sea level: Universal Time in
// seconds from 1970 (read as UTC, UT1 taken equal to it), longitude east
// positive and latitude, degrees. NaN outside the years of the apparent place.
double altezza_sole(double ut_secondi, double longitudine, double latitudine);

// The night of an instant, at a place.
struct NotteCivile {
    enum class Tipo {
        buia,        // the Sun sets below -6 degrees and rises again
        senza_buio,  // the Sun stays above -6 degrees for the next day: civil twilight all night
        polare,      // the Sun stays below -6 degrees for a whole day
        ignota,      // a date outside the years of the apparent place
    };
    Tipo tipo = Tipo::ignota;
    // Universal Time, seconds from 1970: the end of the evening's civil
    // twilight and the start of the next morning's. In polar night the day
    // of mean solar time, noon to noon, that holds the instant; with no dark
    // or unknown, both NaN.
    double inizio_ut = 0, fine_ut = 0;
};

// The night that holds the instant; for an instant in daylight (the Sun above
// -6 degrees), the night that follows it: the one an observer plans for in the
// afternoon. The crossings are found to a second, each bracketed in a scan of
// the Sun's altitude in five-minute steps and narrowed by bisection: a dip
// below -6 degrees shorter than a step, near the solstice at the latitude
// where the dark begins, goes unseen. A night whose morning lies more than a
// day after its evening ends a day after it.
NotteCivile notte_civile(double ut_secondi, double longitudine, double latitudine);

}  // namespace quorvane
