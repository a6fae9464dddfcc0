// SPDX-License-Identifier: MIT
#include "astro/calendario_giuliano.h"
#include "astro/campi.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane {
namespace {

// Checks the Julian Day conversion against worked dates from both calendars. One table feeds two
// tests: the first sends each row through giorno_giuliano with the state and entry fields filled,
// the second gives the date alone to the conversions with and without a state and compares them.
// Two further tests reuse a single state over several calls, so a value left from an earlier call
// would show in the result.
struct CasoGiuliano {
    const char* source;
    double anno, mese, giorno, ore, minuti, secondi;
    std::string longitudine, fuso;
    double correzione_legale;
    double jd, tolleranza;  // tolerance: half a unit of the last digit given
    double anno_jd, correzione_gregoriana;
};

// anno_jd counts January and February with the year before, so January 2000 expects 1999.
// correzione_gregoriana follows from the century of that year: 2 - 19 + 4 = -13 for 1999, 2 - 15 +
// 3 = -10 for late 1582, and 0 on Julian dates.
const CasoGiuliano casi_giuliani[] = {
    {"J2000.0", 2000, 1, 1, 12, 0, 0, "0", "0", 0, 2451545.0, 0, 1999, -13},
    {"J2000.0 clock in legal time", 2000, 1, 1, 12, 0, 0, "0", "0", -1, 2451544.958333, 5e-7, 1999, -13},
    {"local mean time 13 h, zone 1", 2000, 1, 1, 13, 0, 0, "15", "1", 0, 2451545.041667, 5e-7, 1999, -13},
    {"local mean time 13 h, zone 0", 2000, 1, 1, 12, 0, 0, "15", "0", 0, 2451545.041667, 5e-7, 1999, -13},
    {"lone '-' as longitude", 2000, 1, 1, 12, 0, 0, "-", "0", 0, 2451545.0, 0, 1999, -13},
    {"last Julian day", 1582, 10, 4, 0, 0, 0, "0", "0", 0, 2299159.5, 0, 1582, 0},
    {"first Gregorian day", 1582, 10, 15, 0, 0, 0, "0", "0", 0, 2299160.5, 0, 1582, -10},
    {"Meeus example 7.b, Julian January", 333, 1, 27, 12, 0, 0, "0", "0", 0, 1842713.0, 0, 332, 0},
    {"Meeus example 7.a", 1957, 10, 4, 19, 26, 24, "0", "0", 0, 2436116.31, 5e-3, 1957, -13},
    {"Meeus example 7.a, day with a fraction", 1957, 10, 4.81, 0, 0, 0, "0", "0", 0, 2436116.31, 5e-3, 1957, -13},
    {"all fields empty", 0, 0, 0, 0, 0, 0, "", "", 0, 1721025.5, 0, -1, 0},
    {"JD 0, -4712 January 1.5", -4712, 1, 1, 12, 0, 0, "0", "0", 0, 0.0, 0, -4713, 0},
    // 104767 Julian-calendar days before -4712 January 1: Int rounds down, not toward 0.
    {"before JD 0, -4999 March 1", -4999, 3, 1, 0, 0, 0, "0", "0", 0, -104767.5, 0, -4999, 0},
    // The switch compares year, month and day in that order: a day of 15 or
    // more before October is still Julian, a day below 15 after it Gregorian.
    {"Julian, day past 15 in September 1582", 1582, 9, 20, 0, 0, 0, "0", "0", 0, 2299145.5, 0, 1582, 0},
    {"Gregorian, day below 15 in November 1582", 1582, 11, 1, 0, 0, 0, "0", "0", 0, 2299177.5, 0, 1582, -10},
    {"Gregorian, January 1583", 1583, 1, 1, 0, 0, 0, "0", "0", 0, 2299238.5, 0, 1582, -10},
};

TEST(GiornoGiuliano, WorkedDatesGiveTheirJulianDay) {
    for (const CasoGiuliano& c : casi_giuliani) {
        SCOPED_TRACE(c.source);
        Osservazione s;
        s.anno = c.anno, s.mese = c.mese, s.giorno = c.giorno;
        s.ore = c.ore, s.minuti = c.minuti, s.secondi = c.secondi;
        s.correzione_legale = c.correzione_legale;
        // Longitude and zone go in as field text, while date and time are set in the state
        // directly; a lone "-" has no digits and must count as 0.
        const CampiFissi campi{{Campo::Text8, c.longitudine}, {Campo::Text9, c.fuso}};

        giorno_giuliano(s, campi);

        // A tolerance of 0 demands the exact double; rounded references such as 2451545.041667 get
        // 5e-7.
        EXPECT_NEAR(s.jd, c.jd, c.tolleranza);
        EXPECT_EQ(s.t_secoli, (s.jd - 2451545.0) / 36525);
        EXPECT_EQ(s.anno_jd, c.anno_jd);
        EXPECT_EQ(s.correzione_gregoriana, c.correzione_gregoriana);
    }
}

TEST(GiornoGiuliano, ReadsLongitudeAndZoneAfreshAtEveryCall) {
    Osservazione s;
    s.anno = 2000, s.mese = 1, s.giorno = 1, s.ore = 12;
    giorno_giuliano(s, CampiFissi{{Campo::Text8, "0"}, {Campo::Text9, "0"}});
    ASSERT_EQ(s.jd, 2451545.0);

    // 90 degrees east are 90 / 15 = 6 h of local time, 0.25 day more.
    giorno_giuliano(s, CampiFissi{{Campo::Text8, "90"}, {Campo::Text9, "0"}});
    EXPECT_EQ(s.jd, 2451545.25);

    // Zone 6 takes back those 6 h, so the offset is 0 and the day returns to 2451545.0.
    giorno_giuliano(s, CampiFissi{{Campo::Text8, "90"}, {Campo::Text9, "6"}});
    EXPECT_EQ(s.fuso_orario, 6);
    EXPECT_EQ(s.scarto_longitudine, 0);
    EXPECT_EQ(s.jd, 2451545.0);
}

TEST(JdDataCivile, GivesJulianDayAtZeroHoursWithTheDayFraction) {
    Osservazione s;
    EXPECT_EQ(jd_data_civile(s, 2000, 1, 1), 2451544.5);
    EXPECT_EQ(jd_data_civile(s, 2000, 1, 1.5), 2451545.0);
    EXPECT_EQ(s.anno_jd, 1999);
    EXPECT_EQ(s.correzione_gregoriana, -13);
}

// The conversion without a state gives the same day and working values as the
// one that writes them, for every worked date.
TEST(JdDataCivile, ThePureConversionAgreesWithTheOneThatWritesTheState) {
    for (const CasoGiuliano& c : casi_giuliani) {
        SCOPED_TRACE(c.source);
        Osservazione s;
        const double jd = jd_data_civile(s, c.anno, c.mese, c.giorno);
        const ConversioneGiuliana pura = conversione_giuliana(c.anno, c.mese, c.giorno);
        // Compared with jd and not with c.jd, which also includes clock time, zone and longitude:
        // for J2000.0 the date alone gives 2451544.5, the table 2451545.0.
        EXPECT_EQ(pura.jd, jd);
        EXPECT_EQ(jd_data_civile(c.anno, c.mese, c.giorno), jd);
        EXPECT_EQ(pura.anno_jd, c.anno_jd);
        EXPECT_EQ(pura.correzione_gregoriana, c.correzione_gregoriana);
    }
}

}  // namespace
}  // namespace quorvane
