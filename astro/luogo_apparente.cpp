// SPDX-License-Identifier: MIT
#include "astro/luogo_apparente.h"

#include <erfa.h>

#include "astro/luogo_apparente_erfa.h"

namespace quorvane {

// Computes the star-independent quantities and the equation of the origins from two-part TT, then
// leaves the star, longitude and hour angle to luogo_apparente_da_astrom.
LuogoApparente luogo_apparente(const StellaCatalogo& stella, const ScaleTempo& tempo, double longitudine_gradi) {
    eraASTROM astrom{};
    double equazione_origini = 0;
    eraApci13(tempo.tt_1, tempo.tt_2, &astrom, &equazione_origini);
    return luogo_apparente_da_astrom(stella, astrom, equazione_origini, tempo, longitudine_gradi);
}

}  // namespace quorvane
