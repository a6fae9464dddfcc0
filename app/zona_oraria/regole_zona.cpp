// SPDX-License-Identifier: MIT
#include "app/zona_oraria/regole_zona.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "app/zona_oraria/tz_sistema.h"

namespace quorvane {

// Answers from the last period read while the instant stays in it, else reads the zone again; da_
// and a_ start equal, an empty period, so the first call reads the rules.
FusoOrario RegoleZona::al_ut(double ut_secondi) const {
    // Past the range of whole seconds, the rules of the farthest one.
    const double limite = 9e15;
    // Floor puts -0.5 in second -1, where the cast alone would give 0; NaN and the infinities read
    // as second 0.
    const double secondi = std::isfinite(ut_secondi) ? std::clamp(std::floor(ut_secondi), -limite, limite) : 0;
    const auto s = static_cast<std::int64_t>(secondi);
    if (s >= da_ && s < a_) return fuso_;
    const RegolaZona r = zona_.regola(s);
    fuso_ = {r.fuso, r.legale};
    std::tie(da_, a_) = zona_.periodo(s);
    return fuso_;
}

std::shared_ptr<const RegoleOrologio> regole_orologio_proprio(const ZonaOraria* zona_regole, const char* tz) {
    // Copies the zone, so the rules can outlive the caller's.
    if (zona_regole) return std::make_shared<RegoleZona>(*zona_regole);
    if (!tz_valido(tz)) return nullptr;
    auto sistema = ZonaOraria::apri("system");
    // When apri gives an error instead of a zone, there are no rules.
    if (auto* zona = std::get_if<ZonaOraria>(&sistema)) return std::make_shared<RegoleZona>(std::move(*zona));
    return nullptr;
}

}  // namespace quorvane
