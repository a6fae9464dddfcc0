// SPDX-License-Identifier: MIT
#pragma once
// quorvane-calc --png with a series: the star's track over the series, with a
// time mark at each whole hour of the user's clock (at each instant when the
// step is longer), gathered as the series is written. No toolkit here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/calc/calcolo.h"
#include "app/calc/opzioni.h"
#include "app/calc/richiesta_immagine.h"

namespace quorvane {

// The most instants a track draws, and its longest span: a year of the clock.
inline constexpr std::int64_t istanti_massimi_traccia = 100000;

// Why the series cannot be drawn as a track, in one line; none when it can.
// Counted on the clock before the series runs, so that nothing is written
// of a series that would be refused.
std::optional<std::string> rifiuto_traccia(const OpzioniSerie& serie);

class RaccoltaTraccia {
public:
    // passo_secondi: the series' step; marks at whole hours when it is an hour or less.
    explicit RaccoltaTraccia(double passo_secondi) : passo_secondi_(passo_secondi) {}

    // The instant as written, and the hour angle at which the picture draws
    // the star (richiesta_immagine's); none where it draws none.
    void aggiungi(const Calcolo& calcolo, std::optional<double> angolo_orario);

    // The track so far. A mark between two instants takes the hour angle
    // between theirs in proportion to the time; a change of the clock's
    // offset between two instants is taken at the later one. Each mark is
    // "HH:MM" on the clock; with the date ("06-15 22:00") over more than a
    // day, and with the zone's abbreviation (or the offset) when the clock
    // changed within the series, so that a repeated hour reads twice.
    TracciaImmagine traccia() const;

private:
    struct Punto {
        double ut = 0, scarto = 0;  // seconds: Universal Time, and the clock's offset east
        double angolo = 0;          // NaN: not drawn
        std::string locale;         // ISO 8601 with offset
        std::string abbreviazione;
    };
    double passo_secondi_;
    std::vector<Punto> punti_;
    std::vector<std::string> avvisi_;
};

}  // namespace quorvane
