// SPDX-License-Identifier: MIT
#pragma once
// The star's track over a series of instants, gathered instant by instant:
// the hour angles, a time mark at each whole hour of the user's clock (at each
// instant when the step is longer), and the first and last instants' names.
// quorvane-calc's picture and the window's track gather theirs here. No toolkit here.

#include <optional>
#include <string>
#include <vector>

#include "display/traccia.h"

namespace quorvane {

// One instant of a series, as its track needs it.
struct PuntoTraccia {
    double ut = 0;      // seconds of Universal Time from 1970
    double scarto = 0;  // seconds the user's clock runs ahead of Universal Time
    // The hour angle at which the star is drawn; none where it is not.
    std::optional<double> angolo;
    double distanza = 0;        // the star's distance from the pole as drawn, degrees
    std::string locale;         // the user's clock, ISO 8601 with the offset
    std::string abbreviazione;  // the zone's abbreviation then ("CET"), or an offset, or empty
    std::vector<std::string> avvisi;
};

// "2025-06-15T21:00:00+02:00": the clock's reading of a UT to the second.
std::string testo_iso_locale(double ut, double scarto);

class RaccoltaTraccia {
public:
    // passo_secondi: the series' step; marks at whole hours when it is an hour or less.
    explicit RaccoltaTraccia(double passo_secondi) : passo_secondi_(passo_secondi) {}

    // The next instant of the series.
    void aggiungi(const PuntoTraccia& punto);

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
        double distanza = 0;
        std::string locale;  // ISO 8601 with offset
        std::string abbreviazione;
    };
    double passo_secondi_;
    std::vector<Punto> punti_;
    std::vector<std::string> avvisi_;
};

}  // namespace quorvane
