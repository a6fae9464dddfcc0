// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "display/superficie.h"

namespace quorvane {
namespace {

// Checks colore_palette against a table of indices and expected colours, among them 11 for the
// reticle and 14 for the star. Indices -1 and 16 lie just past either end and must give black, the
// same as index 0.
TEST(Palette, GivesTheClassicColoursAndBlackOutsideTheRange) {
    struct Caso {
        const char* source;
        int indice;
        Colore colore;
    };
    const Caso casi[] = {
        {"black", 0, {0, 0, 0}},
        {"blue", 1, {0, 0, 128}},
        {"white", 7, {192, 192, 192}},
        {"grey", 8, {128, 128, 128}},
        {"light cyan of the reticle", 11, {0, 255, 255}},
        {"light yellow of the star", 14, {255, 255, 0}},
        {"bright white", 15, {255, 255, 255}},
        {"below the range", -1, {0, 0, 0}},
        {"above the range", 16, {0, 0, 0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(colore_palette(c.indice), c.colore);
    }
}

}  // namespace
}  // namespace quorvane
