// SPDX-License-Identifier: MIT
#pragma once
// Calendar stepping with carry. Each procedure brings the six date and time
// values back into the calendar after its own unit was changed, hands an
// overflow or a deficit on to the next unit, and writes all six values back
// into Text1..Text6 (each write runs that field's change check).
// Month lengths are Gregorian for every year, also before 1582.

#include "astro/osservazione.h"
#include "entry/campi_scrivibili.h"

namespace quorvane {

// The leap-year rule (anno_bisestile in calendario_gregoriano.h) recorded in
// the state. Reads anno; writes anno_bisestile.
void bisestile(Osservazione& s);

void incremento_sc(Osservazione& s, Campi& campi);  // seconds -> minutes
void incremento_mn(Osservazione& s, Campi& campi);  // minutes -> hours
void incremento_hh(Osservazione& s, Campi& campi);  // hours -> days
void incremento_gg(Osservazione& s, Campi& campi);  // days -> months and years, in place
void incremento_mm(Osservazione& s, Campi& campi);  // months -> years; day at the month's end
void incremento_aa(Osservazione& s, Campi& campi);  // years; 29 February

// The write-back that ends every stepping procedure: Text1..Text6 = testo_campo
// of anno..secondi, in this order.
void scrivi_data_ora(const Osservazione& s, Campi& campi);

}  // namespace quorvane
