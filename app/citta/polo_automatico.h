// SPDX-License-Identifier: MIT
#pragma once
// --pole auto: the pole of the hemisphere the observer stands in, from the
// latitude in force, and the caption that names its star and says why.

#include <optional>
#include <string>
#include <string_view>

#include "app/riga_comando/opzioni_comuni.h"
#include "app/testi.h"
#include "astro/polo.h"

namespace quorvane {

struct PoloScelto {
    Polo polo = Polo::nord;
    // The place whose latitude chose it: --city's, or the zone's principal
    // city ("Sydney"); empty for a latitude alone (--latitude, the GPS).
    std::string luogo;
    std::optional<double> latitudine;  // none: no latitude known, the north
};

// The latitude in force, in this order: the observer's (--latitude, the GPS
// with --apparent, the city with --apparent), the city's, that of the
// principal city of the zone named (tzdata's zone1970.tab); the south below 0.
PoloScelto polo_automatico(const OpzioniComuni& opzioni, std::string_view zona);

// "σ Ottante: Sydney è a sud dell'equatore", in the window's language.
std::string didascalia_polo_automatico(const PoloScelto& scelto, const Traduttore& traduttore = senza_traduzione());

}  // namespace quorvane
