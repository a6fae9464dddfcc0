// SPDX-License-Identifier: MIT
#pragma once
// quorvane-calc --caption: the facts of the picture written on it, in the
// window's words and the chosen language. No toolkit here.

#include <string>
#include <vector>

#include "app/calc/richiesta_immagine.h"
#include "app/testi.h"

namespace quorvane {

// What the caption tells, as the instant's JSON gives it.
struct FattiDidascalia {
    std::string locale;       // local_time, with its offset
    std::string zona;         // time_zone; empty: the zone given by hand
    std::string fuso;         // zone_hours
    bool legale = false;      // legal_time
    std::string longitudine;  // longitude_deg
    std::string citta;        // longitude_city, if the zone's city gave it
};

// Three lines: the star and its reading in the view (for a track, its first
// and last instants); the instant, the zone and the time base; the longitude
// and, when the zone gave it, its city.
std::vector<std::string> righe_didascalia(const RichiestaImmagine& richiesta, const FattiDidascalia& fatti,
                                          const Traduttore& traduttore = senza_traduzione());

}  // namespace quorvane
