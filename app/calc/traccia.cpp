// SPDX-License-Identifier: MIT
#include "app/calc/traccia.h"

#include <cmath>
#include <ctime>

#include "app/calc/testi_png.h"

namespace quorvane {
namespace {

// Checks from a series' options alone whether it can be drawn as a track, by deriving its count of
// instants and its span on the clock, and builds a track point from one computed instant and its
// picture request.
constexpr double ora = 3600;

// Seconds of a clock reading counted as if it were Universal Time: the
// differences between two readings of the same clock.
double secondi_orologio(const IstanteOrologio& i) {
    std::tm t{};
    t.tm_year = static_cast<int>(i.anno) - 1900;
    t.tm_mon = static_cast<int>(i.mese) - 1;
    t.tm_mday = static_cast<int>(i.giorno);
    t.tm_hour = static_cast<int>(i.ore);
    t.tm_min = static_cast<int>(i.minuti);
    t.tm_sec = 0;
    // Added after the conversion because tm_sec holds whole seconds only, so a fraction would be
    // lost.
    return static_cast<double>(::timegm(&t)) + i.secondi;
}

}  // namespace

std::optional<std::string> rifiuto_traccia(const OpzioniSerie& serie) {
    const double passo = std::fabs(serie.passo.in_secondi());
    const double da = secondi_orologio(serie.da);
    IstanteOrologio anno_dopo = serie.da;
    anno_dopo.anno += 1;
    // 365 or 366 days; from 29 February, timegm carries the missing date to 1 March.
    const double un_anno = secondi_orologio(anno_dopo) - da;
    double durata = 0, istanti = 0;
    if (serie.conteggio) {
        istanti = static_cast<double>(*serie.conteggio);
        // The first instant takes no step: 25 hourly instants span 24 hours.
        durata = passo * (istanti - 1);
    } else if (serie.a) {
        durata = std::fabs(secondi_orologio(*serie.a) - da);
        // The start counts too: 90 minutes by hourly steps gives floor(1.5) + 1 = 2. A zero step
        // counts as one instant, avoiding the division.
        istanti = passo > 0 ? std::floor(durata / passo) + 1 : 1;
    }
    if (istanti > static_cast<double>(istanti_massimi_traccia))
        return "--png draws a track of at most 100,000 instants: this series has " +
               std::to_string(static_cast<long long>(istanti));
    // A span of exactly one year passes.
    if (durata > un_anno) return std::string("--png draws a track over at most a year: this series is longer");
    return std::nullopt;
}

PuntoTraccia punto_traccia(const Calcolo& c, const RichiestaImmagine& r) {
    return {.ut = c.ut_secondi,
            .scarto = anticipo_orologio_ore(c.fuso_ore, c.legale) * ora,
            .angolo = r.angolo_orario,
            .distanza = r.distanza,
            .locale = testo_del_campo(c, "local_time"),
            .abbreviazione = c.abbreviazione,
            .avvisi = c.avvisi};
}

}  // namespace quorvane
