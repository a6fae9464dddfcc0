// SPDX-License-Identifier: MIT
#include "app/controllo_orario/orizzonte_basso.h"

#include <gtest/gtest.h>
#include "app/traduzione/traduttore_qm.h"

#include <cmath>

#include "astro/angoli.h"

namespace quorvane {
namespace {

// Bennett's refraction from the apparent altitude, arcminutes (Journal of
// Navigation 35, 1982; Meeus, Astronomical Algorithms, eq. 16.3), for 1010 hPa and 10 C.
double bennett(double apparente) { return 1 / std::tan((apparente + 7.31 / (apparente + 4.4)) * radianti_per_grado); }

// Meeus gives Saemundsson's formula as the inverse of Bennett's, consistent
// with it to 0.1': lift the geometric altitude by it and Bennett's returns it.
TEST(OrizzonteBasso, SaemundssonIsBennettsInverse) {
    const Atmosfera aria{1010, 10, 0, 0.55};
    for (double h = -0.5; h <= 10; h += 0.25) {
        SCOPED_TRACE(h);
        const double r = rifrazione_saemundsson(h, aria);
        EXPECT_NEAR(r, bennett(h + r / 60), 0.1);
    }
    // Thinner, warmer air lifts less: the ratio of densities.
    EXPECT_NEAR(rifrazione_saemundsson(1, {505, 10, 0, 0.55}), rifrazione_saemundsson(1, aria) / 2, 1e-12);
}

LuogoOsservato osservato(double altezza, double rifrazione_arcsec, bool sotto = false) {
    LuogoOsservato o{};
    o.azimut = 0.5;
    o.altezza = altezza;
    o.rifrazione = rifrazione_arcsec;
    o.sotto_orizzonte = sotto;
    return o;
}

TEST(OrizzonteBasso, OnlyLowAndInSight) {
    EXPECT_FALSE(orizzonte_basso(osservato(5.1, 600), 5, {}));
    EXPECT_FALSE(orizzonte_basso(osservato(-0.3, 0, true), 0, {}));
    const auto basso = orizzonte_basso(osservato(1.8, 648), 2, {});
    ASSERT_TRUE(basso);
    EXPECT_NEAR(basso->rifrazione_modello, 10.8, 1e-9);
    // Saemundsson's at the geometric 1.62 degrees, standard air.
    EXPECT_NEAR(basso->rifrazione_bassa, rifrazione_saemundsson(1.8 - 0.18, {}), 1e-12);
    EXPECT_GT(basso->rifrazione_bassa, 17);
    const Avviso a{*basso, 37.9 / 60};
    EXPECT_LE(a.costo_arcmin(), 2 * 37.9);
    EXPECT_EQ(a.testo(traduttore_di(Lingua::inglese))
                  .rfind("Polaris stands 1.8\u00b0 above the horizon: ERFA's refraction, which "
                         "stops growing below 2.9\u00b0, lifts it 10.8\u2032, the air by "
                         "Saemundsson's formula ",
                         0),
              0u)
        << a.testo(traduttore_di(Lingua::inglese));
}

}  // namespace
}  // namespace quorvane
