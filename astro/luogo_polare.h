// SPDX-License-Identifier: MIT
#pragma once
#include "astro/osservazione.h"

namespace quorvane {

// Mean place of Polaris of date and its hour angle, degrees.
// Catalogue place of epoch 2000 (at 2000 January 1, 0 h) moved by proper motion,
// then by the rigorous IAU 1976 precession with zeta, z and theta (Lieske et al.
// 1977; Meeus, Astronomical Algorithms, eqs. 21.2 and 21.4).
// State: reads anno..secondi, which it leaves as they were (the epoch's Julian
// Day is reckoned without them), and tempo_siderale; overwrites jd, anno_jd and
// correzione_gregoriana; writes ascensione_retta, declinazione,
// distanza_polare, angolo_orario.
// jd is left as the Julian Day of the entered date and clock time, without
// zone or longitude; correzione_gregoriana holds the direction component B of
// the precessed place.
// A place at the pole of date gets a declination of +-90 by the sign of its
// direction component, as the arcsine gives; a non-finite jd gives NaN for all
// four results.
void luogo_medio_polare(Osservazione& s);

}  // namespace quorvane
