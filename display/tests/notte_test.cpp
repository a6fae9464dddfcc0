// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "display/notte.h"
#include "display/stella.h"

namespace quorvane {
namespace {

// Red only, and dim: green and blue at most a tenth of the red, the red at
// most 60 % of full.
bool rosso_notturno(Colore c) { return c.g * 10 <= c.r && c.b * 10 <= c.r && c.r <= rosso_notte_massimo; }

// The step of 15 divides 255 exactly, so both ends of each channel are visited: 18 values a
// channel, 5832 colours. Light yellow, the star's own colour, lies on this grid.
TEST(Notte, EveryColourTurnsDimRedAndOnlyTheStarReachesTheTop) {
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) {
                const Colore progetto{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                      static_cast<std::uint8_t>(b)};
                const Colore notte = colore_di_notte(progetto);
                // ASSERT rather than EXPECT ends the test at the first bad colour instead of
                // reporting thousands.
                ASSERT_TRUE(rosso_notturno(notte)) << r << "," << g << "," << b;
                // The star's colour has to be left out, since it maps to notte_stella itself and
                // the strict comparison would fail.
                if (!(progetto == colore_stella())) {
                    ASSERT_LT(notte.r, notte_stella.r) << r << "," << g << "," << b;
                }
            }
        }
    }
    EXPECT_EQ(colore_di_notte(colore_stella()), notte_stella);
}

TEST(Notte, TheNamedNightColoursAreDimRed) {
    const std::pair<const char*, Colore> nominati[] = {
        {"star", notte_stella},        {"caption", notte_scritta}, {"border", notte_bordo},
        {"highlight", notte_evidenza}, {"face", notte_faccia},     {"background", notte_fondo},
    };
    for (const auto& [nome, colore] : nominati) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(rosso_notturno(colore));
    }
    EXPECT_LT(notte_scritta.r, notte_stella.r);
}

// The marks keep the order of their brightness in the design, and black stays the background.
TEST(Notte, MarksKeepTheirOrderOfBrightness) {
    // Comparing red alone is enough to rank these marks, because the sweep above holds green and
    // blue to a tenth of the red.
    const Colore nero = colore_di_notte({0, 0, 0});
    const Colore reticolo = colore_di_notte(colore_palette(11));
    // primo_piano is 128, 255, 255: it differs from the reticle's light cyan and from white in its
    // red channel only, so it must fall strictly between them.
    const Colore centro = colore_di_notte(primo_piano);
    const Colore bianco = colore_di_notte({255, 255, 255});
    const Colore stella = colore_di_notte(colore_stella());
    EXPECT_EQ(nero, notte_fondo);
    EXPECT_GT(reticolo.r, 0);
    EXPECT_LT(reticolo.r, centro.r);
    EXPECT_LT(centro.r, bianco.r);
    EXPECT_EQ(bianco, notte_scritta);
    EXPECT_LT(bianco.r, stella.r);
}

TEST(Notte, TheDesignPaletteLeavesColoursAsTheyAre) {
    // The last colour is on neither the palette nor the star, so a special case for known colours
    // would not pass.
    for (const Colore c : {Colore{0, 255, 255}, Colore{192, 255, 255}, colore_stella(), Colore{1, 2, 3}}) {
        EXPECT_EQ(in_tavolozza(c, Tavolozza::progetto), c);
        EXPECT_EQ(in_tavolozza(c, Tavolozza::notte), colore_di_notte(c));
    }
}

}  // namespace
}  // namespace quorvane
