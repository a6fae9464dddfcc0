// SPDX-License-Identifier: MIT
#include "astro/luogo_polare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/tempo_siderale.h"
#include "astro/testo_campo.h"

namespace quorvane {
namespace {

// The instant as the six fields' texts read.
IstanteCivile da_testi(const char* anno, const char* mese, const char* giorno, const char* ore, const char* minuti,
                       const char* secondi) {
    return {valore_campo(anno), valore_campo(mese),   valore_campo(giorno),
            valore_campo(ore),  valore_campo(minuti), valore_campo(secondi)};
}

TEST(Ricalcolo, ComputesTheEnteredInstant) {
    const Astronomia a = calcola_astronomia(da_testi(" 2025", " 6", " 15", " 22", " 30", " 0"), {}, Polo::nord);
    EXPECT_NEAR(a.luogo.ascensione_retta, 46.276808635, 5e-10);
    EXPECT_NEAR(a.luogo.declinazione, 89.369348171, 5e-10);
    EXPECT_EQ(a.luogo.jd, 2460842.4375);
}

// What the recompute hands back is what the sidereal time was computed from,
// beside the mean place's Julian Day without zone and longitude.
TEST(Ricalcolo, ReturnsTheValuesOfTheSiderealTimeBesideTheMeanPlace) {
    const IstanteCivile istante{2025, 6, 15, 22, 30, 0};
    const LuogoOrario luogo{12.5, 1, false};
    const Intermedi passi = calc_tempo_siderale(istante, luogo);

    const Astronomia a = calcola_astronomia(istante, luogo, Polo::nord);
    EXPECT_EQ(a.intermedi.jd, passi.jd);
    EXPECT_EQ(a.intermedi.t_secoli, passi.t_secoli);
    EXPECT_EQ(a.intermedi.delta_psi, passi.delta_psi);
    EXPECT_EQ(a.intermedi.epsilon, passi.epsilon);
    EXPECT_EQ(a.intermedi.tempo_siderale, passi.tempo_siderale);
    EXPECT_EQ(a.luogo.jd, 2460842.4375);  // the entered clock time, zone and longitude left out
    EXPECT_NE(a.intermedi.jd, a.luogo.jd);
}

// With every date and time field empty the instant is year 0, month 0, day 0
// at 0 h, and the whole computation still runs to a star far from the pole.
TEST(Ricalcolo, EmptyFieldsGiveYearZero) {
    const Astronomia a = calcola_astronomia(da_testi("", "", "", "", "", ""), {}, Polo::nord);
    EXPECT_EQ(a.luogo.jd, 1721025.5);
    EXPECT_NEAR(a.luogo.ascensione_retta, -11.31, 5e-3);
    EXPECT_NEAR(a.luogo.distanza_polare, 11.8, 5e-2);
    EXPECT_TRUE(std::isfinite(a.intermedi.tempo_siderale));
    EXPECT_TRUE(std::isfinite(a.luogo.angolo_orario));
}

// A year whose day count leaves the range of a double gives a Julian Day of
// +-inf (or NaN when the year is +inf or NaN), and every angle and the
// sidereal time then come out NaN: nothing traps.
TEST(Ricalcolo, YearsBeyondTheRangeOfADoubleGiveNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double anno : {1e308, -1e308, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(anno);
        const IstanteCivile istante{anno, 6, 15, 22, 30, 0};
        const Intermedi s = calc_tempo_siderale(istante, {});
        EXPECT_FALSE(std::isfinite(s.t_secoli));
        EXPECT_TRUE(std::isnan(s.delta_psi));
        EXPECT_TRUE(std::isnan(s.epsilon));
        EXPECT_TRUE(std::isnan(s.tempo_siderale));

        const LuogoMedioPolare l = luogo_medio_polare(istante, s.tempo_siderale, Polo::nord);
        EXPECT_FALSE(std::isfinite(l.jd));
        EXPECT_TRUE(std::isnan(l.ascensione_retta));
        EXPECT_TRUE(std::isnan(l.declinazione));
        EXPECT_TRUE(std::isnan(l.distanza_polare));
        EXPECT_TRUE(std::isnan(l.angolo_orario));
    }
}

// The field check lets any number into the year; one that overflows while it
// is read arrives as an infinity and is computed like one.
TEST(Ricalcolo, OverflowingYearTextIsComputedWithoutTrapping) {
    for (const char* anno : {" 1e999", "-1e999", " 1e308"}) {
        SCOPED_TRACE(anno);
        const Astronomia a = calcola_astronomia(da_testi(anno, " 6", " 15", " 22", " 30", " 0"), {}, Polo::nord);
        EXPECT_FALSE(std::isfinite(a.luogo.jd));
        EXPECT_TRUE(std::isnan(a.luogo.ascensione_retta));
        EXPECT_TRUE(std::isnan(a.luogo.angolo_orario));
    }
}

}  // namespace
}  // namespace quorvane
