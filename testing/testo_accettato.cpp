// SPDX-License-Identifier: MIT
#include "testing/testo_accettato.h"

#include <string>

#include "testing/campi_memoria.h"

namespace quorvane::prova {

// Loads the text with carica, which runs no check, then runs controllo_cambio once and compares
// what the field holds.
bool testo_accettato(Campo campo, std::string_view testo) {
    CampiMemoria campi;
    campi.carica(campo, std::string(testo));
    controllo_cambio(campo, campi, campi.pulisci);
    return campi.testo(campo) == testo;
}

}  // namespace quorvane::prova
