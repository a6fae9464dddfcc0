// SPDX-License-Identifier: MIT
#pragma once
// What quorvane-calc prints of each instant, as a list of named fields: the
// JSON keys and the CSV columns, in order, and the text of --help that
// explains them. A new output is one more row.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/calc/calcolo.h"

namespace quorvane {

// Nothing (JSON null, an empty CSV cell), a number, a text, a truth value or
// a list of texts. A text or a list that the computation holds is lent, not copied.
using ValoreUscita =
    std::variant<std::monostate, double, std::string, std::string_view, bool, const std::vector<std::string>*>;

// The text of a value, lent or owned; none for a value that is no text.
const std::string_view* testo_di(const ValoreUscita& valore, std::string_view& appoggio);

struct CampoUscita {
    const char* nome;    // the JSON key and the CSV column
    const char* gruppo;  // the JSON object it is grouped in ("readouts"), or nullptr
    ValoreUscita (*valore)(const Calcolo& calcolo);
    const char* descrizione;  // for --help, one line
};

// The fields of each instant for these options, in order: the transits only
// with --transits.
std::vector<CampoUscita> campi_uscita(const Opzioni& opzioni);

// Every field there is, for --help.
std::vector<CampoUscita> tutti_i_campi_uscita();

}  // namespace quorvane
