// SPDX-License-Identifier: MIT
#include "app/descrizione_immagine.h"

#include "display/quadrante.h"

namespace quorvane {

namespace {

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

std::string descrizione_stella(double angolo_orario, Visione visione, const Traduttore& traduttore) {
    const std::string lettura = lettura_quadrante(angolo_orario, visione);
    if (lettura.empty()) return descrizione_reticolo_vuoto();
    return componi(traduttore, QUORVANE_TESTO("Quorvane", "stella Polare alle %1 del reticolo, %2"),
                   {lettura, traduttore.testo(nome_visione(visione))});
}

std::string didascalia_quadrante(double angolo_orario, Visione visione, const Traduttore& traduttore) {
    const std::string lettura = lettura_quadrante(angolo_orario, visione);
    if (lettura.empty()) return {};
    return componi(traduttore, QUORVANE_TESTO("Quorvane", "stella Polare alle %1 · angolo orario %2"),
                   {lettura, testo_ore_minuti(angolo_orario)});
}

}  // namespace quorvane
