// SPDX-License-Identifier: MIT
#include "astro/istante_civile.h"

#include "astro/testo_campo.h"

namespace quorvane {

// Passes each of the six fields through valore_scritto separately, so nothing carries from seconds
// into minutes or beyond.
IstanteCivile come_scritto(const IstanteCivile& i) {
    return {valore_scritto(i.anno), valore_scritto(i.mese),   valore_scritto(i.giorno),
            valore_scritto(i.ore),  valore_scritto(i.minuti), valore_scritto(i.secondi)};
}

}  // namespace quorvane
