// SPDX-License-Identifier: MIT
#include "astro/luogo_apparente.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angoli.h"
#include "astro/polare_hipparcos.h"
#include "astro/scale_tempo.h"
#include "astro/sigma_ottante_gaia.h"
#include "astro/tests/riferimento_erfa.h"
#include "testing/istante_locale.h"

namespace quorvane {
namespace {

using prova::UtScritto;

prova::IstanteLocale locale(double anno, double mese, double giorno, double ore, double minuti, double secondi,
                            double fuso, bool legale) {
    prova::IstanteLocale s;
    s.anno = anno, s.mese = mese, s.giorno = giorno;
    s.ore = ore, s.minuti = minuti, s.secondi = secondi;
    s.fuso_orario = fuso;
    s.correzione_legale = legale ? -1 : 0;
    return s;
}

// Radians of a difference of angles, the shorter way round.
double differenza(double a, double b) { return std::fabs(eraAnpm(a - b)); }

constexpr double mas = ERFA_DAS2R / 1000;
constexpr double secondo_di_tempo = 15 * ERFA_DAS2R;

struct Caso {
    const char* source;
    prova::IstanteLocale locale;
    double longitudine;  // degrees east
    UtScritto ut;        // the entered instant's UT, by hand
};

const Caso casi[] = {
    {"first day of the range", locale(1800, 1, 1, 0, 0, 0, 0, false), 0, {1800, 1, 1, 0, 0, 0}},
    {"Paris 1850, zone +1", locale(1850, 7, 14, 22, 0, 0, 1, false), 2.35, {1850, 7, 14, 21, 0, 0}},
    {"New York 1900, zone -5", locale(1900, 1, 1, 0, 0, 0, -5, false), -74.0, {1900, 1, 1, 5, 0, 0}},
    {"last second before UTC", locale(1959, 12, 31, 23, 59, 59, 0, false), 0, {1959, 12, 31, 23, 59, 59}},
    {"first minute of UTC", locale(1960, 1, 1, 0, 0, 30, 0, false), 0, {1960, 1, 1, 0, 0, 30}},
    {"1987 April 10, 19:21", locale(1987, 4, 10, 19, 21, 0, 0, false), 0, {1987, 4, 10, 19, 21, 0}},
    {"J2000.0", locale(2000, 1, 1, 12, 0, 0, 0, false), 0, {2000, 1, 1, 12, 0, 0}},
    {"Tokyo before the last leap second", locale(2017, 1, 1, 8, 59, 0, 9, false), 139.69, {2016, 12, 31, 23, 59, 0}},
    {"Rome, legal time", locale(2025, 6, 15, 22, 30, 0, 1, true), 12.5, {2025, 6, 15, 20, 30, 0}},
    {"late 2026", locale(2026, 12, 22, 7, 0, 0, 0, false), -3.7, {2026, 12, 22, 7, 0, 0}},
    {"2027, past the table", locale(2027, 3, 1, 18, 0, 0, 0, false), 10, {2027, 3, 1, 18, 0, 0}},
    {"Sydney 2060, into the previous UT day", locale(2060, 8, 1, 6, 0, 0, 10, false), 151.2, {2060, 7, 31, 20, 0, 0}},
    {"2100 March 21", locale(2100, 3, 21, 0, 0, 0, 0, false), 0, {2100, 3, 21, 0, 0, 0}},
    {"Los Angeles 2150, legal time", locale(2150, 9, 30, 23, 0, 0, -8, true), -118.24, {2150, 10, 1, 6, 0, 0}},
    {"last second of the range", locale(2200, 12, 31, 23, 59, 59, 0, false), 180, {2200, 12, 31, 23, 59, 59}},
};

TEST(LuogoApparente, BothPoleStarsAgreeWithErfasReferenceRoutinesFrom1800To2200) {
    for (const StellaCatalogo* stella : {&polare_hipparcos(), &sigma_ottante_gaia()})
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.source);
            SCOPED_TRACE(stella->polo == Polo::sud ? "sigma Octantis" : "Polaris");
            const auto tempo = scale_tempo(c.locale);
            ASSERT_TRUE(tempo);
            const LuogoApparente p = luogo_apparente(*stella, *tempo, c.longitudine);
            const auto r =
                prova::posto_riferimento(*stella, prova::tempi_riferimento(c.ut), c.longitudine * radianti_per_grado);

            const double alfa = p.ascensione_retta * radianti_per_grado, delta = p.declinazione * radianti_per_grado;
            EXPECT_LT(eraSeps(alfa, delta, r.ascensione_retta, r.declinazione), 1 * mas);
            EXPECT_LT(differenza(p.angolo_orario * radianti_per_grado, r.angolo_orario), 0.01 * secondo_di_tempo);
            EXPECT_LT(differenza(p.tempo_siderale * 15 * radianti_per_grado, r.tempo_siderale),
                      0.01 * secondo_di_tempo);
            EXPECT_DOUBLE_EQ(p.distanza_polare, distanza_dal_polo(stella->polo, p.declinazione));
            EXPECT_EQ(p.polo, stella->polo);
        }
}

// The catalogue entry of sigma Octantis as eraAtci13 takes it straight from
// the Gaia DR3 figures (HIP 104382 at J2000.0: 21h 08m 46.86357s,
// -88 57' 23.3983", 26.323 and 4.721 mas/yr, 11.1005 mas, 9.64 km/s), and its
// apparent place at the start of 2026 some 68.9' from the south pole.
TEST(LuogoApparente, SigmaOctantisFromTheGaiaFigures) {
    const double delta = -(88 + 57 / 60.0 + 23.3983 / 3600) * radianti_per_grado;
    const StellaCatalogo& s = sigma_ottante_gaia();
    const prova::TempiRiferimento t = prova::tempi_riferimento({2026, 6, 1, 0, 0, 0});
    double ri = 0, di = 0, eo = 0, ri_file = 0, di_file = 0, eo_file = 0;
    eraAtci13(s.ascensione_retta, s.declinazione, s.moto_ascensione, s.moto_declinazione, s.parallasse,
              s.velocita_radiale, t.tt1, t.tt2, &ri, &di, &eo);
    eraAtci13(15 * (21 + 8 / 60.0 + 46.86357 / 3600) * radianti_per_grado, delta, 26.323 * mas / std::cos(delta),
              4.721 * mas, 11.1005e-3, 9.64, t.tt1, t.tt2, &ri_file, &di_file, &eo_file);
    EXPECT_LT(eraSeps(ri, di, ri_file, di_file), 0.001 * mas);
    EXPECT_EQ(s.polo, Polo::sud);

    prova::IstanteLocale locale_2026 = locale(2026, 1, 1, 0, 0, 0, 0, false);
    const auto tempo = scale_tempo(locale_2026);
    ASSERT_TRUE(tempo);
    EXPECT_NEAR(luogo_apparente(s, *tempo, 0).distanza_polare * 60, 68.9, 0.1);
}

// The longitude turns the hour angle by itself and touches nothing else; the
// zone and the legal setting only say which UT the clock shows.
TEST(LuogoApparente, LongitudeMovesOnlyTheHourAngleAndTheZoneOnlyTheReadingOfTheClock) {
    const auto roma = scale_tempo(locale(2025, 6, 15, 22, 30, 0, 1, true));
    const auto greenwich = scale_tempo(locale(2025, 6, 15, 20, 30, 0, 0, false));
    ASSERT_TRUE(roma && greenwich);
    const LuogoApparente a = luogo_apparente(polare_hipparcos(), *roma, 0);
    const LuogoApparente b = luogo_apparente(polare_hipparcos(), *greenwich, 0);
    const LuogoApparente c = luogo_apparente(polare_hipparcos(), *roma, 12.5);
    EXPECT_NEAR(a.ascensione_retta, b.ascensione_retta, 1e-12);
    EXPECT_NEAR(a.angolo_orario, b.angolo_orario, 1e-9);
    EXPECT_EQ(c.ascensione_retta, a.ascensione_retta);
    EXPECT_EQ(c.declinazione, a.declinazione);
    EXPECT_NEAR(eraAnpm((c.angolo_orario - a.angolo_orario - 12.5) * radianti_per_grado), 0, 1e-12);
    EXPECT_NEAR(eraAnpm((c.tempo_siderale - a.tempo_siderale) * 15 * radianti_per_grado - 12.5 * radianti_per_grado), 0,
                1e-12);
}

// Carried back to the catalogue's epoch J1991.25, the J2000.0 place gives the
// catalogue's figures to the digits it prints: a check of the units as entered.
TEST(LuogoApparente, PolarisCatalogueGoesBackToTheHipparcosFigures) {
    const StellaCatalogo& s = polare_hipparcos();
    double a = 0, d = 0, pa = 0, pd = 0, px = 0, rv = 0;
    ASSERT_EQ(eraStarpm(s.ascensione_retta, s.declinazione, s.moto_ascensione, s.moto_declinazione, s.parallasse,
                        s.velocita_radiale, ERFA_DJ00, 0, ERFA_DJ00 - 8.75 * ERFA_DJY, 0, &a, &d, &pa, &pd, &px, &rv),
              0);
    EXPECT_NEAR(a * gradi_per_radiante, 37.94614689, 5e-9);
    EXPECT_NEAR(d * gradi_per_radiante, 89.26413805, 5e-9);
    EXPECT_NEAR(pa * std::cos(d) / mas, 44.48, 0.005);
    EXPECT_NEAR(pd / mas, -11.85, 0.005);
    EXPECT_NEAR(px * 1000, 7.54, 0.005);
    EXPECT_NEAR(rv, -16.42, 0.005);
}

// Meeus, Astronomical Algorithms, 2nd ed., example 23.a: theta Persei at
// 2028 November 13.19 TD, from the FK5 place and proper motion of example
// 21.b (no parallax, no radial velocity). The book prints 2h46m14.390s and
// +49 deg 21' 07.45". Its shorter method (IAU 1976/1980, the classical
// aberration formula, FK5 taken for ICRS) is good to some 0.1"; this code
// gives 0.043" less in right ascension (on the sky) and 0.051" less in
// declination, 0.067" apart.
TEST(LuogoApparente, MeeusExample23aThetaPersei) {
    StellaCatalogo theta_persei{};
    theta_persei.ascensione_retta = 15 * (2 + 44 / 60.0 + 11.986 / 3600) * radianti_per_grado;
    theta_persei.declinazione = (49 + 13 / 60.0 + 42.48 / 3600) * radianti_per_grado;
    theta_persei.moto_ascensione = 15 * 0.03425 * ERFA_DAS2R;
    theta_persei.moto_declinazione = -0.0895 * ERFA_DAS2R;

    ScaleTempo tempo{};
    tempo.tt_1 = 2462088.69;
    tempo.ut1_1 = tempo.tt_1;  // the hour angle is not part of the example
    const LuogoApparente p = luogo_apparente(theta_persei, tempo, 0);

    const double alfa_libro = 15 * (2 + 46 / 60.0 + 14.390 / 3600);
    const double delta_libro = 49 + 21 / 60.0 + 7.45 / 3600;
    const double arcsec_ascensione =
        (p.ascensione_retta - alfa_libro) * 3600 * std::cos(delta_libro * radianti_per_grado);
    const double arcsec_declinazione = (p.declinazione - delta_libro) * 3600;
    EXPECT_NEAR(arcsec_ascensione, 0, 0.1);
    EXPECT_NEAR(arcsec_declinazione, 0, 0.1);
}

}  // namespace
}  // namespace quorvane
