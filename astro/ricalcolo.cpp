// SPDX-License-Identifier: MIT
#include "astro/ricalcolo.h"

#include "astro/luogo_polare.h"
#include "astro/tempo_siderale.h"
#include "astro/testo_campo.h"

namespace quorvane {

// Runs one recompute over the state: the entry fields are read first, then the sidereal time is
// worked out, then the star's mean place, whose hour angle needs that sidereal time.
void leggi_data_ora(Osservazione& s, const LetturaCampi& campi) {
    s.anno = valore_campo(campi.testo(Campo::Text1));
    s.mese = valore_campo(campi.testo(Campo::Text2));
    s.giorno = valore_campo(campi.testo(Campo::Text3));
    s.ore = valore_campo(campi.testo(Campo::Text4));
    s.minuti = valore_campo(campi.testo(Campo::Text5));
    s.secondi = valore_campo(campi.testo(Campo::Text6));
}

Intermedi calcola_astronomia(Osservazione& s, const LetturaCampi& campi) {
    leggi_data_ora(s, campi);
    calc_tempo_siderale(s, campi);
    // Copied out at this point because luogo_medio_polare overwrites s.jd with the Julian Day of
    // the plain clock time.
    const Intermedi intermedi{s.jd, s.t_secoli, s.delta_psi, s.epsilon, s.tempo_siderale};
    luogo_medio_polare(s);
    return intermedi;
}

}  // namespace quorvane
