// SPDX-License-Identifier: MIT
#include "astro/luogo_apparente_erfa.h"

#include <erfam.h>

namespace quorvane {

LuogoApparente luogo_apparente_da_astrom(const StellaCatalogo& stella, eraASTROM astrom, double equazione_origini,
                                         const ScaleTempo& tempo, double longitudine_gradi) {
    double ri = 0, di = 0;
    eraAtciq(stella.ascensione_retta, stella.declinazione, stella.moto_ascensione, stella.moto_declinazione,
             stella.parallasse, stella.velocita_radiale, &astrom, &ri, &di);

    const double rotazione_locale = eraEra00(tempo.ut1_1, tempo.ut1_2) + longitudine_gradi * ERFA_DD2R;
    LuogoApparente p{};
    p.ascensione_retta_cirs = eraAnp(ri);
    p.declinazione_cirs = di;
    p.equazione_origini = equazione_origini;
    p.ascensione_retta = eraAnp(ri - equazione_origini) * ERFA_DR2D;
    p.declinazione = di * ERFA_DR2D;
    p.distanza_polare = 90 - p.declinazione;
    p.tempo_siderale = eraAnp(rotazione_locale - equazione_origini) * ERFA_DR2D / 15;
    p.angolo_orario = eraAnp(rotazione_locale - ri) * ERFA_DR2D;
    return p;
}

}  // namespace quorvane
