// SPDX-License-Identifier: MIT
#pragma once
#include "astro/istante_civile.h"

namespace quorvane {

// The conversion of a civil date to its Julian Day at 0 h, with the two
// working values it passes through (Meeus, Astronomical Algorithms, ch. 7).
struct ConversioneGiuliana {
    double anno_jd;                // the year Y of the conversion: one less in January and February
    double correzione_gregoriana;  // days: the calendar term B, 0 for a Julian-calendar date
    double jd;                     // Julian Day at 0 h, days, with the day's fraction
};

// Julian Day at 0 h of a civil date: the Julian calendar before 1582 October
// 15, the Gregorian from then on. A fraction of the day passes through.
ConversioneGiuliana conversione_giuliana(double anno, double mese, double giorno);

// The Julian Day alone of conversione_giuliana.
inline double jd_data_civile(double anno, double mese, double giorno) {
    return conversione_giuliana(anno, mese, giorno).jd;
}

// Julian Day in the local mean time of the observer, days: the Julian Day jd0
// at 0 h of the date plus the clock time, the observer's meridian east of the
// zone's (scarto_longitudine, degrees) and the legal hour (correzione_legale,
// hours: 0 or -1).
double jd_tempo_medio_locale(double jd0, double ore, double minuti, double secondi, double scarto_longitudine,
                             double correzione_legale);

// Julian centuries of 36525 days from J2000.0 (JD 2451545.0).
inline double secoli_da_j2000(double jd) { return (jd - 2451545.0) / 36525; }

// The Julian Day of the entered instant and the values it passes through.
struct GiornoGiuliano {
    double scarto_longitudine;     // degrees: longitude - 15 * zone
    double anno_jd;                // the year of the conversion (one less in January and February)
    double correzione_gregoriana;  // days: the Gregorian calendar term B
    double jd;                     // Julian Day in the local mean time of the observer, days
    double t_secoli;               // Julian centuries of 36525 days from J2000.0
};

// Julian Day and Julian centuries of the entered instant, reckoned in the local
// mean time of the observer: JD(UT) + longitude / 360. A year whose day count
// leaves the range of a double gives jd = +-inf (NaN for a year of +inf or NaN),
// and the procedures fed with it give NaN; nothing traps.
// Given: the local civil instant, and the longitude (degrees, east positive),
// the zone (hours east) and the time base of the clock.
GiornoGiuliano giorno_giuliano(const IstanteCivile& istante, const LuogoOrario& luogo);

}  // namespace quorvane
