// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "display/superficie_registrata.h"

namespace quorvane {
namespace {

// Checks the recording surface on its own: draw calls are replayed by hand, then the stored list,
// the counts and equality between two recordings are compared with known results.
constexpr Colore ciano{0, 255, 255};
constexpr Colore giallo{255, 255, 0};

TEST(SuperficieRegistrata, RecordsCallsInOrderAndCountsThem) {
    SuperficieRegistrata s;
    s.linea(1, 2, 3, 4, ciano);
    s.cerchio(5, 6, 7, std::nullopt);
    s.linea(8, 9, 10, 11, giallo);
    s.cerchio(12, 13, 14, giallo);

    // Fields run type, x1, y1, x2, y2, radius, colour; a line keeps radius 0, a circle keeps x2
    // and y2 at 0.
    const std::vector<Chiamata> attese = {
        {Chiamata::Tipo::linea, 1, 2, 3, 4, 0, ciano},
        {Chiamata::Tipo::cerchio, 5, 6, 0, 0, 7, std::nullopt},
        {Chiamata::Tipo::linea, 8, 9, 10, 11, 0, giallo},
        {Chiamata::Tipo::cerchio, 12, 13, 0, 0, 14, giallo},
    };
    EXPECT_EQ(s.chiamate(), attese);
    EXPECT_EQ(s.linee(), 2u);
    // The last circle is yellow too, so 1 shows that circles stay out of the colour count.
    EXPECT_EQ(s.linee(giallo), 1u);
    EXPECT_EQ(s.cerchi(), 2u);
}

TEST(SuperficieRegistrata, ClearDropsWhatCameBefore) {
    SuperficieRegistrata prima, dopo;
    prima.linea(1, 2, 3, 4, ciano);
    prima.cancella();
    prima.cerchio(5, 6, 7, std::nullopt);
    dopo.cancella();
    dopo.cerchio(5, 6, 7, std::nullopt);

    EXPECT_TRUE(prima == dopo);
    // Three calls leave two entries: clearing drops the line but is itself recorded first.
    ASSERT_EQ(prima.chiamate().size(), 2u);
    EXPECT_EQ(prima.chiamate()[0].tipo, Chiamata::Tipo::cancella);
    EXPECT_EQ(prima.linee(), 0u);
}

TEST(SuperficieRegistrata, RecordingsDifferInAnyCoordinateOrColour) {
    // b and c each differ from a in one value only, so neither difference can hide behind another.
    SuperficieRegistrata a, b, c;
    a.linea(1, 2, 3, 4, ciano);
    b.linea(1, 2, 3, 4.5f, ciano);
    c.linea(1, 2, 3, 4, giallo);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a == c);
}

}  // namespace
}  // namespace quorvane
