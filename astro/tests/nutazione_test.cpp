// SPDX-License-Identifier: MIT
#include "astro/nutazione.h"

#include <gtest/gtest.h>

#include "astro/angoli.h"

namespace quorvane {
namespace {

// Tolerances are half a unit of the last digit given.
struct CasoNutazione {
    const char* source;
    double t_secoli;
    double delta_psi;      // 0.0001", to 0.005
    double delta_epsilon;  // 0.0001", to 5 (given to 0.001")
    double epsilon0;       // arcseconds beyond 23 deg 26', to 0.0005
    double epsilon;        // degrees, to 5e-10
};

const CasoNutazione casi_nutazione[] = {
    {"J2000.0, T = 0", 0, -139231.53, -57740, 21.448, 23.437687247},
    {"Meeus example 22.a, 1987 April 10 at 0 h", -0.127296372348, -37879.31, 94430, 27.407, 23.443569213},
};

TEST(Nutazione, WorkedInstantsGiveNutationAndObliquity) {
    for (const CasoNutazione& c : casi_nutazione) {
        SCOPED_TRACE(c.source);
        const NutazioneObliquita s = calcolo_lambda_beta_eps_rid(c.t_secoli);

        EXPECT_NEAR(s.delta_psi, c.delta_psi, 5e-3);
        EXPECT_NEAR(s.epsilon, c.epsilon, 5e-10);
        const Nutazione n = serie_nutazione(c.t_secoli, radianti_per_grado);
        EXPECT_EQ(n.delta_psi, s.delta_psi);
        EXPECT_NEAR(n.delta_epsilon, c.delta_epsilon, 5);
        EXPECT_EQ(obliquita_vera(c.t_secoli, n.delta_epsilon), s.epsilon);
        EXPECT_NEAR(obliquita_media(c.t_secoli), c.epsilon0, 5e-4);
    }
}

}  // namespace
}  // namespace quorvane
