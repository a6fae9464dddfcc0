// SPDX-License-Identifier: MIT
#include "astro/luogo_apparente_polare.h"

#include "astro/luogo_apparente.h"
#include "astro/scale_tempo.h"
#include "astro/stella_del_polo.h"

namespace quorvane {

// Turns the civil instant into time scales, then computes the chosen pole's star from them.
std::optional<LuogoApparente> luogo_apparente_polare(const IstanteCivile& istante, const LuogoOrario& luogo,
                                                     Polo polo) {
    const auto tempo = scale_tempo(istante, luogo);
    // Must come before the dereference below: an empty optional holds no ScaleTempo for
    // luogo_apparente.
    if (!tempo) return std::nullopt;
    return luogo_apparente(stella_del_polo(polo), *tempo, luogo.longitudine);
}

}  // namespace quorvane
