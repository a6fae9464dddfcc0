// SPDX-License-Identifier: MIT
#include "astro/stella_del_polo.h"

#include "astro/polare_hipparcos.h"
#include "astro/sigma_ottante_gaia.h"

namespace quorvane {

// Chooses between two catalogue entries by reference; every value but Polo::sud gets Polaris.
const StellaCatalogo& stella_del_polo(Polo polo) {
    return polo == Polo::sud ? sigma_ottante_gaia() : polare_hipparcos();
}

}  // namespace quorvane
