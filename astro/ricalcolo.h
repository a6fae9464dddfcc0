// SPDX-License-Identifier: MIT
#pragma once
#include "astro/istante_civile.h"
#include "astro/luogo_polare.h"
#include "astro/polo.h"
#include "astro/tempo_siderale.h"

namespace quorvane {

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
