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
#include "app/raccolta_traccia.h"

namespace quorvane {

// The most instants a track draws, and its longest span: a year of the clock.
inline constexpr std::int64_t istanti_massimi_traccia = 100000;

// The instant as written, and the hour angle and distance at which the
// picture draws the star (richiesta_immagine's); no angle where it draws none.
PuntoTraccia punto_traccia(const Calcolo& calcolo, const RichiestaImmagine& richiesta);

// Why the series cannot be drawn as a track, in one line; none when it can.
// Counted on the clock before the series runs, so that nothing is written
// of a series that would be refused.
std::optional<std::string> rifiuto_traccia(const OpzioniSerie& serie);

}  // namespace quorvane
