// SPDX-License-Identifier: MIT
#include "app/zona_oraria/regole_zona.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace quorvane {

FusoOrario RegoleZona::al_ut(double ut_secondi) const {
    // Past the range of whole seconds, the rules of the farthest one.
    const double limite = 9e15;
    const double secondi = std::isfinite(ut_secondi) ? std::clamp(std::floor(ut_secondi), -limite, limite) : 0;
    const auto s = static_cast<std::int64_t>(secondi);
    if (s >= da_ && s < a_) return fuso_;
    const RegolaZona r = zona_.regola(s);
    fuso_ = {r.fuso, r.legale};
    std::tie(da_, a_) = zona_.periodo(s);
    return fuso_;
}

}  // namespace quorvane
