// SPDX-License-Identifier: MIT
#include "astro/scale_tempo.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astro/delta_t.h"
#include "testing/istante_locale.h"

namespace quorvane {
namespace {

prova::IstanteLocale locale(double anno, double mese, double giorno, double ore, double minuti, double secondi,
                            double fuso = 0, bool legale = false) {
    prova::IstanteLocale s;
    s.anno = anno, s.mese = mese, s.giorno = giorno;
    s.ore = ore, s.minuti = minuti, s.secondi = secondi;
    s.fuso_orario = fuso;
    s.correzione_legale = legale ? -1 : 0;
    return s;
}

double giorni(double a1, double a2, double b1, double b2) { return (a1 - b1) + (a2 - b2); }

TEST(ScaleTempo, YearsFrom1800To2200AreAdmittedAndNoOthers) {
    const struct {
        const char* source;
        double anno;
        bool ammesso;
    } casi[] = {
        {"the year before the range", 1799, false},
        {"first year", 1800, true},
        {"present", 2026, true},
        {"last year", 2200, true},
        {"late in the last year", 2200.9, true},
        {"the year after the range", 2201, false},
        {"far past", -500, false},
        {"not a number", std::nan(""), false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(anno_apparente_ammesso(c.anno), c.ammesso);
        EXPECT_EQ(scale_tempo(locale(c.anno, 1, 1, 12, 0, 0)).has_value(), c.ammesso);
    }
}

// The year is that of the day the method counts: a fraction of the year or of
// the month moves the day, and the day decides.
TEST(ScaleTempo, TheDayTheDateCountsToDecidesItsYear) {
    const struct {
        const char* source;
        double anno, mese, giorno;
        double anno_del_giorno;
        bool ammesso;
    } casi[] = {
        {"the last day", 2200, 12, 31, 2200, true},
        {"a fraction of the last year that reaches the next", 2200.999, 12, 31, 2201, false},
        {"half of the last year past its middle", 2200.5, 12, 31, 2201, false},
        {"a fraction of the year before that reaches the first", 1799.5, 12, 31, 1800, true},
        {"a fractional month past the year's end", 2200, 12.99, 31, 2201, false},
        {"the day before the first", 1799, 12, 31, 1799, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(anno_del_giorno(c.anno, c.mese, c.giorno), c.anno_del_giorno);
        EXPECT_EQ(data_apparente_ammessa(c.anno, c.mese, c.giorno), c.ammesso);
        EXPECT_EQ(scale_tempo(locale(c.anno, c.mese, c.giorno, 12, 0, 0)).has_value(), c.ammesso);
    }
    EXPECT_TRUE(std::isnan(anno_del_giorno(1e300, 1, 1))) << "a day past any calendar";
}

// The Universal Time of the clock: its zone taken off, and an hour more in
// legal time; the rows give the UT by hand.
TEST(ScaleTempo, UniversalTimeIsTheClockLessTheZoneAndTheLegalHour) {
    struct Caso {
        const char* source;
        prova::IstanteLocale locale;
        int anno, mese, giorno, ore, minuti;
        double secondi;  // the UT of the row
    };
    const Caso casi[] = {
        {"Greenwich, solar time", locale(2000, 1, 1, 12, 0, 0), 2000, 1, 1, 12, 0, 0},
        {"Rome, legal time in summer", locale(2025, 6, 15, 22, 30, 0, 1, true), 2025, 6, 15, 20, 30, 0},
        {"New York, into the next UT day", locale(1999, 12, 31, 21, 15, 30.5, -5), 2000, 1, 1, 2, 15, 30.5},
        {"Tokyo, back into the previous UT day", locale(1850, 3, 1, 3, 0, 0, 9), 1850, 2, 28, 18, 0, 0},
        {"legal time at midnight", locale(2200, 1, 1, 0, 30, 0, 0, true), 2199, 12, 31, 23, 30, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const auto t = scale_tempo(c.locale);
        ASSERT_TRUE(t);
        double jd1 = 0, jd2 = 0;
        ASSERT_EQ(eraCal2jd(c.anno, c.mese, c.giorno, &jd1, &jd2), 0);
        const double ut = (c.ore * 3600 + c.minuti * 60 + c.secondi) / ERFA_DAYSEC;
        EXPECT_NEAR(giorni(t->ut1_1, t->ut1_2, jd1 + jd2, ut) * ERFA_DAYSEC, 0, 1e-4);
    }
}

// Within the table the clock is UTC; the rows give TAI - UTC from the IERS
// leap-second history, so TT - UTC = 32.184 s + TAI - UTC.
TEST(ScaleTempo, WithinTheLeapSecondTableTtIsUtcPlusTheLeapSeconds) {
    struct Caso {
        const char* source;
        prova::IstanteLocale locale;
        double tai_utc;
    };
    const Caso casi[] = {
        {"1972 July 1, after the first leap second", locale(1972, 7, 1, 0, 0, 30), 11},
        {"1999 January 1, after that year's leap second", locale(1999, 1, 1, 12, 0, 0), 32},
        {"2016 December 31 at 23:00 UTC, before the last one", locale(2017, 1, 1, 0, 0, 0, 1), 36},
        {"2017 January 1, after it", locale(2017, 1, 1, 0, 0, 0), 37},
        {"2025, Rome legal time", locale(2025, 6, 15, 22, 30, 0, 1, true), 37},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const auto t = scale_tempo(c.locale);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->da_secondi_intercalari);
        EXPECT_FALSE(t->anno_dubbio);
        EXPECT_NEAR(t->delta_t, 32.184 + c.tai_utc, 1e-4);
        EXPECT_NEAR(giorni(t->tt_1, t->tt_2, t->ut1_1, t->ut1_2) * ERFA_DAYSEC, t->delta_t, 1e-4);
    }
}

// Before UTC began TT is the clock's UT plus Delta T of the expressions at
// that instant.
TEST(ScaleTempo, BeforeUtcTtIsUtPlusDeltaT) {
    const struct {
        const char* source;
        prova::IstanteLocale locale;
        double anno_decimale;
    } casi[] = {
        {"1800 January 1, 0 h", locale(1800, 1, 1, 0, 0, 0), 1800.0},
        {"1900 July 2", locale(1900, 7, 2, 12, 0, 0), 1900.5},
        {"1959 New Year's Eve, before UTC", locale(1959, 12, 31, 23, 0, 0), 1960.0},
        {"1960 January 1 in Rome, still 1959 in UT", locale(1960, 1, 1, 0, 30, 0, 1), 1960.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        const auto t = scale_tempo(c.locale);
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->da_secondi_intercalari);
        EXPECT_FALSE(t->anno_dubbio);
        // A year is worth at most 2 s of Delta T here: the decimal year to a few days.
        EXPECT_NEAR(t->delta_t, delta_t_espenak_meeus(c.anno_decimale), 0.05);
        EXPECT_NEAR(giorni(t->tt_1, t->tt_2, t->ut1_1, t->ut1_2) * ERFA_DAYSEC, t->delta_t, 1e-4);
    }
}

// The first year ERFA's table does not vouch for: eraDat's status +1.
int primo_anno_dubbio() {
    double tai_utc = 0;
    int anno = 2017;
    while (eraDat(anno, 1, 1, 0, &tai_utc) == 0) ++anno;
    return anno;
}

// Past the table no leap second is known: TAI - UTC stays at its last value,
// 37 s since 2017, and ERFA's doubt reaches the caller.
TEST(ScaleTempo, PastTheTableTaiMinusUtcKeepsItsLastValue) {
    const struct {
        const char* source;
        prova::IstanteLocale locale;
    } casi[] = {
        {"2150", locale(2150, 1, 1, 0, 0, 0)},
        {"2200 December 31, Tokyo", locale(2200, 12, 31, 23, 59, 59, 9)},
        {"2200 December 31, the range's last second", locale(2200, 12, 31, 23, 59, 59)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        const auto t = scale_tempo(c.locale);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->da_secondi_intercalari);
        EXPECT_TRUE(t->anno_dubbio);
        EXPECT_NEAR(t->delta_t, 32.184 + 37, 1e-4);
    }
    const auto ultimo = scale_tempo(locale(primo_anno_dubbio() - 1, 12, 31, 12, 0, 0));
    ASSERT_TRUE(ultimo);
    EXPECT_FALSE(ultimo->anno_dubbio);
}

// TT - UTC runs on without a jump from one UTC second to the next across New
// Year 2027 and across the end of the table, whichever year that is for the
// installed ERFA: TT advances by the second the clock does.
TEST(ScaleTempo, TtMinusUtcHasNoJumpWhereTheTableEnds) {
    const double anni[] = {2027, static_cast<double>(primo_anno_dubbio())};
    for (const double anno : anni) {
        SCOPED_TRACE(anno);
        const auto prima = scale_tempo(locale(anno - 1, 12, 31, 23, 59, 59));
        const auto dopo = scale_tempo(locale(anno, 1, 1, 0, 0, 0));
        ASSERT_TRUE(prima && dopo);
        EXPECT_NEAR(dopo->delta_t, prima->delta_t, 1e-6);
        EXPECT_NEAR(giorni(dopo->tt_1, dopo->tt_2, prima->tt_1, prima->tt_2) * ERFA_DAYSEC, 1, 1e-4);
    }
}

}  // namespace
}  // namespace quorvane
