// SPDX-License-Identifier: MIT
#include "astro/delta_t.h"

#include <erfa.h>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Each piece's constant term is Delta T at its expansion year, as printed.
TEST(DeltaT, AtEachExpansionYearThePiecesGiveTheirConstantTerm) {
    struct Caso {
        const char* source;
        double anno, delta_t;
    };
    const Caso casi[] = {
        {"1700-1800 piece, t = y - 1700", 1700, 8.83},
        {"1800-1860 piece, t = y - 1800", 1800, 13.72},
        {"1860-1900 piece, t = y - 1860", 1860, 7.62},
        {"1900-1920 piece, t = y - 1900", 1900, -2.79},
        {"1920-1941 piece, t = y - 1920", 1920, 21.20},
        {"1941-1961 piece, t = y - 1950", 1950, 29.07},
        {"1961-1986 piece, t = y - 1975", 1975, 45.45},
        {"1986-2005 piece, t = y - 2000", 2000, 63.86},
        {"2150 on: -20 + 32 u^2, u = 3.3", 2150, -20 + 32 * 3.3 * 3.3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(delta_t_espenak_meeus(c.anno), c.delta_t, 1e-9);
    }
}

// A wrong higher coefficient shows as a step where two pieces meet: the
// published pieces join within a tenth of a second.
TEST(DeltaT, NeighbouringPiecesMeetAtTheirCommonYear) {
    const struct {
        const char* source;
        double anno;
    } giunti[] = {{"1800", 1800}, {"1860", 1860}, {"1900", 1900}, {"1920", 1920}, {"1941", 1941},
                  {"1961", 1961}, {"1986", 1986}, {"2005", 2005}, {"2050", 2050}, {"2150", 2150}};
    for (const auto& g : giunti) {
        SCOPED_TRACE(g.source);
        EXPECT_NEAR(delta_t_espenak_meeus(g.anno - 1e-9), delta_t_espenak_meeus(g.anno), 0.1);
    }
}

// Since 1972 UTC has kept within 0.9 s of UT1, so TT - UTC from the leap
// seconds is Delta T to within that much; the expressions fit the observed
// Delta T to a few tenths of a second besides. The piece from 2005 on was a
// forecast, made in 2006: by 2014 the Earth had run some 1.6 s ahead of it.
TEST(DeltaT, AgreesWithTheLeapSecondsWhileUtcFollowsUt1) {
    for (int anno = 1973; anno <= 2010; ++anno) {
        SCOPED_TRACE(anno);
        double tai_utc = 0;
        ASSERT_EQ(eraDat(anno, 7, 1, 0, &tai_utc), 0);
        EXPECT_NEAR(delta_t_espenak_meeus(anno + 0.5), 32.184 + tai_utc, 1.2);
    }
}

}  // namespace
}  // namespace quorvane
