// SPDX-License-Identifier: MIT
#pragma once
// A series of local clock instants, stepped as the window's step buttons step
// its six date and time fields: each unit of the step added to its value and
// carried by that unit's carry, and the instant taken as its fields would show
// it (come_scritto) before the next.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/lettura_orologio.h"
#include "astro/istante_civile.h"

namespace quorvane {

// A step such as "1h30m": whole days, hours, minutes and seconds, each below
// its period after the larger units took what they can ("90m" is 1 h 30 min),
// all of one sign.
struct Durata {
    int segno = 1;
    std::int64_t giorni = 0;
    int ore = 0, minuti = 0, secondi = 0;
    double in_secondi() const {
        return segno * ((static_cast<double>(giorni) * 24 + ore) * 3600 + minuti * 60.0 + secondi);
    }
};

// "[-]<n>d<n>h<n>m<n>s", the units in this order, each at most once, at least
// one: "30s", "10m", "1h", "1d", "1h30m", "-2h". Or one line naming what is wrong.
std::variant<Durata, std::string> leggi_durata(std::string_view testo);

// Earlier, equal or later: the clock instants compared by year, month, day,
// hours, minutes, seconds.
int confronta(const IstanteOrologio& a, const IstanteOrologio& b);

class PassiSerie {
public:
    PassiSerie(const IstanteOrologio& inizio, const Durata& passo);

    // The instant reached, as its fields would show it.
    const IstanteOrologio& istante() const { return istante_; }

    // One step of the series.
    void avanza();

private:
    Durata passo_;
    IstanteOrologio istante_;
};

}  // namespace quorvane
