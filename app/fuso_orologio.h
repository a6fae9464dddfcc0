// SPDX-License-Identifier: MIT
#pragma once
// The time zone of the window's clock, as the form asks it: for a clock
// reading, or for the instant a step reaches, the zone's offset and whether
// legal time is in force. No toolkit here; the window gives the form one built
// on the system's zone rules.

#include <optional>

#include "app/lettura_orologio.h"
#include "app/orologio.h"

namespace quorvane {

struct FusoOrario {
    double ore = 0;       // offset of the zone's standard time from Universal Time, hours, east positive
    bool legale = false;  // legal (daylight) time in force: the clock one hour ahead of standard time
    friend bool operator==(const FusoOrario&, const FusoOrario&) = default;
};

// Where a step of the six date and time fields lands on the zone's clock.
struct ApprodoPasso {
    FusoOrario fuso;
    // The clock time to show in place of the stepped fields, when the zone's
    // clock does not show them: a time it skipped, or an hour step through
    // the hour it shows twice.
    std::optional<IstanteOrologio> orologio;
};

class FusoOrologio {
public:
    virtual ~FusoOrologio() = default;
    // What the zone's rules give at the local instant of the reading, which
    // the clock made a moment ago.
    virtual FusoOrario al_momento(const LetturaOrologio& lettura) const = 0;
    // A step from the fields `prima`, shown with `fuso_prima`, to the fields
    // `dopo` of the carry. A step of hours, minutes or seconds (`tempo`) moves
    // the instant itself, when fuso_prima is the zone's own reading of prima;
    // any other step moves the clock, and a clock time it skipped moves on by
    // the skip, one shown twice takes the earlier reading. Nothing when the
    // rules cannot read the fields (a month that is not whole).
    virtual std::optional<ApprodoPasso> dopo_passo(const IstanteOrologio& prima, const FusoOrario& fuso_prima,
                                                   const IstanteOrologio& dopo, bool tempo) const = 0;
};

}  // namespace quorvane
