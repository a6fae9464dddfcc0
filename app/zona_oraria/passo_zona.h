// SPDX-License-Identifier: MIT
#pragma once
// Where a step of the window's date and time fields lands on a zone's clock,
// by the rule of RFC 5545 and of Temporal's "compatible" disambiguation: a
// step of the calendar (days, months, years) keeps the clock time, and a clock
// time that the zone skipped moves forward by the length of the skip, while
// one that it shows twice takes the earlier reading; a step of hours, minutes
// or seconds moves the instant itself by that much.

#include <optional>
#include <string>
#include <variant>

#include "app/fuso_orologio.h"
#include "app/zona_oraria/zona_oraria.h"

namespace quorvane {

// What the compatible rule did to a clock time.
enum class Spostamento {
    nessuno,   // the zone shows it once: its one reading
    saltato,   // the zone skipped it: moved forward by the length of the skip
    ripetuto,  // the zone shows it twice: the earlier reading
};

// One reading of a clock time by the compatible rule.
struct LetturaCompatibile {
    double ut_secondi = 0;  // the instant, seconds of Universal Time from 1970, with the clock's fraction
    FusoOrario fuso;        // the zone and legal setting the zone's clock shows then
    // The clock time the zone shows at that instant, when it is not the one
    // read: a time it skipped.
    std::optional<IstanteOrologio> orologio;
    Spostamento spostamento = Spostamento::nessuno;
};

// A clock time read by the compatible rule; or, when the zone's rules cannot
// read it (a month that is not whole, a year too far), letture's line.
std::variant<LetturaCompatibile, std::string> lettura_compatibile(const ZonaOraria& zona,
                                                                  const IstanteOrologio& locale);

// See FusoOrologio::dopo_passo.
std::optional<ApprodoPasso> approdo_passo(const ZonaOraria& zona, const IstanteOrologio& prima,
                                          const FusoOrario& fuso_prima, const IstanteOrologio& dopo, bool tempo);

}  // namespace quorvane
