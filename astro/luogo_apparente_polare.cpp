// SPDX-License-Identifier: MIT
#include "astro/luogo_apparente_polare.h"

#include "astro/luogo_apparente.h"
#include "astro/scale_tempo.h"
#include "astro/stella_del_polo.h"

namespace quorvane {

// Puts the apparent place over the four fields that luogo_medio_polare also writes, so it has to
// run after that step or its results are lost.
std::optional<LuogoApparente> luogo_apparente_polare(Osservazione& s, double longitudine_gradi) {
    const auto tempo = scale_tempo(s);
    // Leaves ahead of the four writes, so they keep their earlier values.
    if (!tempo) return std::nullopt;
    const LuogoApparente p = luogo_apparente(stella_del_polo(s.polo), *tempo, longitudine_gradi);
    s.ascensione_retta = p.ascensione_retta;
    s.declinazione = p.declinazione;
    s.distanza_polare = p.distanza_polare;
    s.angolo_orario = p.angolo_orario;
    return p;
}

}  // namespace quorvane
