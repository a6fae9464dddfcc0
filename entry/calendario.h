// SPDX-License-Identifier: MIT
#pragma once
// Calendar stepping with carry. Each carry brings the six date and time values
// back into the calendar after its own unit was changed, and hands an overflow
// or a deficit on to the next unit. Month lengths are Gregorian for every
// year, also before 1582.

#include "astro/istante_civile.h"
#include "entry/campi_scrivibili.h"

namespace quorvane {

// The carries, on the instant alone.
void riporto_secondi(IstanteCivile& s);  // seconds -> minutes; a rest below a millisecond becomes 0
void riporto_minuti(IstanteCivile& s);   // minutes -> hours
void riporto_ore(IstanteCivile& s);      // hours -> days
void riporto_giorni(IstanteCivile& s);   // days -> months and years, in place
void riporto_mesi(IstanteCivile& s);     // months -> years; day at the month's end
void riporto_anni(IstanteCivile& s);     // years; 29 February

// The seconds as their field shows them after their own carry: three
// decimals (picture "#.###"), a value exactly halfway going away from zero.
double secondi_a_millesimi(double secondi);

// The stepping procedures of the fields: the unit's carry, then Text1..Text6
// written once (each write that changes a field runs its change check). The
// seconds' procedure writes the seconds as secondi_a_millesimi gives them; the
// instant keeps them in full.
void incremento_sc(IstanteCivile& s, Campi& campi);
void incremento_mn(IstanteCivile& s, Campi& campi);
void incremento_hh(IstanteCivile& s, Campi& campi);
void incremento_gg(IstanteCivile& s, Campi& campi);
void incremento_mm(IstanteCivile& s, Campi& campi);
void incremento_aa(IstanteCivile& s, Campi& campi);

// Text1..Text6 = testo_campo of anno..secondi, in this order.
void scrivi_data_ora(const IstanteCivile& s, Campi& campi);

// Text1..Text6 through valore_campo (an empty field gives 0).
IstanteCivile leggi_data_ora(const LetturaCampi& campi);

}  // namespace quorvane
