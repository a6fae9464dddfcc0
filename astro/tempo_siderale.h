// SPDX-License-Identifier: MIT
#pragma once
#include "astro/campi.h"
#include "astro/osservazione.h"

namespace quorvane {

// Local apparent sidereal time, hours.
// Runs giorno_giuliano and calcolo_lambda_beta_eps_rid, then the mean sidereal
// time at any instant (Meeus, Astronomical Algorithms, eq. 12.4) fed with the
// local-mean-time jd, plus the equation of the equinoxes.
// State: reads what giorno_giuliano reads, and rad; writes tempo_siderale and
// what the two procedures write (jd, t_secoli, delta_psi, epsilon among them).
void calc_tempo_siderale(Osservazione& s, const LetturaCampi& campi);

}  // namespace quorvane
