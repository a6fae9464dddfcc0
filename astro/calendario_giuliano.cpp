// SPDX-License-Identifier: MIT
#include "astro/calendario_giuliano.h"

#include <cmath>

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

ConversioneGiuliana conversione_giuliana(double anno, double mese, double giorno) {
    // January and February count as months 13 and 14 of the year before, so
    // that the leap day falls at the end of the reckoned year.
    double y = anno - 1;
    double m = mese + 12;
    if (mese > 2) {
        y = anno;
        m = mese;
    }

    double b = 0;
    if (!data_giuliana(anno, mese, giorno)) {
        const double a = std::floor(y / 100);
        b = 2 - a + std::floor(a / 4);
    }

    return {y, b, std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + giorno + b - 1524.5};
}

double jd_tempo_medio_locale(double jd0, double ore, double minuti, double secondi, double scarto_longitudine,
                             double correzione_legale) {
    // Clock time less the zone and the legal hour is Universal Time; the
    // longitude then turns it into the local mean time of the observer.
    const double frazione =
        (minuti * 60 + ore * 3600 + secondi) / 24 / 3600 + scarto_longitudine / 360 + correzione_legale / 24;
    return jd0 + frazione;
}

GiornoGiuliano giorno_giuliano(const IstanteCivile& i, const LuogoOrario& luogo) {
    GiornoGiuliano g{};
    g.scarto_longitudine = luogo.longitudine - 15 * luogo.fuso_orario;
    const ConversioneGiuliana c = conversione_giuliana(i.anno, i.mese, i.giorno);
    g.anno_jd = c.anno_jd;
    g.correzione_gregoriana = c.correzione_gregoriana;
    g.jd = jd_tempo_medio_locale(c.jd, i.ore, i.minuti, i.secondi, g.scarto_longitudine,
                                 correzione_legale_per(luogo.legale));
    g.t_secoli = secoli_da_j2000(g.jd);
    return g;
}

}  // namespace quorvane
