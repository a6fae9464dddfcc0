// SPDX-License-Identifier: MIT
#pragma once
// The checks that keep the entry fields usable. A wrong entry is corrected in
// place; nothing is ever reported.

#include <functional>

#include "entry/campi_scrivibili.h"

namespace quorvane {

// The bare-reticle redraw that every check starts with.
using Ridisegno = std::function<void()>;

// Change check of Text1..Text6, Text8, Text9: redraws, then empties a text that
// is not a number (for Text8 and Text9 a lone "-" is let through) and replaces
// a date or time value beyond its bounds by the bound it crossed ("12", "31", ...).
void controllo_cambio(Campo campo, Campi& campi, const Ridisegno& pulisci);

// Focus-loss check: Text1 empties a non-number; Text3 caps the day at the
// length of the month in Text2 and Text1;
// Text8 and Text9 redraw, turn a non-number into "0" and clamp to the bounds
// of limiti::longitudine and limiti::fuso. The other fields have none.
void controllo_uscita(Campo campo, Campi& campi, const Ridisegno& pulisci);

}  // namespace quorvane
