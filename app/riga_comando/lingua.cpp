// SPDX-License-Identifier: MIT
#include "app/riga_comando/lingua.h"

#include "app/riga_comando/citazione.h"

namespace quorvane {

// Matches a language code exactly, case included, so "IT" gives none, and words the line that
// tells the user of a refusal.
std::optional<Lingua> lingua_da_testo(std::string_view testo) {
    if (testo == "it") return Lingua::italiano;
    if (testo == "en") return Lingua::inglese;
    return std::nullopt;
}

std::string lingua_rifiutata(std::string_view testo) { return "language " + citato(testo) + " must be it or en"; }

}  // namespace quorvane
