// SPDX-License-Identifier: MIT
#pragma once
#include "astro/stella_catalogo.h"

namespace quorvane {

// Polaris (alpha UMi, HIP 11767) from the new reduction of the Hipparcos data,
// van Leeuwen 2007, A&A 474, 653 (CDS catalogue I/311), carried from that
// catalogue's epoch J1991.25 to J2000.0 once, rigorously, with eraPmsafe.
const StellaCatalogo& polare_hipparcos();

}  // namespace quorvane
