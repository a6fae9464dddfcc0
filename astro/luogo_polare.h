// SPDX-License-Identifier: MIT
#pragma once
#include "astro/istante_civile.h"
#include "astro/polo.h"
#include "astro/tempo_siderale.h"

namespace quorvane {

// The working steps of the mean place between the two Julian Days and the
// results: proper motion, precession and the direction of date.

// A star as the method takes it: its catalogue place at 2000 January 1, 0 h
// and its proper motion, in the method's own units.
struct StellaMetodo {
    double ascensione_retta;   // degrees
    double declinazione;       // degrees
    double moto_ascensione;    // seconds of time per year, in right ascension itself
    double moto_declinazione;  // arcseconds per year
};

// The method's star of the pole, as its description gives it: Polaris's
// catalogue place in the north, sigma Octantis's Gaia DR3 place (HIP 104382,
// via SIMBAD, epoch J2000.0) in the south.
const StellaMetodo& stella_metodo(Polo polo);

// Every intermediate of the carry of a star from its epoch to a date.
struct LuogoMedio {
    double T, t, dt;          // Julian centuries: J2000.0 to the epoch, epoch to date, proper motion
    double alfa1, delta1;     // catalogue place moved by proper motion, degrees
    double zeta, z, theta;    // precession angles, arcseconds
    double A, B, C;           // direction of the precessed place
    double ascensione_retta;  // degrees, not reduced to 0..360
    double declinazione;      // degrees
};

// The star carried from the epoch's Julian Day jd_epoca to jd, both as plain
// Julian Days of a clock that shows Universal Time. Rigorous IAU 1976
// precession (Lieske et al. 1977; Meeus, Astronomical Algorithms, eqs. 21.2
// and 21.4) with the angles taken from an epoch T centuries from J2000.0.
// rad and gradi are the degree-radian conversion factors. One path for every star.
LuogoMedio luogo_medio(double jd_epoca, double jd, double rad, double gradi,
                       const StellaMetodo& stella = stella_metodo(Polo::nord));

// Right ascension less z, degrees, from the direction components A and B: the
// arctangent of A / B, with 180 added for a negative B, and 90 or 270 for B = 0
// by the sign of A (0 when both are 0). Lies between -90 and 270.
double quadrante(double A, double B, double gradi);

// Declination, degrees, as the arcsine of C written through the arctangent.
// A star at the pole (1 - C^2 equal to 0, or just below it by rounding) gets
// +90 or -90 by the sign of C, as the arcsine gives.
double declinazione_da_C(double C, double gradi);

// The pole's star of date: its place and its hour angle, degrees.
struct PostoPolare {
    Polo polo = Polo::nord;       // whose star: Polaris, or sigma Octantis
    double ascensione_retta = 0;  // the method's is not reduced to 0..360 in the north
    double declinazione = 0;
    double distanza_polare = 0;  // from the pole: distanza_dal_polo
    double angolo_orario = 0;    // tempo_siderale * 15 - ascensione_retta; not reduced
};

// The mean place of date of the pole's star, with the values it passed through.
struct LuogoMedioPolare : PostoPolare {
    double jd = 0;  // Julian Day of the entered date and clock time, without zone or longitude
    double B = 0;   // the direction component B of the precessed place
};

// Mean place of date of the pole's star (stella_metodo of polo) and its hour
// angle, for the entered local instant and the local apparent sidereal time
// tempo_siderale (hours).
// Catalogue place of epoch 2000 (at 2000 January 1, 0 h) moved by proper
// motion, then precessed by luogo_medio. The epoch's Julian Day and the
// date's are both reckoned without zone, longitude or legal hour.
// In the south the right ascension is brought into 0..360 (the description's
// ascensione_in_un_giro).
// A place at the pole of date gets a declination of +-90 by the sign of its
// direction component, as the arcsine gives; a non-finite jd gives NaN for all
// four results.
LuogoMedioPolare luogo_medio_polare(const IstanteCivile& istante, double tempo_siderale, Polo polo);

// The astronomy of one recompute: the sidereal time and what it was computed
// from, then the mean place of the pole's star and its hour angle.
struct Astronomia {
    Intermedi intermedi;
    LuogoMedioPolare luogo;
};

// calc_tempo_siderale, then luogo_medio_polare, for the entered local instant
// at that place. Checks nothing: whatever it is given is computed.
Astronomia calcola_astronomia(const IstanteCivile& istante, const LuogoOrario& luogo, Polo polo);

}  // namespace quorvane
