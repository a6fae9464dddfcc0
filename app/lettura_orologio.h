// SPDX-License-Identifier: MIT
#pragma once
// The instant of a clock reading, as the window fills its six date and time
// fields from it.

#include "app/orologio.h"
#include "astro/osservazione.h"

namespace quorvane {

struct IstanteOrologio {
    double anno = 0, mese = 0, giorno = 0, ore = 0, minuti = 0, secondi = 0;
};

// The date text gives the day in characters 1-2, the month in 4-5 and the year
// in 7-10 when it is 10 characters long, else two digits in 7-8 taken as 20yy.
// The time text is split at its first ".": the hours before it, the minutes in
// the two characters after it, the seconds two characters further on. A time
// text without a "." is read as if its full stop stood just past its end: the
// whole text gives the hours, and minutes and seconds are 0.
IstanteOrologio interpreta_orologio(const LetturaOrologio& lettura);

// Puts the instant into the state's six date and time values. Writes anno,
// mese, giorno, ore, minuti, secondi; nothing else.
void imposta_istante(Osservazione& s, const IstanteOrologio& istante);
// The state's six date and time values as an instant.
IstanteOrologio istante_di(const Osservazione& s);

}  // namespace quorvane
