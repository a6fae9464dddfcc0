// SPDX-License-Identifier: MIT
#pragma once
#include <optional>

#include "astro/luogo_apparente.h"
#include "astro/osservazione.h"

namespace quorvane {

// The apparent place of date of the pole's star (astro/luogo_apparente.h:
// Polaris from Hipparcos, or sigma Octantis from Gaia DR3 by polo) in place
// of the method's mean place, for the picture and the readouts. The entered
// local instant goes to UT by the zone and the legal setting alone; the
// longitude only turns the hour angle.
// Reads polo, anno..secondi, fuso_orario and correzione_legale as the
// sidereal time left them; writes ascensione_retta, declinazione, distanza_polare and
// angolo_orario (degrees; the right ascension and the hour angle in 0..360).
// Gives the whole place, for the observed place to start from; for a year
// outside 1800..2200 it writes nothing and gives none.
std::optional<LuogoApparente> luogo_apparente_polare(Osservazione& s, double longitudine_gradi);

}  // namespace quorvane
