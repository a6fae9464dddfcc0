// SPDX-License-Identifier: MIT
#include "astro/crepuscolo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvane {
namespace {

constexpr double ora = 3600, giorno = 86400;

// The crossings of -6 degrees after an instant, as astropy 5.2.1 finds them
// (data/crepuscolo_astropy.py prints these rows): UT seconds from 1970.
struct Caso {
    const char* source;
    double latitudine, longitudine, istante, sera, mattino;
};
constexpr Caso casi_astropy[] = {
    {"Rome, June", 41.9, 12.5, 1749988800, 1750015282, 1750042792},
    {"Rome, December", 41.9, 12.5, 1765800000, 1765815077, 1765864783},
    {"Sydney, June", -33.87, 151.21, 1749960000, 1749972037, 1750019454},
    {"Quito, March", -0.22, -78.51, 1742493600, 1742514314, 1742554628},
    {"New York, the night clocks go forward", 40.71, -74.01, 1741456800, 1741476169, 1741517379},
    {"Ushuaia, December", -54.8, -68.3, 1766340000, 1766369333, 1766386475},
    {"Helsinki, midsummer", 60.17, 24.94, 1750507200, 1750542141, 1750546923},
};

// The oracle's second and the bisection's, and the Sun's parallax, which
// astropy's topocentric place has and this one leaves out: 8.8" of altitude,
// a second where the Sun crosses steeply, more where it grazes -6 degrees.
double tolleranza(const Caso& c) {
    const double l = std::fabs(c.latitudine);
    return l < 50 ? 2 : l < 58 ? 3 : 10;
}

TEST(Crepuscolo, AnAfternoonGivesTheComingNightAsAstropyFindsIt) {
    for (const Caso& c : casi_astropy) {
        SCOPED_TRACE(c.source);
        const NotteCivile n = notte_civile(c.istante, c.longitudine, c.latitudine);
        ASSERT_EQ(n.tipo, NotteCivile::Tipo::buia);
        EXPECT_NEAR(n.inizio_ut, c.sera, tolleranza(c));
        EXPECT_NEAR(n.fine_ut, c.mattino, tolleranza(c));
    }
}

TEST(Crepuscolo, EveryInstantOfTheDarkGivesItsOwnNight) {
    for (const Caso& c : casi_astropy) {
        SCOPED_TRACE(c.source);
        const NotteCivile tutta = notte_civile(c.istante, c.longitudine, c.latitudine);
        for (double frazione : {0.001, 0.5, 0.999}) {
            const double dentro = tutta.inizio_ut + frazione * (tutta.fine_ut - tutta.inizio_ut);
            const NotteCivile n = notte_civile(dentro, c.longitudine, c.latitudine);
            ASSERT_EQ(n.tipo, NotteCivile::Tipo::buia);
            EXPECT_NEAR(n.inizio_ut, tutta.inizio_ut, 1);
            EXPECT_NEAR(n.fine_ut, tutta.fine_ut, 1);
        }
        // A minute after the morning's twilight begins: the next night.
        EXPECT_GT(notte_civile(tutta.fine_ut + 60, c.longitudine, c.latitudine).inizio_ut, tutta.fine_ut + 60);
    }
}

TEST(Crepuscolo, TheSunAtTheCrossingStandsSixDegreesDown) {
    for (const Caso& c : casi_astropy) {
        SCOPED_TRACE(c.source);
        const NotteCivile n = notte_civile(c.istante, c.longitudine, c.latitudine);
        for (double t : {n.inizio_ut, n.fine_ut})
            EXPECT_NEAR(altezza_sole(t, c.longitudine, c.latitudine), altezza_crepuscolo_civile, 0.01);
    }
}

TEST(Crepuscolo, NoDarkOnASummerNightNorthOfSixtyAndADayOfNightInTheArctic) {
    // Trondheim, 63.4 N: the Sun's lowest is some 3 degrees down at midsummer.
    const double solstizio_estate = 1750507200;  // 2025-06-21 12:00 UT
    const NotteCivile bianca = notte_civile(solstizio_estate, 10.39, 63.43);
    EXPECT_EQ(bianca.tipo, NotteCivile::Tipo::senza_buio);
    EXPECT_TRUE(std::isnan(bianca.inizio_ut) && std::isnan(bianca.fine_ut));
    // The same night from midnight, inside the twilight.
    EXPECT_EQ(notte_civile(solstizio_estate + 12 * ora, 10.39, 63.43).tipo, NotteCivile::Tipo::senza_buio);

    // Longyearbyen, 78.2 N: at midwinter noon the Sun is some 12 degrees down.
    // The night is the day of mean solar time, noon to noon, that holds the instant.
    const double solstizio_inverno = 1766318400;  // 2025-12-21 12:00 UT
    for (double dopo : {0.0, 11 * ora, 23 * ora}) {
        const double t = solstizio_inverno + dopo;
        const NotteCivile polare = notte_civile(t, 15.65, 78.22);
        ASSERT_EQ(polare.tipo, NotteCivile::Tipo::polare);
        EXPECT_DOUBLE_EQ(polare.fine_ut - polare.inizio_ut, giorno);
        EXPECT_LE(polare.inizio_ut, t);
        EXPECT_GT(polare.fine_ut, t);
        // Mean noon at 15.65 E: 10:57:24 UT.
        EXPECT_NEAR(std::fmod(polare.inizio_ut, giorno), 12 * ora - 15.65 / 360 * giorno, 1e-6);
    }
}

TEST(Crepuscolo, NoNightOutsideTheYearsOfTheApparentPlace) {
    const double anno_2300 = 10413792000;  // 2300-01-01 UT
    const NotteCivile n = notte_civile(anno_2300, 12.5, 41.9);
    EXPECT_EQ(n.tipo, NotteCivile::Tipo::ignota);
    EXPECT_TRUE(std::isnan(altezza_sole(anno_2300, 12.5, 41.9)));
}

}  // namespace
}  // namespace quorvane
