// SPDX-License-Identifier: MIT
#include "astro/nutazione.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "astro/angoli.h"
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

constexpr bool ha_coseno(const TermineNutazione& r) { return r.c0 != 0 || r.c1 != 0; }

// The rows with a cosine coefficient, or those without one, in table order.
template <bool con_coseno>
constexpr auto righe() {
    constexpr auto quante =
        static_cast<std::size_t>(std::count_if(tabella_nutazione.begin(), tabella_nutazione.end(),
                                               [](const TermineNutazione& r) { return ha_coseno(r) == con_coseno; }));
    std::array<std::size_t, quante> indici{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < tabella_nutazione.size(); ++i)
        if (ha_coseno(tabella_nutazione[i]) == con_coseno) indici[k++] = i;
    return indici;
}

constexpr auto righe_con_coseno = righe<true>();
constexpr auto righe_senza_coseno = righe<false>();
static_assert(righe_con_coseno.front() == 0, "both sums start from the first row's term");

}  // namespace

Nutazione serie_nutazione(double t_secoli, double rad) {
    const Argomenti a = argomenti_fondamentali(t_secoli);
    constexpr std::size_t n = tabella_nutazione.size();

    // Each row's argument is formed once, for its sine and its cosine alike.
    // The arguments are not reduced to 0..360: sin() and cos() take them as
    // they come.
    std::array<double, n> argomento;
    for (std::size_t i = 0; i < n; ++i) {
        const TermineNutazione& r = tabella_nutazione[i];
        argomento[i] = rad * (r.D * a.D + r.M * a.M + r.M1 * a.M1 + r.F * a.F + r.Om * a.Om);
    }
    // The functions are taken apart from the sums: a row with a cosine
    // coefficient gets both from one sincos, a row without one only its sine,
    // which is what most of the time goes to.
    std::array<double, n> seno, coseno;
    for (std::size_t i : righe_con_coseno) {
        seno[i] = std::sin(argomento[i]);
        coseno[i] = std::cos(argomento[i]);
    }
    for (std::size_t i : righe_senza_coseno) seno[i] = std::sin(argomento[i]);

    // Both sums run in table order from the first row's term; a row with a
    // cosine coefficient of 0 adds nothing to the obliquity.
    const TermineNutazione& prima = tabella_nutazione[0];
    Nutazione somma{(prima.s0 + prima.s1 * t_secoli) * seno[0], (prima.c0 + prima.c1 * t_secoli) * coseno[0]};
    for (std::size_t i = 1; i < n; ++i) {
        const TermineNutazione& r = tabella_nutazione[i];
        somma.delta_psi += (r.s0 + r.s1 * t_secoli) * seno[i];
    }
    for (std::size_t k = 1; k < righe_con_coseno.size(); ++k) {
        const std::size_t i = righe_con_coseno[k];
        const TermineNutazione& r = tabella_nutazione[i];
        somma.delta_epsilon += (r.c0 + r.c1 * t_secoli) * coseno[i];
    }
    return somma;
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

double obliquita_vera(double t_secoli, double delta_epsilon) {
    // 84360" is 23 deg 26', the part of the obliquity that Laskar's series leaves out.
    return ((obliquita_media(t_secoli) + delta_epsilon / 10000) + 84360) / 3600;
}

NutazioneObliquita calcolo_lambda_beta_eps_rid(double t_secoli) {
    const Nutazione n = serie_nutazione(t_secoli, radianti_per_grado);
    return {n.delta_psi, obliquita_vera(t_secoli, n.delta_epsilon)};
}

}  // namespace quorvane
