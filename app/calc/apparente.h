// SPDX-License-Identifier: MIT
#pragma once
// quorvane-calc --apparent: Polaris's apparent place of date beside the
// method's place of each instant, and with --latitude the observed place.

#include <optional>
#include <string>

#include "astro/luogo_apparente.h"
#include "astro/luogo_osservato.h"
#include "astro/scale_tempo.h"
#include "astro/scarto_metodo.h"
#include "astro/serie_apparente.h"

namespace quorvane {

struct Calcolo;

struct PostoApparente {
    ScaleTempo tempo;
    LuogoApparente luogo;
    ScartoMetodo scarto;                      // the method's plotted star from the apparent place
    std::optional<Osservatore> osservatore;   // with --latitude
    std::optional<LuogoOsservato> osservato;  // with --latitude: the observed place
};

// The one line that refuses an instant outside the apparent place's years.
std::string fuori_anni_apparenti(const std::string& istante);

// The apparent place of the instant that calcolo holds (its local date and
// time, zone, legal setting and longitude, as the method read them), through
// the series so that close instants reuse its work; the observed place too
// when an observer is given. Or the line that refuses the instant's year.
std::optional<std::string> aggiungi_apparente(Calcolo& calcolo, SerieApparente& serie,
                                              const std::optional<Osservatore>& osservatore);

}  // namespace quorvane
