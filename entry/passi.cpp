// SPDX-License-Identifier: MIT
#include "entry/passi.h"

#include "entry/calendario.h"

namespace quorvane {

double& valore_di(Unita unita, IstanteCivile& s) {
    switch (unita) {
        case Unita::anno: return s.anno;
        case Unita::mese: return s.mese;
        case Unita::giorno: return s.giorno;
        case Unita::ore: return s.ore;
        case Unita::minuti: return s.minuti;
        case Unita::secondi: return s.secondi;
    }
    return s.secondi;  // not reached: every unit is listed above
}

IstanteCivile esegui_passo(Unita unita, double quantita, Riporto riporto, Campi& campi) {
    // The fields are the source of truth: working values left by an earlier
    // action are never trusted.
    IstanteCivile s = leggi_data_ora(campi);
    valore_di(unita, s) += quantita;
    riporto(s, campi);
    return s;
}

void commuta_corsa(const CorsaAutomatica& corsa, std::span<const CorsaAutomatica> tutte, ComandiCorsa& comandi) {
    // Only the running button stays enabled, so two timers never run together.
    const bool ferma = comandi.timer_attivo(corsa.timer);
    if (ferma)
        comandi.ferma_timer(corsa.timer);
    else
        comandi.avvia_timer(corsa.timer);
    for (const auto& altra : tutte) comandi.abilita_pulsante(altra.pulsante, ferma || altra.pulsante == corsa.pulsante);
}

}  // namespace quorvane
