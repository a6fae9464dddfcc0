// SPDX-License-Identifier: MIT
#pragma once
#include "astro/campi.h"
#include "astro/osservazione.h"

namespace quorvane {

// The values one recompute reaches before the mean place reuses jd for the
// Julian Day without zone, longitude and daylight terms: what the sidereal
// time was computed from, in the units of the state.
struct Intermedi {
    double jd = 0;              // Julian Day in local mean time, days
    double t_secoli = 0;        // Julian centuries from J2000.0
    double delta_psi = 0;       // nutation in longitude, 0.0001"
    double epsilon = 0;         // true obliquity, degrees
    double tempo_siderale = 0;  // local apparent sidereal time, hours
};

// Reads Text1..Text6 through valore_campo (an empty field gives 0); writes anno..secondi.
void leggi_data_ora(Osservazione& s, const LetturaCampi& campi);

// The astronomy of one recompute: leggi_data_ora, calc_tempo_siderale, then
// luogo_medio_polare. Checks nothing: whatever the fields hold is computed.
// Reads the eight fields and correzione_legale, rad, pi_greco; writes what the
// three procedures write, and returns the values taken before the mean place.
Intermedi calcola_astronomia(Osservazione& s, const LetturaCampi& campi);

}  // namespace quorvane
