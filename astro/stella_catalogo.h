// SPDX-License-Identifier: MIT
#pragma once
#include "astro/polo.h"

namespace quorvane {

// A star's catalogue place in the form ERFA's astrometry routines take it:
// ICRS, epoch J2000.0 (TDB).
struct StellaCatalogo {
    double ascensione_retta;   // radians
    double declinazione;       // radians
    double moto_ascensione;    // dRA/dt, radians per Julian year (not multiplied by cos dec)
    double moto_declinazione;  // dDec/dt, radians per Julian year
    double parallasse;         // arcseconds
    double velocita_radiale;   // km/s, positive receding
    Polo polo = Polo::nord;    // the pole it marks: its distance is taken from that one
};

}  // namespace quorvane
