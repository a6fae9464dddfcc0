// SPDX-License-Identifier: MIT
#pragma once
// The warnings of the check of time and place, and their texts: models of
// the window's translation (app/testi.h), Italian as written and English in
// i18n/quorvane_en.ts, for the window's captions and quorvane-calc's lines.
// A warning holds the facts it states; its cost is the distance on the
// reticle between the star's two places, the right one and the one the slip
// gives: the chord 2 p sin(|d|/2) of the star's circle, p its distance from
// the pole and d the slip's turn of the hour angle, within -180..180 degrees.
// No slip costs more than the circle's diameter, and a whole turn nothing.

#include <optional>
#include <string>
#include <variant>

#include "app/fuso_orologio.h"
#include "app/testi.h"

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

// The longitude lies farther west or east of the zone's principal city than
// any city that keeps the zone's time: the zone came from its rules (--tz,
// the system's), and an observer in that zone stands elsewhere.
struct LontanaDallaCitta {
    double longitudine = 0;        // degrees, east positive, as entered
    std::string zona;              // "Europe/Rome"
    std::string citta;             // "Rome"
    double longitudine_citta = 0;  // degrees, east positive
    double portata = 0;            // degrees from the city that the zone's cities reach on that side
    friend bool operator==(const LontanaDallaCitta&, const LontanaDallaCitta&) = default;
};

// Below this altitude, degrees, the observed place is said to stand low.
inline constexpr double altezza_bassa = 5;
// ERFA's refraction (eraAtioq) stops growing below this altitude, degrees:
// it holds the sine of the elevation at 0.05 or more.
inline constexpr double limite_modello_rifrazione = 2.866;

// The observed star stands low, where ERFA's refraction model departs from
// the real air's: its cost is the distance between the place drawn and the
// one that a low-sky formula (Saemundsson's) gives.
struct OrizzonteBasso {
    double altezza = 0;             // degrees, refracted as drawn
    double latitudine = 0;          // degrees, the observer's
    double rifrazione_modello = 0;  // arcminutes, ERFA's
    double rifrazione_bassa = 0;    // arcminutes, Saemundsson's
    double gradi = 0;               // the turn of the hour angle between the two places
    friend bool operator==(const OrizzonteBasso&, const OrizzonteBasso&) = default;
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

using FattoAvviso =
    std::variant<FusoDiverso, LegaleDiscorde, LongitudineLontana, CambioLegale, OrologioNonSincronizzato, GpsDiscorde,
                 SecondiIntercalariIgnoti, LontanaDallaCitta, OrizzonteBasso>;

struct Avviso {
    FattoAvviso fatto;
    // The star's distance from the true pole at the instant, degrees, from
    // the computed place: the cost follows from it. And its name.
    double distanza_polare = 0;
    std::string stella = "Polaris";
    // Degrees of hour angle per degree of longitude, for the place shown (DatiControllo's).
    double angolo_per_longitudine = 1;

    // The arcminutes on the reticle that the slip costs; for an unsynchronised
    // clock, those of each minute it is off.
    double costo_arcmin() const;
    // The turn of the hour angle that the slip gives, degrees, before its
    // reduction; none for a warning whose cost is not a slip's.
    std::optional<double> gradi() const;
    // One line, without a final full stop, in the traduttore's language.
    std::string testo(const Traduttore& traduttore) const;
};

// Hours of the clock's offset from Universal Time: the zone, one more in legal time.
double anticipo_ore(const FusoOrario& fuso);

// The arcminutes on the reticle between the star's places before and after a
// turn by `gradi` about the pole, at `distanza_polare` degrees from it: the
// chord 2 p sin(|gradi|/2), gradi taken within -180..180.
double arcmin_sul_reticolo(double distanza_polare, double gradi);

// An angle brought into -180..180 degrees.
double ridotto_180(double gradi);

// The turn of the hour angle, degrees, of a slip of so many seconds of
// Universal Time: the sidereal rate.
double gradi_di_secondi(double secondi);

// UT1 drifting this far from UTC, seconds, is what the leap-second warning costs.
inline constexpr double deriva_ut1_secondi = 10;

}  // namespace quorvane
