// SPDX-License-Identifier: MIT
#pragma once
// The bounds of every number that the window's fields, the command lines and
// their help texts take: one row a quantity, read by the field checks, the
// option checks and the help alike.

#include <string>

#include "astro/luogo_osservato.h"

namespace quorvane {

struct Limite {
    const char* nome;  // as the messages name the quantity: "longitude"
    double minimo, massimo;
    const char* unita;  // written after the range ("hPa"), or "" for none

    constexpr bool entro(double valore) const { return valore >= minimo && valore <= massimo; }
};

namespace limiti {

inline constexpr Limite longitudine{"longitude", -180, 180, ""};  // degrees, east positive
// Hours east of Universal Time: the civil zones of the Earth, from Baker
// Island's -12 to Kiribati's +14 (Pacific/Kiritimati); Tonga and Samoa keep
// +13. The window's zone field keeps this range (its focus-loss check clamps
// to it), and both programs take --zone and a zone's rules within it.
inline constexpr Limite fuso{"zone", -12, 14, ""};
inline constexpr Limite latitudine{"latitude", -90, 90, ""};  // degrees, north positive
inline constexpr Limite pressione{"pressure", pressione_minima_hpa, pressione_massima_hpa, "hPa"};
inline constexpr Limite temperatura{"temperature", temperatura_minima_c, temperatura_massima_c, "degrees Celsius"};
// A picture's width or height, pixels: well beyond any screen, and a picture
// of that size still fits in memory.
inline constexpr Limite lato_immagine{"size", 1, 8192, "pixels"};
// How long --gps waits for a fix: a receiver that has one reports each
// second; one that starts cold may need minutes, past which it is no wait.
inline constexpr Limite attesa_gps{"GPS wait", 0.1, 600, "seconds"};

}  // namespace limiti

// "-180..180", "0..1100 hPa".
std::string testo_intervallo(const Limite& limite);

}  // namespace quorvane
