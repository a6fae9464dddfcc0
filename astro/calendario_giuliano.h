// SPDX-License-Identifier: MIT
#pragma once
#include "astro/campi.h"
#include "astro/osservazione.h"

namespace quorvane {

// Julian Day at 0 h of a civil date, days. Meeus, Astronomical Algorithms,
// ch. 7: the Julian calendar before 1582 October 15, the Gregorian from then on.
// A fraction of the day passes through. Writes anno_jd and correzione_gregoriana.
double jd_data_civile(Osservazione& s, double anno, double mese, double giorno);

// Julian Day and Julian centuries of the entered instant, reckoned in the local
// mean time of the observer: JD(UT) + longitude / 360. A year whose day count
// leaves the range of a double gives jd = +-inf (NaN for a year of +inf or NaN),
// and the procedures fed with it give NaN; nothing traps.
// Reads anno..secondi, correzione_legale, and the texts of Text8 (longitude)
// and Text9 (zone) through valore_campo at every call; writes fuso_orario,
// scarto_longitudine, anno_jd, correzione_gregoriana, jd, t_secoli.
void giorno_giuliano(Osservazione& s, const LetturaCampi& campi);

}  // namespace quorvane
