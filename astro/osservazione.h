// SPDX-License-Identifier: MIT
#pragma once
// The observation state: every value the window keeps for the life of the
// program, under the names the rest of the code uses. All numbers are doubles.

#include <cmath>
#include <numbers>
#include <string>

#include "astro/angoli.h"
#include "astro/polo.h"

namespace quorvane {

struct Osservazione {
    // The entered instant, as local civil date and clock time. Working copies
    // only: the six entry fields are the source of truth and are read afresh.
    double anno = 0;     // year; any value, also 0 and negative
    double mese = 0;     // month, 1 to 12 (0 when its field is empty)
    double giorno = 0;   // day of the month; a fraction passes through
    double ore = 0;      // hours, 0 to 23
    double minuti = 0;   // minutes, 0 to 59
    double secondi = 0;  // seconds, 0 to below 60, may carry a fraction

    // Astronomical results of one recompute.
    double jd = 0;              // Julian Day, days (see giorno_giuliano and luogo_medio_polare)
    double t_secoli = 0;        // Julian centuries of 36525 days from JD 2451545.0
    double delta_psi = 0;       // nutation in longitude, in units of 0.0001 arcsecond
    double epsilon = 0;         // true obliquity of the ecliptic, degrees
    double tempo_siderale = 0;  // local apparent sidereal time, hours

    // Working values of the Julian Day conversion.
    double fuso_orario = 0;            // hours east of Universal Time, as read from Text9
    double scarto_longitudine = 0;     // degrees: longitude - 15 * fuso_orario
    double anno_jd = 0;                // year of the conversion (one less in January and February)
    double correzione_gregoriana = 0;  // days: the Gregorian calendar term B

    // Constants, as the window sets them at start-up: 4 atan(1) and the
    // factors derived from it, which are the doubles of astro/angoli.h.
    double pi_greco = std::numbers::pi;
    double rad = radianti_per_grado;    // degrees to radians
    double gradi = gradi_per_radiante;  // radians to degrees

    // Reticle geometry, twips.
    double raggio = 0;    // 0.99 * window height / 2, taken again at every redraw
    double centro_x = 0;  // half the window width, fixed at start-up
    double centro_y = 0;  // half the window height, fixed at start-up

    double correzione_legale = 0;  // hours: 0 for solar time, -1 for legal (daylight) time
    bool anno_bisestile = false;   // leap-year flag, written only by bisestile

    // The clock texts of the last reading: "9.05.03" and "15/06/2000".
    std::string ora_sistema;
    std::string data_sistema;

    // The pole looked at, chosen at start-up: its star is the one computed,
    // Polaris in the north, sigma Octantis in the south.
    Polo polo = Polo::nord;

    // The pole's star of date, degrees (luogo_medio_polare), and the right ascension in hours.
    double ascensione_retta = 0;  // not reduced to 0..360 in the north
    double declinazione = 0;
    double distanza_polare = 0;  // from the pole: distanza_dal_polo
    double angolo_orario = 0;    // tempo_siderale * 15 - ascensione_retta; not reduced
    double ascensione_retta_ore = 0;
};

// The clock runs one hour ahead of the zone's time in legal (daylight) time:
// correzione_legale is the hours that take the clock back to the zone's time.
constexpr double correzione_legale_per(bool legale) { return legale ? -1 : 0; }

// Hours by which the clock runs ahead of Universal Time: the zone, and one
// hour more in legal time.
constexpr double anticipo_orologio_ore(double fuso_ore, bool legale) {
    return fuso_ore - correzione_legale_per(legale);
}

}  // namespace quorvane
