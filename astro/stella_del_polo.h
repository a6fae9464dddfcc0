// SPDX-License-Identifier: MIT
#pragma once
#include "astro/polo.h"
#include "astro/stella_catalogo.h"

namespace quorvane {

// The catalogue entry of the pole's star for the apparent place: Polaris from
// Hipparcos in the north (astro/polare_hipparcos.h), sigma Octantis from Gaia
// DR3 in the south (astro/sigma_ottante_gaia.h).
const StellaCatalogo& stella_del_polo(Polo polo);

}  // namespace quorvane
