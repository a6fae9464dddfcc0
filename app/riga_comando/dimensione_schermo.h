// SPDX-License-Identifier: MIT
#pragma once
// The size of a screen or a picture as written on the command line: "WIDTHxHEIGHT".

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "entry/limiti.h"

namespace quorvane {

struct DimensioneSchermo {
    int larghezza, altezza;  // pixels
    friend constexpr bool operator==(const DimensioneSchermo&, const DimensioneSchermo&) = default;
};

// The largest width and height taken, pixels.
inline constexpr int lato_massimo_schermo = static_cast<int>(limiti::lato_immagine.massimo);

// "1920x1080" (or "1920X1080"): two whole numbers within limiti::lato_immagine
// in decimal digits (leading zeros allowed), with nothing around them; none
// for any other text.
std::optional<DimensioneSchermo> leggi_dimensione_schermo(std::string_view testo);

// --size's value, or the line that refuses it.
std::variant<DimensioneSchermo, std::string> opzione_dimensione(std::string_view testo);

}  // namespace quorvane
