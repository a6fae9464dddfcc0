// SPDX-License-Identifier: MIT
#include "astro/tempo_siderale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "astro/angoli.h"
#include "astro/testo_campo.h"

namespace quorvane {
namespace {

// A worked value and half a unit of its last digit.
struct Valore {
    double valore, tolleranza;
};

struct CasoSiderale {
    const char* source;
    double anno, mese, giorno, ore, minuti, secondi;
    std::string longitudine, fuso;
    std::optional<Valore> angolo;          // mean sidereal angle before reduction, degrees
    std::optional<Valore> angolo_ridotto;  // degrees
    std::optional<Valore> equazione;       // seconds of time
    Valore tempo_siderale;                 // hours
};

// clang-format off
const CasoSiderale casi_siderali[] = {
    {"Meeus example 12.a, 1987 April 10 at 0 h", 1987, 4, 10, 0, 0, 0, "0", "0",
     Valore{-1678122.306805, 5e-7}, Valore{197.693195, 5e-7}, Valore{-0.2317, 5e-5}, {13.179481983, 5e-10}},
    {"Meeus example 12.b, 1987 April 10 at 19:21:00", 1987, 4, 10, 19, 21, 0, "0", "0",
     std::nullopt, Valore{128.737873, 5e-7}, std::nullopt, {8.582459178, 5e-10}},
    {"J2000.0", 2000, 1, 1, 12, 0, 0, "0", "0",
     Valore{280.46061837, 5e-9}, std::nullopt, Valore{-0.8516, 5e-5}, {18.697137995, 5e-10}},
    {"J2000.0 at 15 deg east, zone 1", 2000, 1, 1, 13, 0, 0, "15", "1",
     Valore{295.501687, 5e-7}, std::nullopt, std::nullopt, {19.699875906, 5e-10}},
};
// clang-format on

TEST(TempoSiderale, WorkedInstantsGiveTheApparentSiderealTime) {
    for (const CasoSiderale& c : casi_siderali) {
        SCOPED_TRACE(c.source);
        const IstanteCivile istante{c.anno, c.mese, c.giorno, c.ore, c.minuti, c.secondi};
        const Intermedi s = calc_tempo_siderale(istante, {valore_campo(c.longitudine), valore_campo(c.fuso), false});

        const double angolo = angolo_siderale_medio(s.jd, s.t_secoli);
        if (c.angolo) {
            EXPECT_NEAR(angolo, c.angolo->valore, c.angolo->tolleranza);
        }
        if (c.angolo_ridotto) {
            EXPECT_NEAR(riduzione_360(angolo), c.angolo_ridotto->valore, c.angolo_ridotto->tolleranza);
        }
        if (c.equazione) {
            const double e = equazione_equinozi(s.epsilon, s.delta_psi, radianti_per_grado);
            EXPECT_NEAR(e, c.equazione->valore, c.equazione->tolleranza);
        }
        EXPECT_NEAR(s.tempo_siderale, c.tempo_siderale.valore, c.tempo_siderale.tolleranza);
        // The kernel alone, fed with the same values, writes nothing and gives the same hours.
        EXPECT_EQ(tempo_siderale_apparente(s.jd, s.t_secoli, s.delta_psi, s.epsilon, radianti_per_grado),
                  s.tempo_siderale);
    }
}

// The longitude reaches the sidereal time through jd alone, so 15 deg east
// adds 15 deg counted in sidereal measure (15 x velocita_siderale / 360), and
// is not added a second time.
TEST(TempoSiderale, LongitudeCountsOnceInSiderealMeasure) {
    const Intermedi greenwich = calc_tempo_siderale({2000, 1, 1, 12, 0, 0}, {0, 0, false});
    const Intermedi est = calc_tempo_siderale({2000, 1, 1, 13, 0, 0}, {15, 1, false});

    const double scarto =
        angolo_siderale_medio(est.jd, est.t_secoli) - angolo_siderale_medio(greenwich.jd, greenwich.t_secoli);
    EXPECT_NEAR(scarto, 15.041069, 5e-7);
}

TEST(TempoSiderale, ReductionBringsTheAngleIntoOneTurn) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* source;
        double angolo, ridotto;
    } casi[] = {
        {"zero, which has no sign", 0, 0},
        {"negative zero", -0.0, 0},
        {"exact turns", 720, 0},
        {"exact negative turns", -720, 0},
        {"just past a turn", 360.5, 0.5},
        {"just below 0", -0.5, 359.5},
        {"a turn and a half below 0", -540, 180},
        {"Meeus example 12.a", -1678122.306805, 197.693195},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(riduzione_360(c.angolo), c.ridotto, 5e-7);
    }
    EXPECT_TRUE(std::isnan(riduzione_360(inf)));
    EXPECT_TRUE(std::isnan(riduzione_360(-inf)));
    EXPECT_TRUE(std::isnan(riduzione_360(std::numeric_limits<double>::quiet_NaN())));
}

// The equation of the equinoxes is added after the reduction, so the time can
// step a little outside 0..24 h.
TEST(TempoSiderale, EquationOfTheEquinoxesCanCrossTheDayBoundary) {
    EXPECT_NEAR(ore_siderali(0.001, -0.85), -0.000169, 5e-7);
    EXPECT_NEAR(ore_siderali(359.999, 0.85), 24.000169, 5e-7);
}

}  // namespace
}  // namespace quorvane
