// SPDX-License-Identifier: MIT
#pragma once
#include "astro/scale_tempo.h"
#include "astro/stella_catalogo.h"

namespace quorvane {

// A star's apparent place of date and its hour angle.
struct LuogoApparente {
    double ascensione_retta;  // degrees, true equator and equinox of date, 0..360
    double declinazione;      // degrees, true equator of date
    double distanza_polare;   // degrees from the true pole (the CIP) of the star's hemisphere
    double tempo_siderale;    // local apparent sidereal time, hours, 0..24
    double angolo_orario;     // degrees, 0..360: local apparent sidereal time - ascensione_retta

    // The same place on the CIO-based side, as the observed place starts from it.
    double ascensione_retta_cirs;  // radians, 0..2 pi
    double declinazione_cirs;      // radians (equal to declinazione)
    double equazione_origini;      // radians: ERA - GAST

    Polo polo = Polo::nord;  // the star's pole, as its catalogue entry has it
};

// Apparent place of date: the catalogue place moved by space motion to the
// date, parallax from the Earth's barycentric place, light deflection by the
// Sun, annual aberration, then frame bias, IAU 2006 precession and IAU 2000A
// nutation (ERFA: eraApci13 for the star-independent part, eraAtciq for the
// star; IERS Conventions 2010, ch. 5). The CIRS right ascension goes to the
// true equinox through the equation of the origins; the hour angle is the
// Earth rotation angle at UT1 plus the east longitude less the CIRS right
// ascension, which equals the apparent sidereal time at the longitude less the
// true right ascension. TT stands for TDB (1.7 ms at most). No polar motion.
LuogoApparente luogo_apparente(const StellaCatalogo& stella, const ScaleTempo& tempo, double longitudine_gradi);

}  // namespace quorvane
