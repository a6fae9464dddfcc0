// SPDX-License-Identifier: MIT
#pragma once
// The picture of quorvane-calc lives in a module of its own, loaded only when
// --png asks for a picture, so that a computation never loads Qt's GUI
// library. This is what the program and the module agree on.

#include <string>

#include "app/calc/calcolo.h"

namespace quorvane {

struct RichiestaImmagine {
    const Calcolo* calcolo = nullptr;
    Visione visione = Visione::Radrizzata;
    int larghezza_px = 0, altezza_px = 0;
    bool notte = false;                 // night vision: the picture in red
    const std::string* file = nullptr;  // the PNG's name, byte for byte; "-" for standard output
};

// Draws and writes the picture; on failure, the one line that says why goes
// into errore and the result is false.
using DisegnaPng = bool (*)(const RichiestaImmagine& richiesta, std::string& errore);

// The name of the module's entry point.
inline constexpr const char* simbolo_disegna_png = "quorvane_calc_disegna_png";

// The build's mark, which the module exports under this name: a module of
// another build, whose RichiestaImmagine may be laid out otherwise, is refused.
inline constexpr const char* simbolo_versione_modulo = "quorvane_calc_versione_modulo";
inline constexpr const char* versione_modulo = QUORVANE_VERSIONE_MODULO;

}  // namespace quorvane
