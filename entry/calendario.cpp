// SPDX-License-Identifier: MIT
#include "entry/calendario.h"

#include <cmath>
#include <optional>
#include <string>

#include "astro/testo_campo.h"
#include "entry/calendario_gregoriano.h"

namespace quorvane {
namespace {

// February's length is asked of bisestile at the moment it is needed, so
// that the state's leap-year flag follows the year as it is stepped.
double lunghezza_febbraio(Osservazione& s) {
    bisestile(s);
    return *giorni_del_mese(2, s.anno_bisestile);
}

// Any other month's length, which no year changes.
double lunghezza(int mese) { return *giorni_del_mese(mese, false); }

// The number picture "#.###": three decimals, a value exactly halfway going
// away from zero, as std::round does. From 2^52 up a double has no fraction
// left to round, and scaling it could overflow, so it passes unchanged.
double tre_decimali(double valore) {
    if (!(std::fabs(valore) < 0x1p52)) return valore;
    return std::round(valore * 1000) / 1000;
}

// Text1..Text5 from the state, then the seconds text the caller chose.
void scrivi_campi(const Osservazione& s, Campi& campi, const std::string& testo_secondi) {
    campi.imposta(Campo::Text1, testo_campo(s.anno));
    campi.imposta(Campo::Text2, testo_campo(s.mese));
    campi.imposta(Campo::Text3, testo_campo(s.giorno));
    campi.imposta(Campo::Text4, testo_campo(s.ore));
    campi.imposta(Campo::Text5, testo_campo(s.minuti));
    campi.imposta(Campo::Text6, testo_secondi);
}

// Seconds, minutes and hours share one pattern: an overflow (strictly above
// the last value of the period, 59 or 23) is tested first and a deficit only
// when there is none; one period at most is moved per call, and the next unit
// is called, only when something was carried, before the caller writes the
// fields back.
void riporta(double& valore, double periodo, double& successivo, void (*incremento_successivo)(Osservazione&, Campi&),
             Osservazione& s, Campi& campi) {
    if (valore > periodo - 1) {
        valore -= periodo;
        successivo += 1;
        incremento_successivo(s, campi);
    } else if (valore < 0) {
        valore += periodo;
        successivo -= 1;
        incremento_successivo(s, campi);
    }
}

}  // namespace

void bisestile(Osservazione& s) { s.anno_bisestile = anno_bisestile(s.anno); }

void scrivi_data_ora(const Osservazione& s, Campi& campi) { scrivi_campi(s, campi, testo_campo(s.secondi)); }

void incremento_sc(Osservazione& s, Campi& campi) {
    // Strictly above 59: a fraction between 59 and 60 is an overflow too.
    riporta(s.secondi, 60, s.minuti, incremento_mn, s, campi);
    if (s.secondi >= 0.001) {
        scrivi_campi(s, campi, testo_campo(tre_decimali(s.secondi)));
    } else {
        // Also every negative rest, such as the -0.5 left by 59.5 seconds.
        s.secondi = 0;
        scrivi_campi(s, campi, testo_campo(0));
    }
}

void incremento_mn(Osservazione& s, Campi& campi) {
    riporta(s.minuti, 60, s.ore, incremento_hh, s, campi);
    scrivi_data_ora(s, campi);
}

void incremento_hh(Osservazione& s, Campi& campi) {
    riporta(s.ore, 24, s.giorno, incremento_gg, s, campi);
    scrivi_data_ora(s, campi);
}

void incremento_gg(Osservazione& s, Campi& campi) {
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
    scrivi_data_ora(s, campi);
}

void incremento_mm(Osservazione& s, Campi& campi) {
    // Five independent tests; a month outside 1..12 is not reduced modulo 12.
    if (s.mese > 12) {
        s.mese = 1;
        s.anno += 1;
    }
    if (s.mese < 1) {
        s.mese = 12;
        s.anno -= 1;
    }
    // February is left to the last test, which reads the year's flag.
    const std::optional<int> giorni = giorni_del_mese(s.mese, false);
    if (s.giorno == 30 && giorni == 31) s.giorno = 31;
    if (s.giorno == 31 && giorni == 30) s.giorno = 30;
    if (s.giorno > 27 && s.mese == 2) s.giorno = lunghezza_febbraio(s);
    scrivi_data_ora(s, campi);
}

void incremento_aa(Osservazione& s, Campi& campi) {
    // A year step changes the length of February only.
    if (s.giorno == 29 && s.mese == 2) s.giorno = lunghezza_febbraio(s);
    scrivi_data_ora(s, campi);
}

}  // namespace quorvane
