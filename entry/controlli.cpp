// SPDX-License-Identifier: MIT
#include "entry/controlli.h"

#include <optional>
#include <string>

#include "astro/testo_campo.h"
#include "entry/calendario_gregoriano.h"
#include "entry/limiti.h"

namespace quorvane {
namespace {

// The range of a date or time field while it is typed in. Values on a bound
// are valid; one beyond it is replaced by the bound, written as a fixed text.
struct Limiti {
    double inferiore;
    const char* sostituto_inferiore;
    double superiore;
    const char* sostituto_superiore;
};

std::optional<Limiti> limiti_di(Campo campo) {
    switch (campo) {
        case Campo::mese: return Limiti{1, "1", 12, "12"};
        case Campo::giorno: return Limiti{1, "1", 31, "31"};
        case Campo::ore: return Limiti{0, "0", 23, "23"};
        case Campo::minuti: return Limiti{0, "0", 59, "59"};
        case Campo::secondi: return Limiti{0, "0", 59, "59"};
        default: return std::nullopt;  // the year has no bounds
    }
}

bool data_ora(Campo campo) { return campo != Campo::longitudine && campo != Campo::fuso; }

// Longitude and zone let a lone "-" through so that a negative value can be typed.
bool accettato_durante_scrittura(std::string_view testo) { return testo == "-" || testo_numerico(testo); }

// Focus loss of longitude and zone: a non-number becomes "0", then the value
// is clamped to -limite..limite. The text is read again after every
// assignment, because the nested change check may have altered it.
void uscita_limitata(Campo campo, Campi& campi, const Ridisegno& pulisci, const Limite& limite) {
    pulisci();
    if (!testo_numerico(campi.testo(campo))) {
        campi.imposta(campo, "0");
        return;
    }
    if (valore_campo(campi.testo(campo)) < limite.minimo) campi.imposta(campo, testo_breve(limite.minimo));
    if (valore_campo(campi.testo(campo)) > limite.massimo) campi.imposta(campo, testo_breve(limite.massimo));
}

void uscita_giorno(Campi& campi) {
    const bool bisestile = anno_bisestile(valore_campo(campi.testo(Campo::anno)));
    const double mese = valore_campo(campi.testo(Campo::mese));
    const std::string giorno = campi.testo(Campo::giorno);
    if (!testo_numerico(giorno)) {
        campi.imposta(Campo::giorno, "");
        return;
    }
    // Nothing for a month that is not a whole number 1..12.
    const std::optional<int> giorni = giorni_del_mese(mese, bisestile);
    if (giorni && valore_campo(giorno) > *giorni) campi.imposta(Campo::giorno, std::to_string(*giorni));
}

}  // namespace

void controllo_cambio(Campo campo, Campi& campi, const Ridisegno& pulisci) {
    pulisci();
    if (!data_ora(campo)) {
        if (!accettato_durante_scrittura(campi.testo(campo))) campi.imposta(campo, "");
        return;
    }
    if (!testo_numerico(campi.testo(campo))) {
        campi.imposta(campo, "");
        return;
    }
    const auto limiti = limiti_di(campo);
    if (!limiti) return;
    if (valore_campo(campi.testo(campo)) < limiti->inferiore) campi.imposta(campo, limiti->sostituto_inferiore);
    if (valore_campo(campi.testo(campo)) > limiti->superiore) campi.imposta(campo, limiti->sostituto_superiore);
}

void controllo_uscita(Campo campo, Campi& campi, const Ridisegno& pulisci) {
    switch (campo) {
        case Campo::anno:
            if (!testo_numerico(campi.testo(campo))) campi.imposta(campo, "");
            break;
        case Campo::giorno: uscita_giorno(campi); break;
        case Campo::longitudine: uscita_limitata(campo, campi, pulisci, limiti::longitudine); break;
        case Campo::fuso: uscita_limitata(campo, campi, pulisci, limiti::fuso); break;
        default: break;  // month, hours, minutes and seconds have no focus-loss check
    }
}

}  // namespace quorvane
