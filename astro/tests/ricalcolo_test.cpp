// SPDX-License-Identifier: MIT
#include "astro/ricalcolo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/campi.h"
#include "astro/luogo_polare.h"
#include "astro/tempo_siderale.h"

namespace quorvane {
namespace {

CampiFissi campi_data_ora(const char* anno, const char* mese, const char* giorno, const char* ore, const char* minuti,
                          const char* secondi) {
    return {{Campo::Text1, anno},   {Campo::Text2, mese},    {Campo::Text3, giorno}, {Campo::Text4, ore},
            {Campo::Text5, minuti}, {Campo::Text6, secondi}, {Campo::Text8, " 0"},   {Campo::Text9, " 0"}};
}

TEST(Ricalcolo, ReadsTheSixFieldsAsNumbers) {
    Osservazione s;
    s.anno = s.mese = s.giorno = s.ore = s.minuti = s.secondi = 99;
    leggi_data_ora(s, campi_data_ora(" 2025", " 6", "15.5", "", "abc", " 12.25"));
    EXPECT_EQ(s.anno, 2025);
    EXPECT_EQ(s.mese, 6);
    EXPECT_EQ(s.giorno, 15.5);
    EXPECT_EQ(s.ore, 0);
    EXPECT_EQ(s.minuti, 0);
    EXPECT_EQ(s.secondi, 12.25);
}

TEST(Ricalcolo, ComputesTheEnteredInstantAndKeepsItsValues) {
    Osservazione s;
    calcola_astronomia(s, campi_data_ora(" 2025", " 6", " 15", " 22", " 30", " 0"));
    EXPECT_NEAR(s.ascensione_retta, 46.276808635, 5e-10);
    EXPECT_NEAR(s.declinazione, 89.369348171, 5e-10);
    EXPECT_EQ(s.jd, 2460842.4375);
    EXPECT_EQ(s.anno, 2025);
    EXPECT_EQ(s.mese, 6);
    EXPECT_EQ(s.giorno, 15);
    EXPECT_EQ(s.ore, 22);
    EXPECT_EQ(s.minuti, 30);
    EXPECT_EQ(s.secondi, 0);
}

// What the recompute hands back is what the sidereal time was computed from,
// before the mean place puts the Julian Day without zone and longitude in jd.
TEST(Ricalcolo, ReturnsTheValuesOfTheSiderealTimeBeforeTheMeanPlace) {
    const CampiFissi campi{{Campo::Text1, " 2025"}, {Campo::Text2, " 6"},  {Campo::Text3, " 15"},
                           {Campo::Text4, " 22"},   {Campo::Text5, " 30"}, {Campo::Text6, " 0"},
                           {Campo::Text8, " 12.5"}, {Campo::Text9, " 1"}};
    Osservazione passi;
    leggi_data_ora(passi, campi);
    calc_tempo_siderale(passi, campi);

    Osservazione s;
    const Intermedi intermedi = calcola_astronomia(s, campi);
    EXPECT_EQ(intermedi.jd, passi.jd);
    EXPECT_EQ(intermedi.t_secoli, passi.t_secoli);
    EXPECT_EQ(intermedi.delta_psi, passi.delta_psi);
    EXPECT_EQ(intermedi.epsilon, passi.epsilon);
    EXPECT_EQ(intermedi.tempo_siderale, passi.tempo_siderale);
    EXPECT_EQ(s.tempo_siderale, passi.tempo_siderale);
    EXPECT_EQ(s.jd, 2460842.4375);  // the entered clock time, zone and longitude left out
    EXPECT_NE(intermedi.jd, s.jd);
}

// With every date and time field empty the instant is year 0, month 0, day 0
// at 0 h, and the whole computation still runs to a star far from the pole.
TEST(Ricalcolo, EmptyFieldsGiveYearZero) {
    Osservazione s;
    calcola_astronomia(s, campi_data_ora("", "", "", "", "", ""));
    EXPECT_EQ(s.jd, 1721025.5);
    EXPECT_NEAR(s.ascensione_retta, -11.31, 5e-3);
    EXPECT_NEAR(s.distanza_polare, 11.8, 5e-2);
    EXPECT_TRUE(std::isfinite(s.tempo_siderale));
    EXPECT_TRUE(std::isfinite(s.angolo_orario));
}

// A year whose day count leaves the range of a double gives a Julian Day of
// +-inf (or NaN when the year is +inf or NaN), and every angle and the
// sidereal time then come out NaN: nothing traps.
TEST(Ricalcolo, YearsBeyondTheRangeOfADoubleGiveNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double anno : {1e308, -1e308, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(anno);
        Osservazione s;
        s.anno = anno, s.mese = 6, s.giorno = 15, s.ore = 22, s.minuti = 30;
        calc_tempo_siderale(s, CampiFissi{});
        EXPECT_FALSE(std::isfinite(s.t_secoli));
        EXPECT_TRUE(std::isnan(s.delta_psi));
        EXPECT_TRUE(std::isnan(s.epsilon));
        EXPECT_TRUE(std::isnan(s.tempo_siderale));

        luogo_medio_polare(s);
        EXPECT_FALSE(std::isfinite(s.jd));
        EXPECT_TRUE(std::isnan(s.ascensione_retta));
        EXPECT_TRUE(std::isnan(s.declinazione));
        EXPECT_TRUE(std::isnan(s.distanza_polare));
        EXPECT_TRUE(std::isnan(s.angolo_orario));
    }
}

// The field check lets any number into the year; one that overflows while it
// is read arrives as an infinity and is computed like one.
TEST(Ricalcolo, OverflowingYearTextIsComputedWithoutTrapping) {
    for (const char* anno : {" 1e999", "-1e999", " 1e308"}) {
        SCOPED_TRACE(anno);
        Osservazione s;
        calcola_astronomia(s, campi_data_ora(anno, " 6", " 15", " 22", " 30", " 0"));
        EXPECT_FALSE(std::isfinite(s.jd));
        EXPECT_TRUE(std::isnan(s.ascensione_retta));
        EXPECT_TRUE(std::isnan(s.angolo_orario));
    }
}

}  // namespace
}  // namespace quorvane
