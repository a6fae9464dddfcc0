// SPDX-License-Identifier: MIT
#include "astro/calendario_giuliano.h"

#include <gtest/gtest.h>

#include <string>

#include "astro/testo_campo.h"

namespace quorvane {
namespace {

// Checks the civil-date to Julian Day conversion against a table of worked dates, then with
// separate cases for longitude, zone and fractional days. One test sends each row through
// valore_campo and giorno_giuliano, so field text, time of day and place all count; another passes
// the same rows' dates alone to conversione_giuliana and jd_data_civile. The rows are constant and
// no state passes between tests.
struct CasoGiuliano {
    const char* source;
    double anno, mese, giorno, ore, minuti, secondi;
    std::string longitudine, fuso;
    // Used only as a flag: any non-zero value turns legal time on. The row with -1 expects
    // 2451544.958333, one hour (1/24 day) before 2451545.
    double correzione_legale;
    double jd, tolleranza;  // tolerance: half a unit of the last digit given
    // January and February count with the year before, so 2000 January expects 1999 while 1582
    // October keeps 1582. The correction is 0 for Julian dates; for 1999 it is 2 - 19 + 4 = -13.
    double anno_jd, correzione_gregoriana;
};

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
        const IstanteCivile istante{c.anno, c.mese, c.giorno, c.ore, c.minuti, c.secondi};
        // The longitude and the zone as their fields' texts read.
        const LuogoOrario luogo{valore_campo(c.longitudine), valore_campo(c.fuso), c.correzione_legale != 0};

        const GiornoGiuliano s = giorno_giuliano(istante, luogo);

        // A tolerance of 0 demands the exact double.
        EXPECT_NEAR(s.jd, c.jd, c.tolleranza);
        // Taken from the returned jd, not the table's rounded one, so exact equality can hold.
        EXPECT_EQ(s.t_secoli, (s.jd - 2451545.0) / 36525);
        EXPECT_EQ(s.anno_jd, c.anno_jd);
        EXPECT_EQ(s.correzione_gregoriana, c.correzione_gregoriana);
    }
}

TEST(GiornoGiuliano, TheLongitudeAndTheZoneMoveTheDayByTheirDifference) {
    const IstanteCivile istante{2000, 1, 1, 12, 0, 0};
    // The baseline for the shifts below; if it fails, the rest of the test is not run.
    ASSERT_EQ(giorno_giuliano(istante, {0, 0, false}).jd, 2451545.0);

    // 90 degrees is 90 / 15 = 6 hours, a quarter of a day, which a double holds exactly.
    EXPECT_EQ(giorno_giuliano(istante, {90, 0, false}).jd, 2451545.25);

    // A zone of 6 hours cancels the 6 hours of longitude, leaving no shift.
    const GiornoGiuliano s = giorno_giuliano(istante, {90, 6, false});
    EXPECT_EQ(s.scarto_longitudine, 0);
    EXPECT_EQ(s.jd, 2451545.0);
}

TEST(JdDataCivile, GivesJulianDayAtZeroHoursWithTheDayFraction) {
    EXPECT_EQ(jd_data_civile(2000, 1, 1), 2451544.5);
    EXPECT_EQ(jd_data_civile(2000, 1, 1.5), 2451545.0);
    const ConversioneGiuliana c = conversione_giuliana(2000, 1, 1.5);
    EXPECT_EQ(c.anno_jd, 1999);
    EXPECT_EQ(c.correzione_gregoriana, -13);
}

// The Julian Day alone is the conversion's, for every worked date.
TEST(JdDataCivile, TheDayAloneAgreesWithTheConversion) {
    for (const CasoGiuliano& c : casi_giuliani) {
        SCOPED_TRACE(c.source);
        // The row's hours and place are left out, so the result is not compared with c.jd: the
        // J2000.0 row gives 2451544.5 here, not 2451545.
        const ConversioneGiuliana pura = conversione_giuliana(c.anno, c.mese, c.giorno);
        const double jd = pura.jd;
        EXPECT_EQ(jd_data_civile(c.anno, c.mese, c.giorno), jd);
        EXPECT_EQ(pura.anno_jd, c.anno_jd);
        EXPECT_EQ(pura.correzione_gregoriana, c.correzione_gregoriana);
    }
}

}  // namespace
}  // namespace quorvane
