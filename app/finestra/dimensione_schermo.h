// SPDX-License-Identifier: MIT
#pragma once
// The size of a screen as written on the command line: "WIDTHxHEIGHT".

#include <optional>
#include <string_view>

namespace quorvane {

struct DimensioneSchermo {
    int larghezza, altezza;  // pixels
    friend constexpr bool operator==(const DimensioneSchermo&, const DimensioneSchermo&) = default;
};

// The largest width and height taken: well beyond any screen, and a picture
// of that size still fits in memory.
inline constexpr int lato_massimo_schermo = 8192;

// "1920x1080" (or "1920X1080"): two whole numbers of 1 to lato_massimo_schermo
// in decimal digits, with nothing around them; none for any other text.
std::optional<DimensioneSchermo> leggi_dimensione_schermo(std::string_view testo);

}  // namespace quorvane
