// SPDX-License-Identifier: MIT
#include "app/finestra/scala_progetto.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The scale is the smaller of the two ratios to 1024 x 768, and the design is
// centred in what is left.
TEST(ScalaPer, TheSmallerRatioAndTheDesignCentred) {
    struct Caso {
        const char* source;
        int larghezza, altezza;
        double scala, margine_x, margine_y;
    };
    const Caso casi[] = {
        {"the design size", 1024, 768, 1, 0, 0},
        {"800 x 600, the same shape", 800, 600, 0.78125, 0, 0},
        {"1280 x 720, wider", 1280, 720, 0.9375, 160, 0},
        {"1920 x 1080", 1920, 1080, 1.40625, 240, 0},
        {"3840 x 2160", 3840, 2160, 2.8125, 480, 0},
        {"1024 x 1024, taller", 1024, 1024, 1, 0, 128},
        {"an odd width leaves half pixels", 1025, 768, 1, 0.5, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const ScalaProgetto s = scala_per(c.larghezza, c.altezza);
        EXPECT_DOUBLE_EQ(s.scala, c.scala);
        EXPECT_DOUBLE_EQ(s.margine_x, c.margine_x);
        EXPECT_DOUBLE_EQ(s.margine_y, c.margine_y);
    }
}

TEST(ScalaPer, AnAreaWithNoExtentStillHasAScale) {
    for (auto [l, a] : {std::pair{0, 0}, std::pair{0, 768}, std::pair{-5, 100}}) {
        const ScalaProgetto s = scala_per(l, a);
        EXPECT_GT(s.scala, 0);
        EXPECT_EQ(s.pixel(13), 1);
    }
}

// Boxes that meet in the design meet on the screen: each edge is rounded on
// its own, so the year field and the ">" beside it overlap by the same pixel
// at every scale, and a box's far edge is where the next one's near edge is.
TEST(ScalaProgetto, BoxesThatMeetInTheDesignMeetOnTheScreen) {
    for (const ScalaProgetto s : {scala_per(1024, 768), scala_per(800, 600), scala_per(1366, 768),
                                  scala_per(1920, 1080), scala_per(3840, 2160)}) {
        SCOPED_TRACE(s.scala);
        const RettangoloPixel sopra = s.rettangolo(480, 4680, 255, 255);  // Command28
        const RettangoloPixel sotto = s.rettangolo(480, 4935, 255, 225);  // a box right below it
        EXPECT_EQ(sopra.y + sopra.altezza, sotto.y);
        const RettangoloPixel r = s.rettangolo(720, 2640, 975, 285);  // Text8
        EXPECT_NEAR(r.x, s.margine_x + 48 * s.scala, 0.5);
        EXPECT_NEAR(r.x + r.larghezza, s.margine_x + 113 * s.scala, 0.5);
        EXPECT_NEAR(r.y + r.altezza, s.margine_y + 195 * s.scala, 0.5);
    }
    EXPECT_EQ(scala_per(1024, 768).rettangolo(720, 2640, 975, 285), (RettangoloPixel{48, 176, 65, 19}));
}

TEST(ScalaProgetto, FontPixelsAtTheScaleRoundedAndAtLeastOne) {
    EXPECT_EQ(scala_per(1024, 768).pixel(13), 13);
    EXPECT_EQ(scala_per(1920, 1080).pixel(13), 18);  // 18.28
    EXPECT_EQ(scala_per(3840, 2160).pixel(24), 68);  // 67.5, half up
    EXPECT_EQ(scala_per(20, 15).pixel(11), 1);
}

}  // namespace
}  // namespace quorvane
