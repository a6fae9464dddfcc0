// SPDX-License-Identifier: MIT
#pragma once
// What a test reads off the window: the plotted star and the six readouts.

#include <array>
#include <optional>
#include <string>

#include "display/superficie_registrata.h"
#include "testing/vista_memoria.h"

namespace quorvane {

struct Punto {
    double x = 0, y = 0;
};

// The centre of the star disk now on the surface, or none when no star is
// drawn. The disk is a set of chords symmetric about its centre, in light
// yellow (palette 14), the one colour the reticle never uses.
inline std::optional<Punto> centro_stella(const SuperficieRegistrata& superficie) {
    const Colore giallo = colore_palette(14);
    Punto somma;
    int corde = 0;
    for (const Chiamata& c : superficie.chiamate()) {
        if (c.tipo != Chiamata::Tipo::linea || c.colore != giallo) continue;
        somma.x += (double{c.x1} + c.x2) / 2;
        somma.y += (double{c.y1} + c.y2) / 2;
        ++corde;
    }
    if (corde == 0) return std::nullopt;
    return Punto{somma.x / corde, somma.y / corde};
}

// Label22, Label6, Label23, Label7, Label24, Label8: top to bottom in the panel.
using Letture6 = std::array<std::string, 6>;

inline Letture6 letture(const prova::VistaMemoria& vista) {
    return {vista.didascalia(Etichetta::ascensione_hms),   vista.didascalia(Etichetta::ascensione_gradi),
            vista.didascalia(Etichetta::distanza_dms),     vista.didascalia(Etichetta::distanza_gradi),
            vista.didascalia(Etichetta::declinazione_dms), vista.didascalia(Etichetta::declinazione_gradi)};
}

inline bool letture_vuote(const prova::VistaMemoria& vista) {
    for (const std::string& testo : letture(vista))
        if (!testo.empty()) return false;
    return true;
}

// The six date and time fields, Text1 to Text6.
inline std::array<std::string, 6> campi_data_ora(const prova::VistaMemoria& vista) {
    return {vista.testo(Campo::anno), vista.testo(Campo::mese),   vista.testo(Campo::giorno),
            vista.testo(Campo::ore),  vista.testo(Campo::minuti), vista.testo(Campo::secondi)};
}

}  // namespace quorvane
