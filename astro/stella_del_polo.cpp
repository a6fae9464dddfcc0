// SPDX-License-Identifier: MIT
#include "astro/stella_del_polo.h"

namespace quorvane {

const StellaCatalogo& stella_del_polo(Polo polo) { return descrizione_polo(polo).apparente(); }

}  // namespace quorvane
