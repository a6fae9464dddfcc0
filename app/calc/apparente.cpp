// SPDX-License-Identifier: MIT
#include "app/calc/apparente.h"

#include "app/calc/calcolo.h"
#include "app/calc/origine_fuso.h"
#include "astro/testo_campo.h"

namespace quorvane {

std::string fuori_anni_apparenti(const std::string& istante) {
    const auto anno = [](double a) { return std::to_string(static_cast<int>(a)); };
    return "--apparent covers the local dates of the years " + anno(primo_anno_apparente) + " to " +
           anno(ultimo_anno_apparente) + ", whose time scales are known well enough: " + istante + " is outside them";
}

std::optional<std::string> aggiungi_apparente(Calcolo& c, SerieApparente& serie,
                                              const std::optional<Osservatore>& osservatore) {
    // The instant the method computed from, the zone and the legal setting:
    // what the time scales need.
    const auto tempo = scale_tempo(c.istante, c.luogo_orario);
    if (!tempo) return fuori_anni_apparenti(testo_istante(c.locale));
    const double longitudine = c.luogo_orario.longitudine;

    PostoApparente p;
    p.tempo = *tempo;
    p.luogo = serie.calcola(*tempo, longitudine);
    p.scarto =
        scarto_dal_metodo(c.stato.angolo_orario, c.stato.declinazione, p.luogo.angolo_orario, p.luogo.declinazione);
    p.osservatore = osservatore;
    // Without an observer both osservatore and osservato stay empty, and whatever reads them must
    // test for that.
    if (osservatore)
        p.osservato = luogo_osservato(p.luogo, *tempo, longitudine, osservatore->latitudine, osservatore->aria);
    c.apparente = p;
    return std::nullopt;
}

}  // namespace quorvane
