#include "display/notte.h"

#include <cmath>

#include "display/stella.h"

namespace quorvane {

Colore colore_di_notte(Colore progetto) {
    if (progetto == colore_stella()) return notte_stella;
    const double luma = 0.2126 * progetto.r + 0.7152 * progetto.g + 0.0722 * progetto.b;
    const auto rosso = static_cast<std::uint8_t>(std::lround(luma * notte_scritta.r / 255.0));
    return {rosso, 0, 0};
}

}  // namespace quorvane
