// SPDX-License-Identifier: MIT
#pragma once
// Where a step of the window's date and time fields lands on a zone's clock,
// by the rule of RFC 5545 and of Temporal's "compatible" disambiguation: a
// step of the calendar (days, months, years) keeps the clock time, and a clock
// time that the zone skipped moves forward by the length of the skip, while
// one that it shows twice takes the earlier reading; a step of hours, minutes
// or seconds moves the instant itself by that much.

#include <optional>

#include "app/fuso_orologio.h"
#include "app/zona_oraria/zona_oraria.h"

namespace quorvane {

// See FusoOrologio::dopo_passo.
std::optional<ApprodoPasso> approdo_passo(const ZonaOraria& zona, const IstanteOrologio& prima,
                                          const FusoOrario& fuso_prima, const IstanteOrologio& dopo, bool tempo);

}  // namespace quorvane
