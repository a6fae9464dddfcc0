// SPDX-License-Identifier: MIT
#include "entry/calendario.h"

#include <cmath>
#include <optional>
#include <string>

#include "astro/testo_campo.h"
#include "entry/calendario_gregoriano.h"

namespace quorvane {
namespace {

double lunghezza_febbraio(const IstanteCivile& s) { return *giorni_del_mese(2, anno_bisestile(s.anno)); }

// Any other month's length, which no year changes.
double lunghezza(int mese) { return *giorni_del_mese(mese, false); }

// Seconds, minutes and hours share one pattern: an overflow (strictly above
// the last value of the period, 59 or 23) is tested first and a deficit only
// when there is none; one period at most is moved per call, and the next unit
// is carried only when something was carried into it.
void riporta(double& valore, double periodo, double& successivo, void (*riporto_successivo)(IstanteCivile&),
             IstanteCivile& s) {
    if (valore > periodo - 1) {
        valore -= periodo;
        successivo += 1;
        riporto_successivo(s);
    } else if (valore < 0) {
        valore += periodo;
        successivo -= 1;
        riporto_successivo(s);
    }
}

}  // namespace

double secondi_a_millesimi(double secondi) {
    // From 2^52 up a double has no fraction left to round, and scaling it
    // could overflow, so it passes unchanged.
    if (!(std::fabs(secondi) < 0x1p52)) return secondi;
    return std::round(secondi * 1000) / 1000;
}

void riporto_secondi(IstanteCivile& s) {
    // Strictly above 59: a fraction between 59 and 60 is an overflow too.
    riporta(s.secondi, 60, s.minuti, riporto_minuti, s);
    // Also every negative rest, such as the -0.5 left by 59.5 seconds.
    if (!(s.secondi >= 0.001)) s.secondi = 0;
}

void riporto_minuti(IstanteCivile& s) { riporta(s.minuti, 60, s.ore, riporto_ore, s); }

void riporto_ore(IstanteCivile& s) { riporta(s.ore, 24, s.giorno, riporto_giorni, s); }

void riporto_giorni(IstanteCivile& s) {
    // The months are visited from December down to January, each test reading
    // the month as the earlier ones left it. A deficit moves the date into the
    // month visited next, so it keeps borrowing within the call; an overflow
    // moves it into a month already visited and is applied once, except that
    // December's overflow lands in January, which may carry once more.
    // A month that is not a whole number 1..12 matches none (exact tests).
    for (int m = 12; m >= 1; --m) {
        if (s.mese != m) continue;
        if (m == 2) {
            const double febbraio = lunghezza_febbraio(s);
            if (s.giorno > febbraio) {
                s.giorno -= febbraio;
                s.mese = 3;
            } else if (s.giorno < 1) {
                s.giorno += 31;
                s.mese = 1;
            }
            continue;
        }
        const double giorni = lunghezza(m);
        if (s.giorno > giorni) {
            s.giorno -= giorni;
            if (m == 12) {
                s.mese = 1;
                s.anno += 1;
            } else {
                s.mese = m + 1;
            }
        } else if (s.giorno < 1) {
            if (m == 1) {
                s.giorno += 31;
                s.mese = 12;
                s.anno -= 1;
            } else if (m == 3) {
                s.mese = 2;
                s.giorno += lunghezza_febbraio(s);
            } else {
                s.giorno += lunghezza(m - 1);
                s.mese = m - 1;
            }
        }
    }
}

void riporto_mesi(IstanteCivile& s) {
    // Five independent tests; a month outside 1..12 is not reduced modulo 12.
    if (s.mese > 12) {
        s.mese = 1;
        s.anno += 1;
    }
    if (s.mese < 1) {
        s.mese = 12;
        s.anno -= 1;
    }
    // February is left to the last test, which reads the year's rule.
    const std::optional<int> giorni = giorni_del_mese(s.mese, false);
    if (s.giorno == 30 && giorni == 31) s.giorno = 31;
    if (s.giorno == 31 && giorni == 30) s.giorno = 30;
    if (s.giorno > 27 && s.mese == 2) s.giorno = lunghezza_febbraio(s);
}

void riporto_anni(IstanteCivile& s) {
    // A year step changes the length of February only.
    if (s.giorno == 29 && s.mese == 2) s.giorno = lunghezza_febbraio(s);
}

void scrivi_data_ora(const IstanteCivile& s, Campi& campi) {
    campi.imposta(Campo::anno, testo_campo(s.anno));
    campi.imposta(Campo::mese, testo_campo(s.mese));
    campi.imposta(Campo::giorno, testo_campo(s.giorno));
    campi.imposta(Campo::ore, testo_campo(s.ore));
    campi.imposta(Campo::minuti, testo_campo(s.minuti));
    campi.imposta(Campo::secondi, testo_campo(s.secondi));
}

IstanteCivile leggi_data_ora(const LetturaCampi& campi) {
    return {valore_campo(campi.testo(Campo::anno)),   valore_campo(campi.testo(Campo::mese)),
            valore_campo(campi.testo(Campo::giorno)), valore_campo(campi.testo(Campo::ore)),
            valore_campo(campi.testo(Campo::minuti)), valore_campo(campi.testo(Campo::secondi))};
}

void incremento_sc(IstanteCivile& s, Campi& campi) {
    riporto_secondi(s);
    IstanteCivile mostrato = s;
    mostrato.secondi = secondi_a_millesimi(s.secondi);
    scrivi_data_ora(mostrato, campi);
}

void incremento_mn(IstanteCivile& s, Campi& campi) {
    riporto_minuti(s);
    scrivi_data_ora(s, campi);
}

void incremento_hh(IstanteCivile& s, Campi& campi) {
    riporto_ore(s);
    scrivi_data_ora(s, campi);
}

void incremento_gg(IstanteCivile& s, Campi& campi) {
    riporto_giorni(s);
    scrivi_data_ora(s, campi);
}

void incremento_mm(IstanteCivile& s, Campi& campi) {
    riporto_mesi(s);
    scrivi_data_ora(s, campi);
}

void incremento_aa(IstanteCivile& s, Campi& campi) {
    riporto_anni(s);
    scrivi_data_ora(s, campi);
}

}  // namespace quorvane
