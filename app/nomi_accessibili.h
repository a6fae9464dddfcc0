// SPDX-License-Identifier: MIT
#pragma once
// The names that assistive technology reads for the window's controls, in the
// window's own language: each field by the quantity its caption names, each
// step and auto-run button by what it does, each readout by its quantity, and
// for the buttons in words a description of what they do.

#include <string>

#include "app/tabella_controlli.h"
#include "app/testi.h"

namespace quorvane {

struct NomeAccessibile {
    std::string nome;         // empty: the control's own caption serves
    std::string descrizione;  // empty: none
};

// For a step button: "<unit>, avanti di N" or "<unit>, indietro di N"
// ("minuti, avanti di 5"); for an auto-run button "<unit>, corsa in avanti" or
// "<unit>, corsa all'indietro" ("secondi, corsa in avanti").
// In the traduttore's language, Italian by default.
NomeAccessibile nome_accessibile(const Controllo& controllo, const Traduttore& traduttore = senza_traduzione());

}  // namespace quorvane
