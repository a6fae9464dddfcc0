// SPDX-License-Identifier: MIT
#pragma once
// The instant of a clock reading, as the window fills its six date and time
// fields from it.

#include "app/orologio.h"
#include "astro/istante_civile.h"

namespace quorvane {

// A clock's instant is a local civil instant like any entered one.
using IstanteOrologio = IstanteCivile;

// The date text gives the day in characters 1-2, the month in 4-5 and the year
// in 7-10 when it is 10 characters long, else two digits in 7-8 taken as 20yy.
// The time text is split at its first ".": the hours before it, the minutes in
// the two characters after it, the seconds two characters further on. A time
// text without a "." is read as if its full stop stood just past its end: the
// whole text gives the hours, and minutes and seconds are 0.
IstanteOrologio interpreta_orologio(const LetturaOrologio& lettura);

}  // namespace quorvane
