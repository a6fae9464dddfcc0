// SPDX-License-Identifier: MIT
#include "astro/luogo_osservato.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angoli.h"
#include "astro/polare_hipparcos.h"
#include "testing/istante_locale.h"

namespace quorvane {
namespace {

constexpr double arcsec = ERFA_DAS2R;

// The observed place against ERFA's all-in-one eraAtco13, for a clock showing
// UTC with UT1 = UTC, at sea level, without polar motion.
TEST(LuogoOsservato, AgreesWithEraAtco13WithinATenthOfAnArcsecond) {
    struct Caso {
        const char* source;
        int anno, mese, giorno, ore, minuti;
        double longitudine, latitudine;  // degrees
        Atmosfera aria;
    };
    const Caso casi[] = {
        {"Rome, standard air", 2025, 6, 15, 20, 30, 12.5, 41.9, {}},
        {"Tromso, winter night", 2024, 1, 10, 2, 0, 18.96, 69.65, {1030, -25, 0.6, 0.55}},
        {"Mauna Kea, thin air", 2019, 9, 1, 10, 0, -155.47, 19.82, {615, 2, 0.1, 0.55}},
        {"near the equator, humid", 2010, 3, 20, 23, 45, 36.8, 10.0, {1008, 30, 0.9, 0.55}},
        {"near the pole", 2000, 1, 1, 12, 0, 0, 89.5, {}},
        {"no air", 1990, 7, 4, 4, 15, -77.0, 38.9, {0, 15, 0, 0.55}},
        {"1960, the first year of UTC", 1960, 6, 1, 0, 0, 2.35, 48.85, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        prova::IstanteLocale s;
        s.anno = c.anno, s.mese = c.mese, s.giorno = c.giorno, s.ore = c.ore, s.minuti = c.minuti;
        const auto tempo = scale_tempo(s);
        ASSERT_TRUE(tempo);
        ASSERT_TRUE(tempo->da_secondi_intercalari);
        const LuogoApparente apparente = luogo_apparente(polare_hipparcos(), *tempo, c.longitudine);
        const LuogoOsservato o = luogo_osservato(apparente, *tempo, c.longitudine, c.latitudine, c.aria);

        const StellaCatalogo& p = polare_hipparcos();
        double u1 = 0, u2 = 0;
        ASSERT_EQ(eraDtf2d("UTC", c.anno, c.mese, c.giorno, c.ore, c.minuti, 0, &u1, &u2), 0);
        double aob = 0, zob = 0, hob = 0, dob = 0, rob = 0, eo = 0;
        ASSERT_EQ(eraAtco13(p.ascensione_retta, p.declinazione, p.moto_ascensione, p.moto_declinazione, p.parallasse,
                            p.velocita_radiale, u1, u2, 0, c.longitudine * radianti_per_grado,
                            c.latitudine * radianti_per_grado, 0, 0, 0, c.aria.pressione_hpa, c.aria.temperatura_c,
                            c.aria.umidita_relativa, c.aria.lunghezza_onda_um, &aob, &zob, &hob, &dob, &rob, &eo),
                  0);

        EXPECT_NEAR(o.distanza_zenitale * radianti_per_grado, zob, 0.1 * arcsec);
        EXPECT_NEAR(o.altezza, 90 - o.distanza_zenitale, 1e-12);
        EXPECT_LT(std::fabs(eraAnpm(o.azimut * radianti_per_grado - aob)) * std::sin(zob), 0.1 * arcsec);
        EXPECT_NEAR(o.declinazione * radianti_per_grado, dob, 0.1 * arcsec);
        EXPECT_NEAR(o.distanza_polare, 90 - o.declinazione, 1e-12);
        EXPECT_LT(std::fabs(eraAnpm(o.angolo_orario * radianti_per_grado - hob)) * std::cos(dob), 0.1 * arcsec);
    }
}

// The air lifts the star towards the zenith, more in cold dense air, not at all
// without air; the lift is what separates the observed from the vacuum place.
TEST(LuogoOsservato, RefractionLiftsTheStarByTheDensityOfTheAir) {
    prova::IstanteLocale s;
    s.anno = 2025, s.mese = 1, s.giorno = 15, s.ore = 22;
    const auto tempo = scale_tempo(s);
    ASSERT_TRUE(tempo);
    const LuogoApparente apparente = luogo_apparente(polare_hipparcos(), *tempo, 9.19);
    const LuogoOsservato vuoto = luogo_osservato(apparente, *tempo, 9.19, 45.46, {0, 15, 0, 0.55});
    const LuogoOsservato tipo = luogo_osservato(apparente, *tempo, 9.19, 45.46, {});
    const LuogoOsservato freddo = luogo_osservato(apparente, *tempo, 9.19, 45.46, {1040, -20, 0, 0.55});

    EXPECT_NEAR(vuoto.rifrazione, 0, 1e-9);
    // About 58" at 45 degrees altitude in standard air.
    EXPECT_NEAR(tipo.rifrazione, 58, 3);
    EXPECT_GT(freddo.rifrazione, tipo.rifrazione);
    EXPECT_NEAR((tipo.altezza - vuoto.altezza) * 3600, tipo.rifrazione, 1e-6);
    // Lifted towards the zenith, the image stands off the true pole by a different amount.
    EXPECT_GT(std::fabs(tipo.distanza_polare - vuoto.distanza_polare) * 3600, 1);
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// Seen while the air lifts it above the horizon: hidden only when its
// refracted altitude is under 0, not its geometric one. Polaris near the
// horizon, the observer stepped south across the equator.
TEST(LuogoOsservato, BelowTheHorizonByTheRefractedAltitude) {
    prova::IstanteLocale s;
    s.anno = 2025, s.mese = 6, s.giorno = 15, s.ore = 20, s.minuti = 30;
    const auto tempo = prova::scale_tempo(s);
    ASSERT_TRUE(tempo);
    const LuogoApparente apparente = luogo_apparente(polare_hipparcos(), *tempo, 12.5);
    int visti_sotto_orizzonte_geometrico = 0;
    for (double latitudine = -0.5; latitudine <= 1.5; latitudine += 0.01) {
        SCOPED_TRACE(latitudine);
        const LuogoOsservato vuoto = luogo_osservato(apparente, *tempo, 12.5, latitudine, {0, 15, 0, 0.55});
        const LuogoOsservato o = luogo_osservato(apparente, *tempo, 12.5, latitudine, {});
        const double rifratta = vuoto.altezza + o.rifrazione / 3600;
        if (!o.sotto_orizzonte) {
            EXPECT_GE(o.altezza, 0);
            EXPECT_GT(o.rifrazione, 0);
            visti_sotto_orizzonte_geometrico += vuoto.altezza < 0;
        } else {
            // The geometric place, as without air.
            EXPECT_EQ(o.rifrazione, 0);
            EXPECT_NEAR(o.altezza, vuoto.altezza, 1e-9);
            EXPECT_LT(rifratta, 1e-6);
        }
    }
    // ERFA's refraction at the horizon, 10.8', keeps it in sight down to
    // 0.18 degree below the geometric horizon: 18 steps of latitude.
    EXPECT_GE(visti_sotto_orizzonte_geometrico, 17);
}

}  // namespace
}  // namespace quorvane
