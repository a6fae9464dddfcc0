// SPDX-License-Identifier: MIT
#include "astro/polare_hipparcos.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/angoli.h"

namespace quorvane {

namespace {

// HIP 11767, van Leeuwen 2007 (I/311): ICRS place at the epoch J1991.25.
constexpr double ascensione_retta_1991 = 37.94614689;  // degrees
constexpr double declinazione_1991 = 89.26413805;      // degrees
constexpr double moto_ascensione_cos = 44.48;          // mas per year, dRA/dt x cos dec
constexpr double moto_declinazione = -11.85;           // mas per year
constexpr double parallasse = 7.54;                    // mas
// Systemic velocity of the spectroscopic orbit, Kamper 1996, JRASC 90, 140.
// Hipparcos gives none; over 1800-2200 it moves the place by well under 0.01 mas.
constexpr double velocita_radiale = -16.42;  // km/s

constexpr double jd_epoca_hipparcos = ERFA_DJ00 - 8.75 * ERFA_DJY;  // J1991.25, TT

StellaCatalogo al_2000() {
    const double delta = declinazione_1991 * radianti_per_grado;
    const double mas = ERFA_DAS2R / 1000;
    StellaCatalogo s{};
    // The catalogue's proper motion in RA is on the sky; ERFA wants it in RA itself.
    // Status 0 for these values; the tests check the place it gives at J2000.0.
    eraPmsafe(ascensione_retta_1991 * radianti_per_grado, delta, moto_ascensione_cos * mas / std::cos(delta),
              moto_declinazione * mas, parallasse / 1000, velocita_radiale, jd_epoca_hipparcos, 0, ERFA_DJ00, 0,
              &s.ascensione_retta, &s.declinazione, &s.moto_ascensione, &s.moto_declinazione, &s.parallasse,
              &s.velocita_radiale);
    return s;
}

}  // namespace

const StellaCatalogo& polare_hipparcos() {
    static const StellaCatalogo polare = al_2000();
    return polare;
}

}  // namespace quorvane
