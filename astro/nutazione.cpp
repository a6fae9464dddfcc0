#include "astro/nutazione.h"

#include <array>
#include <cstddef>
#include <cmath>

#include "astro/serie_nutazione.h"
#include "astro/tabella_nutazione.h"

namespace quorvane {

namespace {

// Fundamental arguments of the Moon and the Sun, degrees (Meeus, ch. 22).
struct Argomenti {
    double D, M, M1, F, Om;
};

Argomenti argomenti_fondamentali(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return {
        297.85036 + 445267.11148 * t - 0.0019142 * t2 + t3 / 189474,
        357.52772 + 35999.05034 * t - 0.0001603 * t2 - t3 / 300000,
        134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250,
        93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270,
        125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000,
    };
}

// Laskar's coefficients, arcseconds, for the powers 0 to 10 of U = T / 100.
constexpr std::array<double, 11> coefficienti_obliquita = {
    21.448, -4680.93, -1.55, 1999.25, -51.38, -249.67, -39.05, 7.12, 27.87, 5.79, 2.45,
};

}  // namespace

Nutazione serie_nutazione(double t_secoli, double rad) {
    const Argomenti a = argomenti_fondamentali(t_secoli);
    Nutazione n{0, 0};
    // The sine sum and the cosine sum are kept apart, each added up in table
    // order from the first row's term on, so one pass gives the same two sums
    // as two, while each row's argument is formed only once. The arguments are
    // not reduced to 0..360: sin() and cos() take them as they come.
    for (std::size_t i = 0; i < tabella_nutazione.size(); ++i) {
        const TermineNutazione& r = tabella_nutazione[i];
        const double argomento = rad * (r.D * a.D + r.M * a.M + r.M1 * a.M1 + r.F * a.F + r.Om * a.Om);
        const double termine_psi = (r.s0 + r.s1 * t_secoli) * std::sin(argomento);
        n.delta_psi = i == 0 ? termine_psi : n.delta_psi + termine_psi;
        // A row with a cosine coefficient of 0 adds nothing to the obliquity.
        if (r.c0 != 0 || r.c1 != 0) {
            const double termine_epsilon = (r.c0 + r.c1 * t_secoli) * std::cos(argomento);
            n.delta_epsilon = i == 0 ? termine_epsilon : n.delta_epsilon + termine_epsilon;
        }
    }
    return n;
}

double obliquita_media(double t_secoli) {
    const double u = t_secoli / 100;
    double somma = coefficienti_obliquita[0];
    double potenza = 1;
    for (std::size_t k = 1; k < coefficienti_obliquita.size(); ++k) {
        potenza *= u;
        somma += coefficienti_obliquita[k] * potenza;
    }
    return somma;
}

void calcolo_lambda_beta_eps_rid(Osservazione& s) {
    const Nutazione n = serie_nutazione(s.t_secoli, s.rad);
    s.delta_psi = n.delta_psi;
    // 84360" is 23 deg 26', the part of the obliquity that Laskar's series leaves out.
    s.epsilon = ((obliquita_media(s.t_secoli) + n.delta_epsilon / 10000) + 84360) / 3600;
}

}  // namespace quorvane
