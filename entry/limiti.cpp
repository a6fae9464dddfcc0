// SPDX-License-Identifier: MIT
#include "entry/limiti.h"

#include "astro/testo_campo.h"

namespace quorvane {

// Joins both bounds with "..", then adds a blank and the unit unless the unit is "".
std::string testo_intervallo(const Limite& limite) {
    std::string testo = testo_breve(limite.minimo) + ".." + testo_breve(limite.massimo);
    if (*limite.unita) testo += std::string(" ") + limite.unita;
    return testo;
}

}  // namespace quorvane
