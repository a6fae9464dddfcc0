// SPDX-License-Identifier: MIT
#pragma once
// The schema of quorvane-calc's JSON, NDJSON and CSV: every field that it
// prints of an instant, declared once, in the documented order, each with its
// key, its group, its unit, the options that bring it, how it is read from
// the computation and what it means. The writers, the series table and the
// tests all read this table: a new output is one more row.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/calc/calcolo.h"

namespace quorvane {

// The schema's name and version, the value of the field "schema". The number
// goes up when a field is renamed, moved or changes its meaning or unit;
// adding a field keeps it.
inline constexpr const char* versione_schema = "quorvane-calc/1";

// Nothing (JSON null, an empty CSV cell), a number, a text, a truth value or
// a list of texts. A text or a list that the computation holds is lent, not copied.
using ValoreUscita =
    std::variant<std::monostate, double, std::string, std::string_view, bool, const std::vector<std::string>*>;

// The text of a value, lent or owned; none for a value that is no text.
const std::string_view* testo_di(const ValoreUscita& valore, std::string_view& appoggio);

// Which instants carry a field: all of them, or those of a run with an option.
enum class Presenza { sempre, transiti, apparente, osservatore, gps, reticolo };

struct CampoUscita {
    // The key, English snake_case, the unit in its name wherever there is
    // one ("ra_deg", "jd_local"); within its group.
    const char* nome;
    // The JSON object it stands in ("method"), or nullptr for the top level.
    // The rows of one group follow each other; the object stands where its
    // first row does.
    const char* gruppo;
    // The unit, or the form of a text, as the manual gives it ("degrees",
    // "ISO 8601 with offset", "true or false").
    const char* unita;
    Presenza presenza;
    ValoreUscita (*valore)(const Calcolo& calcolo);
    const char* descrizione;  // one line: what it is
};

// "method.jd_local": the group and the key, the CSV column, the manual's and
// the series table's name of the field.
std::string nome_completo(const CampoUscita& campo);

// The group that CSV leaves out: the readouts are the window's display texts,
// padded for its labels, and every value in them is a number of its own column.
inline constexpr std::string_view gruppo_solo_json = "readouts";

// The fields of each instant for these options, in order.
std::vector<CampoUscita> campi_uscita(const Opzioni& opzioni);

// Every field there is, in order.
std::vector<CampoUscita> tutti_i_campi_uscita();

// The option that brings a field: "" for one that every instant carries,
// else "--transits", "--apparent", "--latitude", "--gps" or "--reticle".
const char* opzione_di(Presenza presenza);

// "2025-06-15 22:30:00" with its offset from Universal Time, hours east, in
// ISO 8601: "2025-06-15T22:30:00+02:00" ("+00:00" for a local clock on UT;
// the seconds of the offset too when it has any, "+05:45:30"); an instant of
// Universal Time, without an offset, ends in "Z". A year of fewer than four
// digits is padded to four.
std::string testo_iso_8601(std::string_view istante, std::optional<double> scarto_ore);

}  // namespace quorvane
