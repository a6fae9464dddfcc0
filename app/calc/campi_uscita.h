#pragma once
// What quorvane-calc prints of each instant, as a list of named fields: the
// JSON keys and the CSV columns, in order, and the text of --help that
// explains them. A new output is one more row.

#include <string>
#include <variant>
#include <vector>

#include "app/calc/calcolo.h"

namespace quorvane {

// Nothing (JSON null, an empty CSV cell), a number, a text or a truth value.
using ValoreUscita = std::variant<std::monostate, double, std::string, bool>;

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
