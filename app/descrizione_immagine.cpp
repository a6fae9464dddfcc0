// SPDX-License-Identifier: MIT
#include "app/descrizione_immagine.h"

#include "display/quadrante.h"

namespace quorvane {

namespace {

const char* nome_visione(Visione visione) {
    switch (visione) {
        case Visione::SemiRadrizzata: return "visione semi-radrizzata";
        case Visione::Rovesciata: return "visione rovesciata";
        case Visione::Radrizzata: break;
    }
    return "visione radrizzata";
}

}  // namespace

std::string descrizione_reticolo_vuoto() { return "reticolo polare senza la stella"; }

const char* nome_stella_finestra(Polo polo) { return polo == Polo::sud ? "sigma Ottante" : "stella Polare"; }

std::string descrizione_stella(double angolo_orario, Visione visione, Polo polo) {
    const std::string lettura = lettura_quadrante(angolo_orario, visione, polo);
    if (lettura.empty()) return descrizione_reticolo_vuoto();
    return std::string(nome_stella_finestra(polo)) + " alle " + lettura + " del reticolo, " + nome_visione(visione);
}

std::string didascalia_quadrante(double angolo_orario, Visione visione, Polo polo) {
    const std::string lettura = lettura_quadrante(angolo_orario, visione, polo);
    if (lettura.empty()) return {};
    return std::string(nome_stella_finestra(polo)) + " alle " + lettura + " \u00b7 angolo orario " +
           testo_ore_minuti(angolo_orario);
}

}  // namespace quorvane
