// SPDX-License-Identifier: MIT
#pragma once
#include <optional>

#include "astro/istante_civile.h"
#include "astro/luogo_apparente.h"
#include "astro/polo.h"

namespace quorvane {

// The apparent place of date of the pole's star (astro/luogo_apparente.h:
// Polaris from Hipparcos, or sigma Octantis from Gaia DR3 by polo) in place
// of the method's mean place, for the picture and the readouts. The entered
// local instant goes to UT by the zone and the legal setting alone; the
// longitude only turns the hour angle.
// Gives the whole place (degrees; the right ascension and the hour angle in
// 0..360), for the observed place to start from; none for a year outside
// 1800..2200.
std::optional<LuogoApparente> luogo_apparente_polare(const IstanteCivile& istante, const LuogoOrario& luogo, Polo polo);

}  // namespace quorvane
