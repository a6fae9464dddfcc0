// SPDX-License-Identifier: MIT
#pragma once
// Where quorvane-calc takes the zone offset and the solar/legal setting from:
// --zone and --legal by hand, or the rules of a time zone (--tz NAME, or the
// system's own when neither --zone nor --tz is given).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "app/calc/opzioni.h"
#include "app/lettura_orologio.h"
#include "app/orologio.h"
#include "app/zona_oraria/zona_oraria.h"

namespace quorvane {

// Where Text8's longitude came from.
enum class FonteLongitudine { opzione, file, citta_zona, citta, predefinita };

// "option", "file", "zone city", "city", "default": the output's longitudine_fonte.
const char* nome_fonte(FonteLongitudine fonte);

// Text8, Text9 and the solar/legal setting for one instant, and where they came from.
struct Impostazione {
    std::string longitudine = "0";
    std::string fuso = "0";
    // The same two as numbers, valore_campo of the texts, read once for a whole series.
    double longitudine_gradi = 0, fuso_ore = 0;
    FonteLongitudine fonte_longitudine = FonteLongitudine::predefinita;
    std::string citta;  // with citta_zona: the zone's principal city, "Rome"; with citta, --city's
    // Where the zone's rules came from: "option" (--tz), "city", "system"; none by hand.
    const char* fonte_zona = nullptr;
    bool latitudine_dalla_citta = false;  // the observer's latitude is --city's
    bool legale = false;
    std::string zona;           // the IANA zone whose rules gave fuso and legale; empty when given by hand
    std::string abbreviazione;  // the zone's name for its time then: "CEST"
};

class OrigineFuso {
public:
    // Opens the zone, when one is to be used; or one line naming what is wrong.
    static std::variant<OrigineFuso, std::string> da_opzioni(const Opzioni& opzioni);

    // The setting for a local clock instant. A zone refuses a clock time that
    // it skipped, or showed twice (the line names both readings). With an
    // ISO 8601 offset (seconds east of Universal Time) the clock time is
    // the reading that has it, and one that the zone's clock does not show with
    // that offset then is refused; with the zone given by hand, the offset
    // must be the one --zone and --legal give the clock.
    std::variant<Impostazione, std::string> per(const IstanteOrologio& locale,
                                                std::optional<std::int64_t> scarto = std::nullopt) const;

    // The local clock now: the zone's clock at the instant ut (seconds of
    // Universal Time from 1970), or, with the zone given by hand, the system
    // clock as the window reads it.
    std::pair<IstanteOrologio, Impostazione> adesso(const Orologio& orologio, std::int64_t ut) const;

    // The local clock that shows the instant ut (seconds of Universal Time from
    // 1970, with a fraction), and its setting; rounded to the clock's nearest
    // whole second when asked.
    std::pair<IstanteOrologio, Impostazione> al_ut(double ut, bool secondo_intero) const;

    bool da_regole() const { return zona_.has_value(); }
    // The zone whose rules give the setting; none when it is given by hand.
    const ZonaOraria* zona() const { return zona_ ? &*zona_ : nullptr; }

private:
    OrigineFuso() = default;
    Impostazione da_regola(const RegolaZona& regola) const;

    std::optional<ZonaOraria> zona_;
    Impostazione a_mano_;
};

// "2025-10-26 02:30:00": a local clock instant for a message, each value as
// the fields hold it, without the blank kept for the sign.
std::string testo_istante(const IstanteOrologio& locale);
// The same from the six fields' texts, as testo_campo writes them.
std::string testo_istante(const std::array<std::string, 6>& testi);

}  // namespace quorvane
