// SPDX-License-Identifier: MIT
#pragma once
// The eight entry fields of the date, the time and the place, as the form
// reads and writes them. The fields are text; nothing of any toolkit here.

#include <string>

namespace quorvane {

// By role; the control table gives each its design name (Text1..Text6,
// Text8, Text9, in this order).
enum class Campo {
    anno,
    mese,
    giorno,
    ore,
    minuti,
    secondi,
    longitudine,  // degrees, east positive
    fuso,         // time-zone offset, hours, east positive
};

// Read-only view of the fields.
class LetturaCampi {
public:
    virtual ~LetturaCampi() = default;
    virtual std::string testo(Campo campo) const = 0;
};

// The entry fields as the form writes them.
class Campi : public LetturaCampi {
public:
    // Sets the field's text. When the text differs from the one it holds, the
    // field's change check runs before this returns (nested when called from a
    // check); when it is the same, nothing is raised.
    virtual void imposta(Campo campo, const std::string& testo) = 0;
};

}  // namespace quorvane
