// SPDX-License-Identifier: MIT
#pragma once
// The check's input, assembled in one place for both programs: the window at
// each recompute, quorvane-calc at each instant.

#include <memory>
#include <optional>
#include <string>

#include "app/controllo_orario/controllo_orario.h"
#include "astro/luogo_osservato.h"
#include "astro/polo.h"
#include "astro/scale_tempo.h"

namespace quorvane {

// The instant to check, as the program computed it.
struct IstanteControllato {
    double ut_secondi = 0;   // seconds of Universal Time from 1970, as the fields give it
    FusoOrario fuso;         // the zone and the legal setting of the fields
    double longitudine = 0;  // degrees, east positive
    // The longitude was given (an option, the preferences, the zone's city, a
    // fix), not the program's default 0: only then is it checked against the
    // zone's city, which a default says nothing of.
    bool longitudine_data = true;
    Polo polo = Polo::nord;
    double distanza_polare = 0;       // the star's, degrees, from the place shown
    bool luogo_metodo = true;         // the place shown is the method's, not the apparent place
    std::optional<ScaleTempo> scale;  // with the apparent place: its time scales
    // With an observer: the observed place, and the observer.
    std::optional<LuogoOsservato> osservato;
    std::optional<Osservatore> osservatore;
};

// What holds for the whole run, or is read at each check.
struct AmbienteControllo {
    std::shared_ptr<const RegoleOrologio> regole;        // the clock's own zone (regole_orologio_proprio)
    std::optional<DatiControllo::CittaFuso> citta_fuso;  // the zone came from these rules: its city
    bool istante_orologio = false;                       // the instant is the clock's now, followed
    std::optional<StatoOrologio> orologio;               // the system clock's state, when read
    std::optional<double> scarto_gps_secondi;            // GPS time less the system clock
    std::optional<double> fine_secondi_intercalari_ut;   // where tzdata's leap-second list ends
};

// The zone's principal city, from tzdata's tables, for a zone whose rules
// give the fields' zone; none for a zone that names no place.
std::optional<DatiControllo::CittaFuso> citta_del_fuso(const std::string& zona);

// The check's input. The search for a change of offset (cambio_da_ut,
// cambio_prossime_ore) is the caller's: a series or the window's next hours.
DatiControllo dati_controllo(const IstanteControllato& istante, const AmbienteControllo& ambiente);

}  // namespace quorvane
