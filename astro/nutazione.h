// SPDX-License-Identifier: MIT
#pragma once
#include "astro/osservazione.h"

namespace quorvane {

// Nutation in longitude and true obliquity of the ecliptic.
// IAU 1980 series in the 63-term form of Meeus, Astronomical Algorithms,
// 2nd ed., ch. 22 (Table 22.A), and Laskar's mean obliquity (eq. 22.3).
// Reads t_secoli; writes delta_psi (0.0001") and epsilon (degrees).
void calcolo_lambda_beta_eps_rid(Osservazione& s);

}  // namespace quorvane
