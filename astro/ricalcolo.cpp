// SPDX-License-Identifier: MIT
#include "astro/ricalcolo.h"

namespace quorvane {

// Computes the sidereal time first, because the star's hour angle is reckoned from it, and returns
// both results together.
Astronomia calcola_astronomia(const IstanteCivile& istante, const LuogoOrario& luogo, Polo polo) {
    const Intermedi intermedi = calc_tempo_siderale(istante, luogo);
    return {intermedi, luogo_medio_polare(istante, intermedi.tempo_siderale, polo)};
}

}  // namespace quorvane
