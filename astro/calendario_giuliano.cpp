// SPDX-License-Identifier: MIT
#include "astro/calendario_giuliano.h"

#include <cmath>

#include "astro/testo_campo.h"

namespace quorvane {

namespace {

// Dates before 1582 October 15 are reckoned in the Julian calendar: the date
// as entered is compared by year, then month, then day.
bool data_giuliana(double anno, double mese, double giorno) {
    if (anno != 1582) return anno < 1582;
    if (mese != 10) return mese < 10;
    return giorno < 15;
}

}  // namespace

double jd_data_civile(Osservazione& s, double anno, double mese, double giorno) {
    // January and February count as months 13 and 14 of the year before, so
    // that the leap day falls at the end of the reckoned year.
    double y = anno - 1;
    double m = mese + 12;
    if (mese > 2) {
        y = anno;
        m = mese;
    }
    s.anno_jd = y;

    double b = 0;
    if (!data_giuliana(anno, mese, giorno)) {
        const double a = std::floor(y / 100);
        b = 2 - a + std::floor(a / 4);
    }
    s.correzione_gregoriana = b;

    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + giorno + b - 1524.5;
}

void giorno_giuliano(Osservazione& s, const LetturaCampi& campi) {
    s.fuso_orario = valore_campo(campi.testo(Campo::Text9));
    const double longitudine = valore_campo(campi.testo(Campo::Text8));
    s.scarto_longitudine = longitudine - 15 * s.fuso_orario;

    const double jd0 = jd_data_civile(s, s.anno, s.mese, s.giorno);
    // Clock time less the zone and the daylight hour is Universal Time; the
    // longitude then turns it into the local mean time of the observer.
    const double frazione =
        (s.minuti * 60 + s.ore * 3600 + s.secondi) / 24 / 3600 + s.scarto_longitudine / 360 + s.correzione_legale / 24;
    s.jd = jd0 + frazione;
    s.t_secoli = (s.jd - 2451545.0) / 36525;
}

}  // namespace quorvane
