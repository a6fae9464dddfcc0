// SPDX-License-Identifier: MIT
#pragma once
// The step of luogo_apparente after ERFA's star-independent parameters, shared
// with the series that reuses them. Includes ERFA: only astro's own sources use it.

#include <erfa.h>

#include "astro/luogo_apparente.h"

namespace quorvane {

// The star through eraAtciq with the parameters astrom (from eraApci13 or an
// equivalent), the equation of the origins that goes with them, and the hour
// angle from the Earth rotation angle of tempo's UT1.
LuogoApparente luogo_apparente_da_astrom(const StellaCatalogo& stella, eraASTROM astrom, double equazione_origini,
                                         const ScaleTempo& tempo, double longitudine_gradi);

}  // namespace quorvane
