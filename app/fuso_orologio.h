// SPDX-License-Identifier: MIT
#pragma once
// The time zone of the window's clock, as the form asks it: for a clock
// reading, the zone's offset and whether legal time is in force. No toolkit
// here; the window gives the form one built on the system's zone rules.

#include "app/orologio.h"

namespace quorvane {

struct FusoOrario {
    double ore = 0;       // offset of the zone's standard time from Universal Time, hours, east positive
    bool legale = false;  // legal (daylight) time in force: the clock one hour ahead of standard time
    friend bool operator==(const FusoOrario&, const FusoOrario&) = default;
};

class FusoOrologio {
public:
    virtual ~FusoOrologio() = default;
    // What the zone's rules give at the local instant of the reading, which
    // the clock made a moment ago.
    virtual FusoOrario al_momento(const LetturaOrologio& lettura) const = 0;
};

}  // namespace quorvane
