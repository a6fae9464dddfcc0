// SPDX-License-Identifier: MIT
#pragma once
#include <optional>

#include "astro/istante_civile.h"

namespace quorvane {

// The years whose time scales are known well enough for the apparent place:
// the entered local date's year from 1800 to 2200, both included.
inline constexpr double primo_anno_apparente = 1800;
inline constexpr double ultimo_anno_apparente = 2200;
bool anno_apparente_ammesso(double anno);

// The calendar year of the day that a local date names, as the method counts
// its Julian Day (Meeus, ch. 7): a fraction of the year or of the month moves
// the day, into another year perhaps ("2200.999-12-31" is a day of 2201).
// NaN when the day has no calendar date.
double anno_del_giorno(double anno, double mese, double giorno);
// The local date's day falls in an admitted year.
bool data_apparente_ammessa(double anno, double mese, double giorno);

// The entered instant on the time scales that the apparent place needs, as
// two-part Julian Days (ERFA's convention: the sum is the date).
struct ScaleTempo {
    double ut1_1, ut1_2;          // UT1, taken equal to the UT of the clock (UTC where UTC exists)
    double tt_1, tt_2;            // Terrestrial Time
    double delta_t;               // TT - UT1, seconds
    bool da_secondi_intercalari;  // TT from ERFA's leap-second table; otherwise UT + Delta T of Espenak-Meeus
    // ERFA's "dubious year" (eraDat status +1): the date lies past the years
    // the installed table vouches for, and TAI - UTC is its last known value.
    bool anno_dubbio;
};

// Universal Time of the entered local instant and the Terrestrial Time of it.
// UT = clock - fuso_orario + correzione_legale (hours): the zone and the legal
// setting, never the longitude. From 1960 on the clock is read as UTC and
// TT = UTC + (TAI - UTC) + 32.184 s, TAI - UTC from ERFA's leap-second table
// (eraDat). Past the years the table vouches for (a few after the library's
// release) TAI - UTC keeps its last known value until a leap second is
// announced, and anno_dubbio says so. Before 1960 TT = UT + Delta T
// (Espenak-Meeus, astro/delta_t.h). UT1 is taken equal to UTC, which
// UT1 - UTC keeps within 0.9 s: some 13.5" of hour angle at worst.
// Given the local civil instant and the clock's zone and time base; the
// longitude is not read. The calendar date goes through the Julian Day of Meeus, ch. 7 (Gregorian for
// every admitted year). No value for a date outside data_apparente_ammessa.
std::optional<ScaleTempo> scale_tempo(const IstanteCivile& istante, const LuogoOrario& luogo);

}  // namespace quorvane
