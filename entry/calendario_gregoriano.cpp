// SPDX-License-Identifier: MIT
#include "entry/calendario_gregoriano.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace quorvane {

bool anno_bisestile(double anno) {
    if (!std::isfinite(anno)) return false;
    // Rounded half to even (the default rounding mode) and kept a double:
    // no integer type can hold every year, while fmod is exact for every
    // double, so the rule holds for any finite year, also huge ones.
    const double intero = std::nearbyint(anno);
    if (std::fmod(intero, 100) == 0) return std::fmod(intero, 400) == 0;
    return std::fmod(intero, 4) == 0;
}

std::optional<int> giorni_del_mese(double mese, bool bisestile) {
    static constexpr std::array<int, 12> giorni{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Exact tests: 2.5 or a NaN is no month.
    if (!(mese >= 1 && mese <= 12) || mese != std::floor(mese)) return std::nullopt;
    if (mese == 2 && bisestile) return 29;
    return giorni[static_cast<std::size_t>(mese) - 1];
}

}  // namespace quorvane
