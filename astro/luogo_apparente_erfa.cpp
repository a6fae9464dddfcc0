// SPDX-License-Identifier: MIT
#include "astro/luogo_apparente_erfa.h"

#include <erfam.h>

#include "astro/angoli.h"

namespace quorvane {

// The tree's one conversion is ERFA's own, to the last bit.
static_assert(radianti_per_grado == ERFA_DD2R && gradi_per_radiante == ERFA_DR2D);

// Takes a catalogue star to its apparent place: eraAtciq gives the CIRS right ascension and
// declination, and subtracting the equation of the origins refers the right ascension to the
// equinox. The CIRS pair stays in radians, as luogo_osservato feeds it back to ERFA; the other
// angles leave in degrees and the sidereal time in hours.
LuogoApparente luogo_apparente_da_astrom(const StellaCatalogo& stella, eraASTROM astrom, double equazione_origini,
                                         const ScaleTempo& tempo, double longitudine_gradi) {
    double ri = 0, di = 0;
    eraAtciq(stella.ascensione_retta, stella.declinazione, stella.moto_ascensione, stella.moto_declinazione,
             stella.parallasse, stella.velocita_radiale, &astrom, &ri, &di);

    const double rotazione_locale = eraEra00(tempo.ut1_1, tempo.ut1_2) + longitudine_gradi * radianti_per_grado;
    LuogoApparente p{};
    p.ascensione_retta_cirs = eraAnp(ri);
    p.declinazione_cirs = di;
    p.equazione_origini = equazione_origini;
    p.ascensione_retta = eraAnp(ri - equazione_origini) * gradi_per_radiante;
    p.declinazione = di * gradi_per_radiante;
    p.polo = stella.polo;
    p.distanza_polare = distanza_dal_polo(stella.polo, p.declinazione);
    p.tempo_siderale = eraAnp(rotazione_locale - equazione_origini) * gradi_per_radiante / 15;
    // Both terms count from the CIRS origin, so the equation of the origins, which would cancel,
    // is not needed.
    p.angolo_orario = eraAnp(rotazione_locale - ri) * gradi_per_radiante;
    return p;
}

}  // namespace quorvane
