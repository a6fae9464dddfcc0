// SPDX-License-Identifier: MIT
#pragma once
// A local instant with its zone and time base in one value, for the tests
// that give the time scales and the apparent place an entered instant.

#include <optional>

#include "astro/istante_civile.h"
#include "astro/scale_tempo.h"

namespace quorvane::prova {

struct IstanteLocale {
    double anno = 0, mese = 0, giorno = 0, ore = 0, minuti = 0, secondi = 0;
    double fuso_orario = 0;        // hours east
    double correzione_legale = 0;  // 0 for solar time, -1 for legal time
    double longitudine = 0;        // degrees east

    IstanteCivile istante() const { return {anno, mese, giorno, ore, minuti, secondi}; }
    LuogoOrario luogo() const { return {longitudine, fuso_orario, correzione_legale != 0}; }
};

inline std::optional<ScaleTempo> scale_tempo(const IstanteLocale& s) {
    return quorvane::scale_tempo(s.istante(), s.luogo());
}

}  // namespace quorvane::prova
