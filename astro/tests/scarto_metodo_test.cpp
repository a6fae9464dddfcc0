// SPDX-License-Identifier: MIT
#include "astro/scarto_metodo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angoli.h"

namespace quorvane {
namespace {

// Runs scarto_dal_metodo over pairs of places in degrees and checks two results for each: the turn
// about the pole in arcminutes, signed from the method's hour angle to the apparent one, and the
// arc on the sky in arcseconds.
TEST(ScartoMetodo, TurnAboutThePoleAndArcOnTheSky) {
    constexpr double rad = radianti_per_grado;
    struct Caso {
        const char* source;
        double h_metodo, d_metodo, h_apparente, d_apparente;  // degrees
        double angolo_arcmin, cielo_arcsec;
        double tolleranza_cielo;
    };
    // At 0.7 degrees from the pole a one-degree turn covers only 3600 x sin(0.7 deg), about 44
    // arcsec. From -3600.25 to 359.75 is 3960 degrees, eleven whole turns, so nothing remains.
    const Caso casi[] = {
        {"the same place", 123.4, 89.3, 123.4, 89.3, 0, 0, 1e-6},
        {"a turn of one degree at 0.7 degrees from the pole", 10, 89.3, 11, 89.3, 60, 3600 * std::sin(0.7 * rad), 0.01},
        {"a turn backwards", 11, 89.3, 10, 89.3, -60, 3600 * std::sin(0.7 * rad), 0.01},
        {"across 0 hours, the short way round", 359.5, 89.3, 0.5, 89.3, 60, 3600 * std::sin(0.7 * rad), 0.01},
        {"the method's hour angle is not reduced", -3600.25, 89.3, 359.75, 89.3, 0, 0, 1e-4},
        {"only towards the pole", 200, 89.3, 200, 89.3 + 10.0 / 3600, 0, 10, 1e-6},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const ScartoMetodo d = scarto_dal_metodo(c.h_metodo, c.d_metodo, c.h_apparente, c.d_apparente);
        EXPECT_NEAR(d.angolo_posizione_arcmin, c.angolo_arcmin, 1e-6);
        EXPECT_NEAR(d.cielo_arcsec, c.cielo_arcsec, c.tolleranza_cielo);
    }
}

}  // namespace
}  // namespace quorvane
