// SPDX-License-Identifier: MIT
#include "astro/delta_t.h"

namespace quorvane {

namespace {

// A polynomial in t with its coefficients from the constant term up.
template <int N>
double polinomio(const double (&c)[N], double t) {
    double somma = 0;
    for (int i = N - 1; i >= 0; --i) somma = somma * t + c[i];
    return somma;
}

}  // namespace

double delta_t_espenak_meeus(double y) {
    // Seconds; each piece in t = y - its expansion year, coefficients as published.
    if (y < 1800) {
        constexpr double c[] = {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000};
        return polinomio(c, y - 1700);
    }
    if (y < 1860) {
        constexpr double c[] = {13.72,       -0.332447,    0.0068612,     0.0041116,
                                -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875};
        return polinomio(c, y - 1800);
    }
    if (y < 1900) {
        constexpr double c[] = {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174};
        return polinomio(c, y - 1860);
    }
    if (y < 1920) {
        constexpr double c[] = {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197};
        return polinomio(c, y - 1900);
    }
    if (y < 1941) {
        constexpr double c[] = {21.20, 0.84493, -0.076100, 0.0020936};
        return polinomio(c, y - 1920);
    }
    if (y < 1961) {
        constexpr double c[] = {29.07, 0.407, -1.0 / 233, 1.0 / 2547};
        return polinomio(c, y - 1950);
    }
    if (y < 1986) {
        constexpr double c[] = {45.45, 1.067, -1.0 / 260, -1.0 / 718};
        return polinomio(c, y - 1975);
    }
    if (y < 2005) {
        constexpr double c[] = {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599};
        return polinomio(c, y - 2000);
    }
    if (y < 2050) {
        constexpr double c[] = {62.92, 0.32217, 0.005589};
        return polinomio(c, y - 2000);
    }
    const double u = (y - 1820) / 100;
    // 2050-2150: the long-term parabola, with a linear term that joins it to the
    // 2005-2050 piece at 2050 and vanishes at 2150.
    if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

}  // namespace quorvane
