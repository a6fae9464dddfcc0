// SPDX-License-Identifier: MIT
#pragma once
#include "astro/stella_catalogo.h"

namespace quorvane {

// sigma Octantis (HIP 104382), the southern pole star, from Gaia DR3 (Gaia
// Collaboration 2023, CDS catalogue I/355) as SIMBAD lists it propagated to
// the epoch J2000.0, with the Gaia DR3 radial velocity. Its pole is the south one.
const StellaCatalogo& sigma_ottante_gaia();

}  // namespace quorvane
