// SPDX-License-Identifier: MIT
#pragma once
// The warnings of the check of time and place, and their texts: English for
// quorvane-calc, Italian for the window's captions, side by side in one file.
// A warning holds the facts it states; its cost is the arc by which the slip
// would move the star on the reticle: the star's distance from the pole times
// the angle the slip turns it.

#include <optional>
#include <string>
#include <variant>

#include "app/fuso_orologio.h"
#include "app/lingua.h"

namespace quorvane {

// The zone entered differs from the clock's own zone at the instant, and so
// does the offset of the clock from Universal Time that follows from it.
struct FusoDiverso {
    FusoOrario inserito;  // Text9 and the legal setting
    FusoOrario orologio;  // what the clock's zone rules give then
    std::string zona;     // the clock's zone: "Europe/Rome"
    friend bool operator==(const FusoDiverso&, const FusoDiverso&) = default;
};

// The hours ahead of the instant in which the window looks for a change of
// the clock's offset.
inline constexpr double ore_avviso_cambio = 12;

// The zone agrees with the clock's rules but the legal-time setting does not.
struct LegaleDiscorde {
    FusoOrario inserito;
    FusoOrario orologio;
    std::string zona;
    friend bool operator==(const LegaleDiscorde&, const LegaleDiscorde&) = default;
};

// The longitude lies more than two hours from the zone's meridian, and
// within two hours of it with its sign reversed: a likely sign slip.
struct LongitudineLontana {
    double longitudine = 0;  // degrees, east positive, as entered
    double fuso = 0;         // the zone entered, hours
    friend bool operator==(const LongitudineLontana&, const LongitudineLontana&) = default;
};

// Where a change of the clock's offset falls.
enum class AmbitoCambio {
    serie,         // between two instants of a series
    prossime_ore,  // within the next hours of the instant shown
};

// The clock's zone changes its offset from Universal Time (legal time begins
// or ends, or the zone's rules change).
struct CambioLegale {
    double ut_secondi = 0;  // the first second of the new offset, Universal Time from 1970
    FusoOrario prima, dopo;
    std::string zona;
    AmbitoCambio ambito = AmbitoCambio::serie;
    friend bool operator==(const CambioLegale&, const CambioLegale&) = default;
};

// The system clock says it is not synchronised to any reference.
struct OrologioNonSincronizzato {
    friend bool operator==(const OrologioNonSincronizzato&, const OrologioNonSincronizzato&) = default;
};

// The GPS time and the system clock differ.
struct GpsDiscorde {
    double secondi = 0;  // GPS less system clock
    friend bool operator==(const GpsDiscorde&, const GpsDiscorde&) = default;
};

// The leap seconds are known up to a date before the instant: TAI - UTC is
// taken at its last known value past it.
struct SecondiIntercalariIgnoti {
    std::optional<double> fine_ut_secondi;  // where the knowledge ends, from tzdata; none: ERFA's years
    double tai_utc = 0;                     // the value kept, seconds
    friend bool operator==(const SecondiIntercalariIgnoti&, const SecondiIntercalariIgnoti&) = default;
};

using FattoAvviso = std::variant<FusoDiverso, LegaleDiscorde, LongitudineLontana, CambioLegale,
                                 OrologioNonSincronizzato, GpsDiscorde, SecondiIntercalariIgnoti>;

struct Avviso {
    FattoAvviso fatto;
    // The star's distance from the true pole at the instant, degrees, from
    // the computed place: the cost follows from it. And its name.
    double distanza_polare = 0;
    std::string stella = "Polaris";

    // The arcminutes on the reticle that the slip costs; for an unsynchronised
    // clock, those of each minute it is off.
    double costo_arcmin() const;
    // One line, without a final full stop.
    std::string testo(Lingua lingua) const;
};

// Hours of the clock's offset from Universal Time: the zone, one more in legal time.
double anticipo_ore(const FusoOrario& fuso);

// The arcminutes on the reticle of a turn of the star by `gradi` about the
// pole, at `distanza_polare` degrees from it.
double arcmin_sul_reticolo(double distanza_polare, double gradi);

}  // namespace quorvane
