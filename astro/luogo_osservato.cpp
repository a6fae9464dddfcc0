// SPDX-License-Identifier: MIT
#include "astro/luogo_osservato.h"

#include <erfa.h>
#include <erfam.h>

#include "astro/angoli.h"

namespace quorvane {

LuogoOsservato luogo_osservato(const LuogoApparente& apparente, const ScaleTempo& tempo, double longitudine_gradi,
                               double latitudine_gradi, const Atmosfera& aria) {
    double refa = 0, refb = 0;
    eraRefco(aria.pressione_hpa, aria.temperatura_c, aria.umidita_relativa, aria.lunghezza_onda_um, &refa, &refb);

    eraASTROM astrom{};
    eraApio(eraSp00(tempo.tt_1, tempo.tt_2), eraEra00(tempo.ut1_1, tempo.ut1_2), longitudine_gradi * radianti_per_grado,
            latitudine_gradi * radianti_per_grado, 0, 0, 0, refa, refb, &astrom);
    // First without air: the geometric place, and the size of the refraction.
    astrom.refa = 0;
    astrom.refb = 0;
    double azimut_vuoto = 0, zenitale_vuoto = 0, orario_vuoto = 0, declinazione_vuoto = 0, ascensione_vuoto = 0;
    eraAtioq(apparente.ascensione_retta_cirs, apparente.declinazione_cirs, &astrom, &azimut_vuoto, &zenitale_vuoto,
             &orario_vuoto, &declinazione_vuoto, &ascensione_vuoto);

    astrom.refa = refa;
    astrom.refb = refb;
    double azimut = 0, zenitale = 0, orario = 0, declinazione = 0, ascensione = 0;
    eraAtioq(apparente.ascensione_retta_cirs, apparente.declinazione_cirs, &astrom, &azimut, &zenitale, &orario,
             &declinazione, &ascensione);
    // Seen or not by its refracted altitude: the air keeps a star in view a
    // little below the geometric horizon. Under the horizon, the geometric place.
    const bool sotto_orizzonte = zenitale > ERFA_DPI / 2;
    if (sotto_orizzonte) {
        azimut = azimut_vuoto;
        zenitale = zenitale_vuoto;
        orario = orario_vuoto;
        declinazione = declinazione_vuoto;
    }

    LuogoOsservato o{};
    o.azimut = eraAnp(azimut) * gradi_per_radiante;
    o.distanza_zenitale = zenitale * gradi_per_radiante;
    o.altezza = 90 - o.distanza_zenitale;
    o.rifrazione = (zenitale_vuoto - zenitale) * ERFA_DR2AS;
    o.angolo_orario = eraAnp(orario) * gradi_per_radiante;
    o.declinazione = declinazione * gradi_per_radiante;
    o.distanza_polare = distanza_dal_polo(apparente.polo, o.declinazione);
    o.sotto_orizzonte = sotto_orizzonte;
    return o;
}

}  // namespace quorvane
