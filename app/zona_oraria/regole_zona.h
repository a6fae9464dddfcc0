// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <memory>
// A time zone's rules as the check of time and place reads them.

#include "app/controllo_orario/controllo_orario.h"
#include "app/zona_oraria/zona_oraria.h"

namespace quorvane {

class RegoleZona : public RegoleOrologio {
public:
    explicit RegoleZona(ZonaOraria zona) : zona_(std::move(zona)) {}
    const std::string& nome() const override { return zona_.nome(); }
    FusoOrario al_ut(double ut_secondi) const override;

private:
    ZonaOraria zona_;
    // The last reading and the seconds over which it holds: a series asks
    // at every instant, and the zone's rules are slow to read.
    mutable FusoOrario fuso_;
    mutable std::int64_t da_ = 0, a_ = 0;
};

// The rules of the clock's own zone, for both programs' check: those of the
// zone whose rules set the fields' zone (--tz, or quorvane-calc's system
// zone), else the system's when TZ names a zone; none when it does not.
std::shared_ptr<const RegoleOrologio> regole_orologio_proprio(const ZonaOraria* zona_regole, const char* tz);

}  // namespace quorvane
