// SPDX-License-Identifier: MIT
#pragma once
// The zone offset and the legal-time setting of a local clock, from the rules
// of an IANA time zone (Qt's QTimeZone): the system's own or a named one.
// The window keeps them as the text of Text9 and the "Ora Solare"/"Ora Legale"
// setting; quorvane-calc as --zone and --legal.

#include <QTimeZone>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/lettura_orologio.h"

namespace quorvane {

// What the zone's rules give for one reading of a local clock.
struct RegolaZona {
    // Hours east of Universal Time of the zone's standard (solar) time: the
    // value for Text9. A zone whose daylight time is not one hour ahead of its
    // standard time (half an hour at Lord Howe; one hour behind in Dublin's
    // winter) gets its whole offset here, and legale false.
    double fuso = 0;
    bool legale = false;        // legal (daylight) time, one hour ahead of fuso
    std::string abbreviazione;  // the zone's name for it: "CEST"
    double ut_secondi = 0;      // the instant, seconds of Universal Time from 1970-01-01 00:00
};

class ZonaOraria {
public:
    // "system" for the system's zone (TZ, else /etc/localtime), or an IANA
    // name such as "Europe/Rome". On failure, one line naming the zone.
    static std::variant<ZonaOraria, std::string> apri(std::string_view nome);

    // The zone's IANA name: "Europe/Rome".
    const std::string& nome() const { return nome_; }

    // The readings of a local clock instant: none when the clock skipped it
    // (the hour lost to legal time), two, earlier first, when it showed it
    // twice (the hour repeated at its end). The fields are the date and time
    // fields' values; the year and the month must be whole numbers and the year
    // within a million years of ours, else one line saying so.
    std::variant<std::vector<RegolaZona>, std::string> letture(const IstanteOrologio& locale) const;

    // The local clock at an instant of Universal Time, whole seconds from 1970,
    // and its one reading.
    IstanteOrologio orologio(std::int64_t ut_secondi, RegolaZona& regola) const;
    // The one reading at an instant of Universal Time, whole seconds from 1970.
    RegolaZona regola(std::int64_t ut_secondi) const;
    // The seconds of Universal Time over which the zone's offset at ut_secondi
    // holds: from its last change at or before it, to the next change after
    // it (excluded). The ends lie far out when there is no change.
    std::pair<std::int64_t, std::int64_t> periodo(std::int64_t ut_secondi) const;

private:
    ZonaOraria(QTimeZone zona, std::string nome) : zona_(std::move(zona)), nome_(std::move(nome)) {}

    QTimeZone zona_;
    std::string nome_;
};

// A local clock instant as seconds from 1970-01-01 00:00 of the same clock
// (the day, hours and minutes may carry fractions, as the fields allow); none
// when the year or the month is not a whole number, the month is not 1..12,
// or the year lies a million years or more from ours.
std::optional<double> secondi_locali(const IstanteOrologio& locale);

// Universal Time as "Y-MM-DD HH:MM:SS" (the seconds with a fraction when they
// have one, to the millisecond), proleptic Gregorian with year 0; empty when
// not finite or beyond a million years.
std::string testo_ut(double ut_secondi);

// Seconds east of Universal Time as ISO 8601 writes an offset: "+01:00",
// "-04:00", "+05:45", and ":SS" after them when there are seconds ("+00:19:32").
std::string testo_scarto(std::int64_t secondi);

// The seconds east of Universal Time that a reading's clock shows.
std::int64_t scarto_secondi(const RegolaZona& regola);

// "legal time, zone 1, UT 2025-10-26 00:30:00": one reading, for a message.
std::string descrizione_regola(const RegolaZona& regola);

}  // namespace quorvane
