// SPDX-License-Identifier: MIT
#pragma once
// A star low over the horizon, where the refraction model of the observed
// place stops following the air.

#include <optional>

#include "app/controllo_orario/avvisi_orari.h"
#include "astro/luogo_osservato.h"

namespace quorvane {

// Refraction, arcminutes, at the geometric (airless) altitude in degrees:
// Saemundsson's formula (Sky and Telescope 72, 1986, p. 70; Meeus,
// Astronomical Algorithms, eq. 16.4), 1.02 / tan(h + 10.3 / (h + 5.11)), for
// 1010 hPa and 10 C, scaled by (P / 1010) (283 / (273 + T)). Made for the
// low sky and good to some 0.1' there down to the horizon.
double rifrazione_saemundsson(double altezza_geometrica, const Atmosfera& aria);

// The warning for an observed place seen below altezza_bassa degrees: ERFA's
// model against Saemundsson's at its geometric altitude, and the turn of the
// hour angle between the two places it gives, at the observer's latitude
// (degrees). None higher up, or below the horizon, where nothing is drawn.
std::optional<OrizzonteBasso> orizzonte_basso(const LuogoOsservato& osservato, double latitudine,
                                              const Atmosfera& aria);

}  // namespace quorvane
