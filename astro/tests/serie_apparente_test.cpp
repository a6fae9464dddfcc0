// SPDX-License-Identifier: MIT
#include "astro/serie_apparente.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/angoli.h"
#include "astro/polare_hipparcos.h"
#include "astro/sigma_ottante_gaia.h"
#include "testing/istante_locale.h"

namespace quorvane {
namespace {

// Holds SerieApparente, which reuses a matrix near its last node, to the place luogo_apparente
// computes in full for the same instant. A start from utc and scale_tempo is shifted by dopo, both
// places go to vicini with a limit in radians, and nodi() shows whether the series really reused
// its node.
constexpr double mas = ERFA_DAS2R / 1000;

prova::IstanteLocale utc(double anno, double mese, double giorno, double ore, double minuti, double secondi) {
    prova::IstanteLocale s;
    s.anno = anno, s.mese = mese, s.giorno = giorno;
    s.ore = ore, s.minuti = minuti, s.secondi = secondi;
    return s;
}

// Moves UT1 and TT by the same seconds, so their difference stays that of the starting instant.
ScaleTempo dopo(ScaleTempo t, double secondi) {
    t.ut1_2 += secondi / ERFA_DAYSEC;
    t.tt_2 += secondi / ERFA_DAYSEC;
    return t;
}

// The largest of the distances between two places, as arcs on the sky: the
// place of date, the place about the pole (hour angle and declination) and
// the sidereal time.
double distanza(const LuogoApparente& a, const LuogoApparente& b) {
    const double d = radianti_per_grado;
    const double sidereo = std::fabs(std::remainder(a.tempo_siderale - b.tempo_siderale, 24)) * 15 * d;
    return std::max({eraSeps(a.ascensione_retta * d, a.declinazione * d, b.ascensione_retta * d, b.declinazione * d),
                     eraSeps(a.angolo_orario * d, a.declinazione * d, b.angolo_orario * d, b.declinazione * d),
                     sidereo});
}

// Every instant of a series against the full computation, with each node
// computed once. The place must stay within 0.05 mas; the interpolation keeps
// it within 0.001 mas, the last of the six decimals printed of an arcsecond.
TEST(SerieApparente, InterpolatedPlaceStaysWithinAThousandthOfAMasOfTheFullComputation) {
    const struct {
        const char* source;
        const StellaCatalogo& stella;
        prova::IstanteLocale inizio;
        double passo;  // seconds
        long quanti;
    } casi[] = {
        {"Polaris, hourly through 2025", polare_hipparcos(), utc(2025, 1, 1, 0, 0, 0), 3600, 8760},
        {"sigma Octantis, hourly through 2025", sigma_ottante_gaia(), utc(2025, 1, 1, 0, 0, 0), 3600, 8760},
        {"Polaris, backwards hourly through December 2200", polare_hipparcos(), utc(2200, 12, 31, 23, 0, 0), -3600,
         744},
        {"sigma Octantis, each minute of a day of 1800", sigma_ottante_gaia(), utc(1800, 1, 1, 0, 0, 0), 60, 1440},
        {"Polaris, every 23 hours", polare_hipparcos(), utc(2025, 3, 1, 5, 17, 0), 23 * 3600, 400},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        const auto inizio = scale_tempo(c.inizio);
        ASSERT_TRUE(inizio);
        SerieApparente serie(c.stella);
        double massimo = 0;
        for (long k = 0; k < c.quanti; ++k) {
            const ScaleTempo t = dopo(*inizio, k * c.passo);
            massimo = std::max(massimo, distanza(serie.calcola(t, 12.5), luogo_apparente(c.stella, t, 12.5)));
        }
        EXPECT_LT(massimo, 0.001 * mas);
        EXPECT_EQ(serie.complete(), SerieApparente::punti);
        const double giorni = std::fabs(c.passo) * c.quanti / ERFA_DAYSEC;
        EXPECT_LE(serie.nodi(), std::lround(giorni / SerieApparente::passo_nodi_giorni) + SerieApparente::punti);
    }
}

void identici(const LuogoApparente& a, const LuogoApparente& b) {
    EXPECT_EQ(a.ascensione_retta, b.ascensione_retta);
    EXPECT_EQ(a.declinazione, b.declinazione);
    EXPECT_EQ(a.angolo_orario, b.angolo_orario);
    EXPECT_EQ(a.tempo_siderale, b.tempo_siderale);
    EXPECT_EQ(a.equazione_origini, b.equazione_origini);
    EXPECT_EQ(a.ascensione_retta_cirs, b.ascensione_retta_cirs);
}

// The first instants of a series, as many as the interpolation takes nodes,
// are the full computation to the last bit (one instant alone too); so is
// any instant a day or more from the one before, in either direction, and the
// run of close instants after it.
TEST(SerieApparente, ShortSeriesAndInstantsAfterALongStepAreTheFullComputation) {
    const auto inizio = scale_tempo(utc(2025, 6, 15, 20, 30, 0));
    ASSERT_TRUE(inizio);
    SerieApparente serie(polare_hipparcos());
    const long punti = SerieApparente::punti;
    for (long k = 0; k < punti + 4; ++k) {
        SCOPED_TRACE(k);
        const ScaleTempo t = dopo(*inizio, k * 3600.0);
        const LuogoApparente a = serie.calcola(t, -70.25);
        EXPECT_EQ(serie.complete(), std::min(k + 1, punti));
        if (k < punti) identici(a, luogo_apparente(polare_hipparcos(), t, -70.25));
    }
    const struct {
        const char* source;
        double secondi;  // from the start
        long complete;   // instants computed in full so far
    } passi[] = {
        {"a day on", (punti + 3) * 3600.0 + 86400, punti + 1},
        {"23 hours back", (punti + 4) * 3600.0, punti + 2},
        {"two days back", (punti + 4) * 3600.0 - 2 * 86400, punti + 3},
    };
    for (const auto& p : passi) {
        SCOPED_TRACE(p.source);
        const ScaleTempo t = dopo(*inizio, p.secondi);
        identici(serie.calcola(t, -70.25), luogo_apparente(polare_hipparcos(), t, -70.25));
        EXPECT_EQ(serie.complete(), p.complete);
    }
}

}  // namespace
}  // namespace quorvane
