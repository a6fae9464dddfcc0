// SPDX-License-Identifier: MIT
#include "astro/serie_apparente.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include "astro/angoli.h"
#include "astro/polare_hipparcos.h"
#include "testing/istante_locale.h"

namespace quorvane {
namespace {

constexpr double mas = ERFA_DAS2R / 1000;

prova::IstanteLocale utc(double anno, double mese, double giorno, double ore, double minuti, double secondi) {
    prova::IstanteLocale s;
    s.anno = anno, s.mese = mese, s.giorno = giorno;
    s.ore = ore, s.minuti = minuti, s.secondi = secondi;
    return s;
}

ScaleTempo dopo(ScaleTempo t, double secondi) {
    t.ut1_2 += secondi / ERFA_DAYSEC;
    t.tt_2 += secondi / ERFA_DAYSEC;
    return t;
}

// Both the place of date and the place about the pole (hour angle and
// declination), as arcs on the sky.
void vicini(const LuogoApparente& a, const LuogoApparente& b, double limite) {
    EXPECT_LT(eraSeps(a.ascensione_retta * radianti_per_grado, a.declinazione * radianti_per_grado,
                      b.ascensione_retta * radianti_per_grado, b.declinazione * radianti_per_grado),
              limite);
    EXPECT_LT(eraSeps(a.angolo_orario * radianti_per_grado, a.declinazione * radianti_per_grado,
                      b.angolo_orario * radianti_per_grado, b.declinazione * radianti_per_grado),
              limite);
}

// Reuse up to the end of the reuse span, forwards and backwards, at dates
// across the range.
TEST(SerieApparente, ReusedMatrixStaysWithinATenthOfAMasOfTheFullComputation) {
    const struct {
        const char* source;
        prova::IstanteLocale istante;
    } nodi[] = {
        {"1800", utc(1800, 1, 1, 0, 0, 0)},          {"1900 midsummer", utc(1900, 6, 21, 12, 0, 0)},
        {"J2000.0", utc(2000, 1, 1, 12, 0, 0)},      {"2025 June 15", utc(2025, 6, 15, 20, 30, 0)},
        {"2100 equinox", utc(2100, 3, 21, 6, 0, 0)}, {"2200 December 31", utc(2200, 12, 31, 23, 58, 0)},
    };
    for (const auto& n : nodi) {
        SCOPED_TRACE(n.source);
        const auto nodo = scale_tempo(n.istante);
        ASSERT_TRUE(nodo);
        for (double secondi : {1.0, 15.0, 29.9, -29.9}) {
            SCOPED_TRACE(secondi);
            SerieApparente serie(polare_hipparcos());
            serie.calcola(*nodo, 12.5);
            const ScaleTempo t = dopo(*nodo, secondi);
            const LuogoApparente riusato = serie.calcola(t, 12.5);
            EXPECT_EQ(serie.nodi(), 1);
            vicini(riusato, luogo_apparente(polare_hipparcos(), t, 12.5), 0.1 * mas);
        }
    }
}

TEST(SerieApparente, AnInstantHalfAMinuteOrMoreFromTheNodeIsComputedInFull) {
    const auto inizio = scale_tempo(utc(2025, 6, 15, 20, 30, 0));
    ASSERT_TRUE(inizio);
    SerieApparente serie(polare_hipparcos());
    const double passi[] = {0, 15, 29, 31, 32, 0, -60};
    const long nodi_attesi[] = {1, 1, 1, 2, 2, 3, 4};
    for (std::size_t i = 0; i < std::size(passi); ++i) {
        SCOPED_TRACE(passi[i]);
        const ScaleTempo t = dopo(*inizio, passi[i]);
        const LuogoApparente p = serie.calcola(t, 0);
        EXPECT_EQ(serie.nodi(), nodi_attesi[i]);
        vicini(p, luogo_apparente(polare_hipparcos(), t, 0), 0.1 * mas);
    }
}

}  // namespace
}  // namespace quorvane
