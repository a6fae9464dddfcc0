// SPDX-License-Identifier: MIT
#pragma once
// The check of time and place: the usual slips of the zone, the legal time
// and the longitude, a change of the clock's offset close by, a clock that is
// not kept right, and leap seconds not known so far ahead. No toolkit here:
// the window calls it at start-up and at every recompute, quorvane-calc for
// every instant, each with what it has.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllo_orario/avvisi_orari.h"
#include "app/controllo_orario/stato_orologio.h"
#include "app/fuso_orologio.h"

namespace quorvane {

// The rules of the clock's time zone (the system's, or --tz).
class RegoleOrologio {
public:
    virtual ~RegoleOrologio() = default;
    virtual const std::string& nome() const = 0;  // "Europe/Rome"
    // The zone and the legal setting in force at an instant, seconds of
    // Universal Time from 1970.
    virtual FusoOrario al_ut(double ut_secondi) const = 0;
};

// How far west and east of a zone's principal city its cities reach,
// degrees of longitude: from GeoNames' cities of more than 15,000 people
// (Debian's libgeonames), each with its zone, against tzdata's zone1970.tab
// (app/controllo_orario/estensione_zone.inc, written by
// tools/estensione_zone.sh). A name the table lacks takes the row of the
// same principal city, when its longitude is given (a link of tzdata's,
// "US/Eastern", shares its zone's city); a zone that no such city keeps
// (Antarctica) reaches as far as the widest zone does, both ways.
struct PortataZona {
    double ovest = 0, est = 0;
};
PortataZona portata_zona(std::string_view zona, std::optional<double> longitudine_citta = std::nullopt);
// Beyond its cities' reach, a longitude is warned of this much farther out,
// degrees: for the towns and farms past the last city.
inline constexpr double margine_portata = 1;

struct DatiControllo {
    // What the fields hold: the instant (seconds of Universal Time from 1970,
    // as the fields give it with their zone and legal setting), the zone,
    // the legal setting and the longitude.
    double ut_secondi = 0;
    FusoOrario fuso;
    double longitudine = 0;  // degrees, east positive

    // With the zone from its rules (--tz, the system's): the zone's principal
    // city, whose place the longitude is checked against. None (a zone given
    // by hand, or one that names no place): the zone's meridian.
    struct CittaFuso {
        std::string zona, nome;  // "Europe/Rome", "Rome"
        double longitudine = 0;  // degrees, east positive
        PortataZona portata;     // how far the zone's cities reach from it: portata_zona
    };
    std::optional<CittaFuso> citta_fuso;

    // The star, from the computed place shown: its distance from the true
    // pole, degrees, and its name.
    double distanza_polare = 0;
    std::string stella = "Polaris";
    // Degrees of hour angle that a degree of longitude turns the star shown:
    // the method reads the longitude as local mean time, and its sidereal
    // time gains on it (velocita_siderale / 360); the apparent place adds
    // the longitude itself, 1.
    double angolo_per_longitudine = 1;

    // The clock's zone rules; none when they are not known (a TZ that names
    // no zone): the zone and the legal setting are then not checked.
    const RegoleOrologio* regole = nullptr;
    // Look for a change of the clock's offset after this instant and up to
    // ut_secondi (the instant before in a series), or, with prossime_ore,
    // within ore_avviso_cambio hours after ut_secondi.
    std::optional<double> cambio_da_ut;
    bool cambio_prossime_ore = false;

    // Whether the instant is the clock's now and the clock is followed: live
    // mode, --gps, or quorvane-calc without --date and --time. Only then is
    // the clock's state told: a single reading at start-up on a machine whose
    // clock never synchronises gains nothing.
    bool istante_orologio = false;
    std::optional<StatoOrologio> orologio;     // the system clock's state, when read
    std::optional<double> scarto_gps_secondi;  // GPS time less the system clock, with --gps

    // With an observer (--latitude), the observed star low over the horizon.
    std::optional<OrizzonteBasso> orizzonte;

    // The apparent place: ERFA's "dubious year" for the instant, TAI - UTC
    // taken, and where tzdata's leap-second list ends (none: not read).
    bool apparente = false;
    bool anno_dubbio = false;
    double tai_utc = 0;
    std::optional<double> fine_secondi_intercalari_ut;
};

// The GPS time may be off the system clock by this much, seconds, unremarked.
inline constexpr double scarto_gps_ammesso = 2;
// The longitude may be this far from the zone's meridian, degrees, unremarked.
inline constexpr double distanza_meridiano_ammessa = 30;

// The warnings for these facts, in a fixed order; none when all agree.
std::vector<Avviso> controlla_orario(const DatiControllo& dati);

// The first second of a change of the rules' offset after da and up to a
// (seconds of Universal Time), the last one when there are several; none
// when the offset at a is that at da.
std::optional<CambioLegale> cambio_tra(const RegoleOrologio& regole, double da, double a);

}  // namespace quorvane
