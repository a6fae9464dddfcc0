// SPDX-License-Identifier: MIT
#include "app/descrizione_immagine.h"

#include "app/testi_polo.h"
#include "display/quadrante.h"

namespace quorvane {

namespace {

// Puts the hour angle into words: lettura_quadrante gives the clock reading for the view and the
// pole, and componi fills that pole's template from testi_polo with it. An empty reading means
// there is no star to place, so the functions return before they look up a template. The overloads
// without a pole answer for the north.
const char* nome_visione(Visione visione) {
    switch (visione) {
        case Visione::SemiRadrizzata: return QUORVANE_TESTO("Quorvane", "visione semi-radrizzata");
        case Visione::Rovesciata: return QUORVANE_TESTO("Quorvane", "visione rovesciata");
        case Visione::Radrizzata: break;
    }
    return QUORVANE_TESTO("Quorvane", "visione radrizzata");
}

}  // namespace

std::string descrizione_reticolo_vuoto() { return QUORVANE_TESTO("Quorvane", "reticolo polare senza la stella"); }

std::string descrizione_stella(double angolo_orario, Visione visione, Polo polo, const Traduttore& traduttore) {
    const std::string lettura = lettura_quadrante(angolo_orario, visione, polo);
    if (lettura.empty()) return descrizione_reticolo_vuoto();
    const char* modello = testi_polo(polo).descrizione_stella;
    // nome_visione returns source text, so the view's name is translated here before it goes into
    // the template; the reading goes in as lettura_quadrante wrote it.
    return componi(traduttore, modello, {lettura, traduttore.testo(nome_visione(visione))});
}

std::string descrizione_stella(double angolo_orario, Visione visione, const Traduttore& traduttore) {
    return descrizione_stella(angolo_orario, visione, Polo::nord, traduttore);
}

std::string didascalia_quadrante(double angolo_orario, Visione visione, Polo polo, const Traduttore& traduttore) {
    const std::string lettura = lettura_quadrante(angolo_orario, visione, polo);
    if (lettura.empty()) return {};
    const char* modello = testi_polo(polo).didascalia_quadrante;
    return componi(traduttore, modello, {lettura, testo_ore_minuti(angolo_orario)});
}

std::string didascalia_quadrante(double angolo_orario, Visione visione, const Traduttore& traduttore) {
    return didascalia_quadrante(angolo_orario, visione, Polo::nord, traduttore);
}

}  // namespace quorvane
