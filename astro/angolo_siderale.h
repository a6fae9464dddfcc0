// SPDX-License-Identifier: MIT
#pragma once
// The steps of calc_tempo_siderale, each on its own so that the worked values
// between them can be checked.

namespace quorvane {

// Mean sidereal angle, degrees, not reduced: Meeus, Astronomical Algorithms,
// eq. 12.4, for the Julian Day jd and t_secoli centuries from J2000.0. Fed with
// a jd in local mean time it gives the local mean sidereal angle.
double angolo_siderale_medio(double jd, double t_secoli);

// The angle brought into 0..360 degrees: a non-zero exact multiple of 360
// gives 0, and so does 0 itself. Exact below 2^53 degrees; beyond (years of
// some 7e10, far outside the series' validity) the product 360 x Int(|angle|
// / 360) rounds by more than a turn and the result leaves 0..360. A non-finite
// angle gives NaN.
double riduzione_360(double angolo);

// Equation of the equinoxes, seconds of time, from the true obliquity epsilon
// (degrees) and delta_psi (0.0001"); rad is the degrees-to-radians factor.
double equazione_equinozi(double epsilon, double delta_psi, double rad);

// Apparent sidereal time, hours, from the reduced mean angle (degrees) and the
// equation of the equinoxes (seconds of time). Not reduced again: it can lie
// up to about a second of time below 0 h or above 24 h.
double ore_siderali(double angolo_ridotto, double equazione);

}  // namespace quorvane
