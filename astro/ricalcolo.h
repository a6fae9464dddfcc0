#pragma once
#include "campi.h"
#include "osservazione.h"

namespace quorvane {

// Loads anno..secondi from Text1..Text6 through valore_campo; an empty field gives 0.
void leggi_data_ora(Osservazione& s, const LetturaCampi& campi);

// The astronomy of one recompute: the six fields read, the sidereal time, the
// mean place and hour angle of Polaris. Checks nothing: whatever the fields
// hold is computed.
void calcola_astronomia(Osservazione& s, const LetturaCampi& campi);

}  // namespace quorvane
