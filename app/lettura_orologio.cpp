// SPDX-License-Identifier: MIT
#include "app/lettura_orologio.h"

#include <cstddef>
#include <string_view>

#include "astro/testo_campo.h"

namespace quorvane {
namespace {

// The number in characters da to a of the text, counted from 1: the piece is
// cut at the end of the text (and is empty when it begins past it), trimmed of
// blanks at both ends and read with valore_campo.
double numero_nei_caratteri(std::string_view testo, std::size_t da, std::size_t a) {
    if (da < 1 || da > a || da > testo.size()) return 0;
    std::string_view pezzo = testo.substr(da - 1, a - da + 1);
    const auto inizio = pezzo.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return 0;
    pezzo = pezzo.substr(inizio, pezzo.find_last_not_of(" \t") - inizio + 1);
    return valore_campo(pezzo);
}

}  // namespace

IstanteOrologio interpreta_orologio(const LetturaOrologio& lettura) {
    const std::string& ora = lettura.ora;
    const std::string& data = lettura.data;
    const std::size_t punto = ora.find('.');
    const std::size_t p = punto == std::string::npos ? ora.size() + 1 : punto + 1;

    IstanteOrologio istante;
    istante.anno = data.size() == 10 ? numero_nei_caratteri(data, 7, 10) : numero_nei_caratteri(data, 7, 8) + 2000;
    istante.mese = numero_nei_caratteri(data, 4, 5);
    istante.giorno = numero_nei_caratteri(data, 1, 2);
    istante.ore = numero_nei_caratteri(ora, 1, p - 1);
    istante.minuti = numero_nei_caratteri(ora, p + 1, p + 2);
    istante.secondi = numero_nei_caratteri(ora, p + 4, p + 5);
    return istante;
}

}  // namespace quorvane
