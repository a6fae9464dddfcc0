// SPDX-License-Identifier: MIT
#include "astro/crepuscolo.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <limits>
#include <optional>

#include "astro/angoli.h"
#include "astro/istante_civile.h"
#include "astro/scale_tempo.h"

namespace quorvane {
namespace {

constexpr double giorno = 86400;
constexpr double passo_scansione = 300;  // seconds
constexpr double jd_1970 = 2440587.5;

// The time scales of a UT, through the same conversion as an entered instant:
// the calendar date of UTC at zone 0.
std::optional<ScaleTempo> scale_di(double ut_secondi) {
    int anno = 0, mese = 0, g = 0;
    double frazione = 0;
    const double giorni = std::floor(ut_secondi / giorno);
    if (eraJd2cal(jd_1970, giorni, &anno, &mese, &g, &frazione) != 0) return std::nullopt;
    IstanteCivile i;
    i.anno = anno, i.mese = mese, i.giorno = g;
    i.secondi = ut_secondi - giorni * giorno;
    return scale_tempo(i, LuogoOrario{});
}

}  // namespace

// The Sun's apparent direction (Explanatory Supplement to the Astronomical
// Almanac, 3rd ed., ch. 7): the Earth's heliocentric place from eraEpv00,
// reversed, and the annual aberration of the Earth's barycentric velocity to
// first order; into the true equator and equinox of date with the IAU
// 2006/2000A precession-nutation matrix (eraPnm06a), the hour angle from
// Greenwich apparent sidereal time (eraGst06) and the longitude, and the
// altitude with eraHd2ae. The Sun's parallax (8.8") and polar motion are left
// out: each moves a crossing by about a second.
double altezza_sole(double ut_secondi, double longitudine, double latitudine) {
    const auto t = scale_di(ut_secondi);
    if (!t) return std::numeric_limits<double>::quiet_NaN();
    double eliocentrica[2][3], baricentrica[2][3];
    eraEpv00(t->tt_1, t->tt_2, eliocentrica, baricentrica);
    double dal_sole[3], verso_sole[3], distanza = 0;
    eraSxp(-1, eliocentrica[0], dal_sole);
    eraPn(dal_sole, &distanza, verso_sole);
    double scostamento[3], apparente[3];
    eraSxp(ERFA_DAU / (ERFA_CMPS * ERFA_DAYSEC), baricentrica[1], scostamento);
    eraPpp(verso_sole, scostamento, apparente);

    double rnpb[3][3];
    eraPnm06a(t->tt_1, t->tt_2, rnpb);
    double di_data[3];
    eraRxp(rnpb, apparente, di_data);
    double ascensione = 0, declinazione = 0;
    eraC2s(di_data, &ascensione, &declinazione);
    const double gast = eraGst06(t->ut1_1, t->ut1_2, t->tt_1, t->tt_2, rnpb);
    const double angolo_orario = gast + longitudine * radianti_per_grado - ascensione;
    double azimut = 0, altezza = 0;
    eraHd2ae(angolo_orario, declinazione, latitudine * radianti_per_grado, &azimut, &altezza);
    return altezza * gradi_per_radiante;
}

namespace {

// Above the twilight's altitude at ut.
struct Sole {
    double longitudine, latitudine;
    double scarto(double ut) const { return altezza_sole(ut, longitudine, latitudine) - altezza_crepuscolo_civile; }
};

// The first crossing of the twilight's altitude from ut on, in the direction
// of verso (+1 later, -1 earlier), within durata seconds: the instant to a
// second. None when the altitude stays on one side, or is not known.
std::optional<double> attraversamento(const Sole& sole, double ut, double verso, double durata) {
    double a = ut, sa = sole.scarto(a);
    if (!std::isfinite(sa)) return std::nullopt;
    for (double percorso = 0; percorso < durata; percorso += passo_scansione) {
        const double b = a + verso * passo_scansione;
        const double sb = sole.scarto(b);
        if (!std::isfinite(sb)) return std::nullopt;
        if ((sa < 0) != (sb < 0)) {
            double x = a, y = b;
            const bool sotto = sa < 0;
            while (std::fabs(y - x) > 1) {
                const double m = 0.5 * (x + y);
                ((sole.scarto(m) < 0) == sotto ? x : y) = m;
            }
            return std::round(0.5 * (x + y));
        }
        a = b, sa = sb;
    }
    return std::nullopt;
}

}  // namespace

NotteCivile notte_civile(double ut, double longitudine, double latitudine) {
    const Sole sole{longitudine, latitudine};
    NotteCivile n;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    n.inizio_ut = n.fine_ut = nan;
    const double ora_scarto = sole.scarto(ut);
    if (!std::isfinite(ora_scarto)) return n;
    double inizio = ut;
    if (ora_scarto >= 0) {
        // Daylight, or twilight: the coming evening's crossing.
        const auto sera = attraversamento(sole, ut, +1, giorno);
        if (!sera) {
            n.tipo = NotteCivile::Tipo::senza_buio;
            return n;
        }
        inizio = *sera;
    } else {
        const auto sera = attraversamento(sole, ut, -1, giorno);
        if (!sera) {
            // Polar night: the day of mean solar time, noon to noon, that holds the instant.
            const double mezzogiorno_locale = 43200 - longitudine / 360 * giorno;
            n.tipo = NotteCivile::Tipo::polare;
            n.inizio_ut = std::floor((ut - mezzogiorno_locale) / giorno) * giorno + mezzogiorno_locale;
            n.fine_ut = n.inizio_ut + giorno;
            return n;
        }
        inizio = *sera;
    }
    // From a second inside the dark, the morning's crossing.
    const auto mattino = attraversamento(sole, inizio + 1, +1, giorno);
    if (!mattino && !std::isfinite(sole.scarto(inizio + giorno))) return n;
    n.tipo = NotteCivile::Tipo::buia;
    n.inizio_ut = inizio;
    n.fine_ut = mattino.value_or(inizio + giorno);
    return n;
}

}  // namespace quorvane
