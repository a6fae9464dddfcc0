// SPDX-License-Identifier: MIT
#include "entry/passi.h"

#include "entry/calendario.h"

namespace quorvane {

// "<" lowers and ">" raises; the five-unit buttons share the row of a label.
const std::array<PulsantePasso, 18> pulsanti_passo{{
    {"Command28", "<", Unita::anno, -1, incremento_aa},
    {"Command27", ">", Unita::anno, +1, incremento_aa},
    {"Command30", "<", Unita::mese, -1, incremento_mm},
    {"Command29", ">", Unita::mese, +1, incremento_mm},
    {"Command40", "<", Unita::giorno, -5, incremento_gg},
    {"Command39", ">", Unita::giorno, +5, incremento_gg},
    {"Command32", "<", Unita::giorno, -1, incremento_gg},
    {"Command31", ">", Unita::giorno, +1, incremento_gg},
    {"Command26", "<", Unita::ore, -1, incremento_hh},
    {"Command24", ">", Unita::ore, +1, incremento_hh},
    {"Command35", "<", Unita::minuti, -5, incremento_mn},
    {"Command36", ">", Unita::minuti, +5, incremento_mn},
    {"Command20", "<", Unita::minuti, -1, incremento_mn},
    {"Command21", ">", Unita::minuti, +1, incremento_mn},
    {"Command37", "<", Unita::secondi, -5, incremento_sc},
    {"Command38", ">", Unita::secondi, +5, incremento_sc},
    {"Command22", "<", Unita::secondi, -1, incremento_sc},
    {"Command23", ">", Unita::secondi, +1, incremento_sc},
}};

// The seconds rows move by 60 seconds, not by one minute: through the seconds
// carry this moves the instant by one minute and leaves the seconds as they were.
const std::array<CorsaAutomatica, 6> corse_automatiche{{
    {"Command55", ">>", 1, Unita::giorno, +1, incremento_gg},
    {"Command58", "<<", 2, Unita::giorno, -1, incremento_gg},
    {"Command56", ">>", 3, Unita::minuti, +3, incremento_mn},
    {"Command59", "<<", 4, Unita::minuti, -3, incremento_mn},
    {"Command57", ">>", 5, Unita::secondi, +60, incremento_sc},
    {"Command60", "<<", 6, Unita::secondi, -60, incremento_sc},
}};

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

void commuta_corsa(const CorsaAutomatica& corsa, ComandiCorsa& comandi) {
    // Only the running button stays enabled, so two timers never run together.
    const bool ferma = comandi.timer_attivo(corsa.timer);
    if (ferma)
        comandi.ferma_timer(corsa.timer);
    else
        comandi.avvia_timer(corsa.timer);
    for (const auto& altra : corse_automatiche)
        comandi.abilita_pulsante(altra.pulsante, ferma || altra.pulsante == corsa.pulsante);
}

}  // namespace quorvane
