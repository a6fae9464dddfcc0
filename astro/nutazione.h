// SPDX-License-Identifier: MIT
#pragma once

namespace quorvane {

// The halves of the nutation, kept apart so that the nutation in obliquity and
// the mean obliquity, which the recompute does not return, can be checked on
// their own.

// Nutation in longitude and in obliquity, both in units of 0.0001".
struct Nutazione {
    double delta_psi;
    double delta_epsilon;
};

// The 63-term IAU 1980 series (Meeus, Astronomical Algorithms, 2nd ed.,
// ch. 22, Table 22.A) at t_secoli Julian centuries from J2000.0; rad is the
// degrees-to-radians factor. The fundamental arguments are used
// unreduced, and both sums run over the rows in table order.
Nutazione serie_nutazione(double t_secoli, double rad);

// Laskar's mean obliquity of the ecliptic (Meeus, eq. 22.3), in arcseconds
// beyond 23 deg 26'. Meant for 10000 years either side of J2000.0.
double obliquita_media(double t_secoli);

// True obliquity of the ecliptic, degrees: the mean obliquity at t_secoli plus
// the nutation in obliquity delta_epsilon (0.0001").
double obliquita_vera(double t_secoli, double delta_epsilon);

// Nutation in longitude and true obliquity of the ecliptic.
struct NutazioneObliquita {
    double delta_psi;  // 0.0001"
    double epsilon;    // true obliquity, degrees
};

// Given t_secoli Julian centuries from J2000.0: serie_nutazione and obliquita_vera.
NutazioneObliquita calcolo_lambda_beta_eps_rid(double t_secoli);

}  // namespace quorvane
