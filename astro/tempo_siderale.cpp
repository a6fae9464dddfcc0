// SPDX-License-Identifier: MIT
#include "astro/tempo_siderale.h"

#include <cmath>

#include "astro/angoli.h"
#include "astro/calendario_giuliano.h"
#include "astro/nutazione.h"

namespace quorvane {

double angolo_siderale_medio(double jd, double t_secoli) {
    const double t = t_secoli;
    const double angolo = ((jd - 2451545) * velocita_siderale + 280.46061837) + 0.000387933 * (t * t);
    return angolo - t * t * t / 38710000;
}

double riduzione_360(double angolo) {
    // The remainder is taken of the magnitude and given the angle's sign
    // afterwards. An angle of exactly 0 has no sign and stays 0. Nothing here
    // converts to an integer type, so an unbounded angle is harmless: an
    // infinity gives inf - inf, a NaN, and a NaN stays one.
    const double grandezza = std::fabs(angolo);
    double ridotto = grandezza - 360 * std::floor(grandezza / 360);
    if (angolo < 0) ridotto = -ridotto;
    if (ridotto < 0) ridotto = ridotto + 360;
    return ridotto;
}

double equazione_equinozi(double epsilon, double delta_psi, double rad) {
    // delta_psi / 10000 is in arcseconds, and 15" make a second of time.
    return std::cos(epsilon * rad) * delta_psi / 150000;
}

double ore_siderali(double angolo_ridotto, double equazione) { return (angolo_ridotto * 3600 / 15 + equazione) / 3600; }

double tempo_siderale_apparente(double jd, double t_secoli, double delta_psi, double epsilon, double rad) {
    const double angolo = riduzione_360(angolo_siderale_medio(jd, t_secoli));
    return ore_siderali(angolo, equazione_equinozi(epsilon, delta_psi, rad));
}

Intermedi calc_tempo_siderale(const IstanteCivile& istante, const LuogoOrario& luogo) {
    const GiornoGiuliano g = giorno_giuliano(istante, luogo);
    const NutazioneObliquita n = calcolo_lambda_beta_eps_rid(g.t_secoli);
    // jd is in the observer's local mean time, so the Greenwich formula already
    // gives the local sidereal angle: the longitude is not added again.
    return {g.jd, g.t_secoli, n.delta_psi, n.epsilon,
            tempo_siderale_apparente(g.jd, g.t_secoli, n.delta_psi, n.epsilon, radianti_per_grado)};
}

}  // namespace quorvane
