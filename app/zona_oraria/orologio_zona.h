// SPDX-License-Identifier: MIT
#pragma once
// The clock of a time zone, for the window's --tz: the local date and time in
// that zone, as the window reads its clock, and the zone's rules at the very
// instant of the reading. Knowing the instant settles the hour that the clock
// shows twice when legal time ends, which the local time alone cannot.

#include <cstdint>
#include <functional>
#include <memory>

#include "app/form1.h"
#include "app/fuso_orologio.h"
#include "app/orologio.h"
#include "app/zona_oraria/zona_oraria.h"

namespace quorvane {

class OrologioZona : public Orologio, public FusoOrologio {
public:
    // adesso gives the instant to read, whole seconds of Universal Time from
    // 1970; by default the system's clock.
    explicit OrologioZona(ZonaOraria zona, std::function<std::int64_t()> adesso = {});

    LetturaOrologio leggi() const override;
    // For the last reading, the rules at its instant; for any other, those of
    // its local time (the earlier reading of a repeated one; for a skipped
    // one, those of the last reading).
    FusoOrario al_momento(const LetturaOrologio& lettura) const override;
    std::optional<ApprodoPasso> dopo_passo(const IstanteOrologio& prima, const FusoOrario& fuso_prima,
                                           const IstanteOrologio& dopo, bool tempo) const override;

    const ZonaOraria& zona() const { return zona_; }

private:
    ZonaOraria zona_;
    std::function<std::int64_t()> adesso_;
    mutable LetturaOrologio ultima_;
    mutable FusoOrario fuso_ultima_;
    mutable bool letto_ = false;
};

// The clock as the form takes it on in place of the start-up's, with the
// zone's rules for the check and its principal city: one owner for all.
std::shared_ptr<const ZonaOrologio> zona_orologio(OrologioZona orologio);

}  // namespace quorvane
