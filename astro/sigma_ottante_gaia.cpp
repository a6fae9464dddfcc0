// SPDX-License-Identifier: MIT
#include "astro/sigma_ottante_gaia.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/angoli.h"

namespace quorvane {

namespace {

// HIP 104382, Gaia DR3 via SIMBAD: ICRS place at the epoch J2000.0,
// 21h 08m 46.86357s, -88 deg 57' 23.3983".
constexpr double ascensione_retta_ore = 21 + 8.0 / 60 + 46.86357 / 3600;
constexpr double declinazione_gradi = -(88 + 57.0 / 60 + 23.3983 / 3600);
constexpr double moto_ascensione_cos = 26.323;  // mas per year, dRA/dt x cos dec
constexpr double moto_declinazione = 4.721;     // mas per year
constexpr double parallasse = 11.1005;          // mas
constexpr double velocita_radiale = 9.64;       // km/s

StellaCatalogo al_2000() {
    const double mas = ERFA_DAS2R / 1000;
    StellaCatalogo s{};
    s.ascensione_retta = ascensione_retta_ore * 15 * radianti_per_grado;
    s.declinazione = declinazione_gradi * radianti_per_grado;
    // The catalogue's proper motion in RA is on the sky; ERFA wants it in RA itself.
    s.moto_ascensione = moto_ascensione_cos * mas / std::cos(s.declinazione);
    s.moto_declinazione = moto_declinazione * mas;
    s.parallasse = parallasse / 1000;
    s.velocita_radiale = velocita_radiale;
    s.polo = Polo::sud;
    return s;
}

}  // namespace

const StellaCatalogo& sigma_ottante_gaia() {
    static const StellaCatalogo sigma = al_2000();
    return sigma;
}

}  // namespace quorvane
