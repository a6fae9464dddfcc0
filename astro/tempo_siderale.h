// SPDX-License-Identifier: MIT
#pragma once
#include "astro/istante_civile.h"

namespace quorvane {

// The rate of the mean sidereal angle, degrees per day of Universal Time: a
// turn and some 0.986 degrees (Meeus, Astronomical Algorithms, eq. 12.4).
inline constexpr double velocita_siderale = 360.98564736629;

// The steps of the sidereal time, each on its own so that the worked values
// between them can be checked.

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

// Local apparent sidereal time, hours: the three steps above in turn, for a
// jd in local mean time, its t_secoli, the nutation in longitude delta_psi
// (0.0001") and the true obliquity epsilon (degrees). The longitude is not
// added: a local-mean-time jd already carries it.
double tempo_siderale_apparente(double jd, double t_secoli, double delta_psi, double epsilon, double rad);

// What the sidereal time of an instant is computed from, and the time itself.
struct Intermedi {
    double jd = 0;              // Julian Day in local mean time, days
    double t_secoli = 0;        // Julian centuries from J2000.0
    double delta_psi = 0;       // nutation in longitude, 0.0001"
    double epsilon = 0;         // true obliquity, degrees
    double tempo_siderale = 0;  // local apparent sidereal time, hours
};

// Local apparent sidereal time, hours, of the entered local instant at that
// place: giorno_giuliano and calcolo_lambda_beta_eps_rid, then
// tempo_siderale_apparente. Returns it with the values it was computed from.
Intermedi calc_tempo_siderale(const IstanteCivile& istante, const LuogoOrario& luogo);

}  // namespace quorvane
