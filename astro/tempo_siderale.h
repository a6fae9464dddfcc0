#pragma once
#include "campi.h"
#include "osservazione.h"

namespace quorvane {

// Local apparent sidereal time, hours.
// Runs giorno_giuliano and calcolo_lambda_beta_eps_rid, then the mean sidereal
// time at any instant (Meeus, Astronomical Algorithms, eq. 12.4) fed with the
// local-mean-time jd, plus the equation of the equinoxes. Writes tempo_siderale
// and everything the two procedures write.
void calc_tempo_siderale(Osservazione& s, const LetturaCampi& campi);

}  // namespace quorvane
