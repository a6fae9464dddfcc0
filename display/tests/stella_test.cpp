// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/angoli.h"
#include "display/stella.h"
#include "display/superficie_registrata.h"
#include "testing/finestra_di_prova.h"

namespace quorvane {
namespace {

constexpr const char* superiore = "Transito al Meridiano Superiore";
constexpr const char* inferiore = "Transito al Meridiano Inferiore";

// A window of 15360 x 11520 twips: centre (7680, 5760), raggio 5702.4.
prova::FinestraDiProva finestra(double angolo_orario = 0) {
    prova::FinestraDiProva s;
    s.centro_x = 7680;
    s.centro_y = 5760;
    s.raggio = 5702.4;
    s.angolo_orario = angolo_orario;
    return s;
}

TEST(PosizioneStella, StandsWhereTheHourAngleAndTheViewPutIt) {
    struct Caso {
        const char* source;
        double angolo_orario;
        Visione visione;
        double x, y;
        const char* alto;
        const char* basso;
    };
    const Caso casi[] = {
        {"upper transit, upright", 0, Visione::Radrizzata, 7680, 912.96, superiore, inferiore},
        {"upper transit, left and right exchanged", 0, Visione::SemiRadrizzata, 7680, 912.96, superiore, inferiore},
        {"upper transit, reversed", 0, Visione::Rovesciata, 7680, 10607.04, inferiore, superiore},
        {"six hours west, upright", 90, Visione::Radrizzata, 2832.96, 5760, superiore, inferiore},
        {"six hours west, left and right exchanged", 90, Visione::SemiRadrizzata, 12527.04, 5760, superiore, inferiore},
        {"six hours west, reversed", 90, Visione::Rovesciata, 12527.04, 5760, inferiore, superiore},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const PosizioneStella p = posizione_stella(geometria(finestra()), c.angolo_orario, c.visione);
        EXPECT_NEAR(p.x, c.x, 0.005);
        EXPECT_NEAR(p.y, c.y, 0.005);
        EXPECT_EQ(p.transito_alto, c.alto);
        EXPECT_EQ(p.transito_basso, c.basso);
    }
}

// The hour angle is never reduced, so large and negative ones must work as well.
TEST(PosizioneStella, ViewsAreMirrorAndHalfTurnOfTheUprightOne) {
    for (double h : {0.0, 37.5, 181.25, -1234.5, 98765.4321}) {
        SCOPED_TRACE(h);
        const prova::FinestraDiProva s = finestra(h);
        const PosizioneStella dritta = posizione_stella(geometria(s), s.angolo_orario, Visione::Radrizzata);
        const PosizioneStella specchio = posizione_stella(geometria(s), s.angolo_orario, Visione::SemiRadrizzata);
        const PosizioneStella rovescia = posizione_stella(geometria(s), s.angolo_orario, Visione::Rovesciata);
        EXPECT_NEAR(std::hypot(dritta.x - 7680, dritta.y - 5760), 4847.04, 0.005);
        EXPECT_NEAR(specchio.x, 2 * 7680 - dritta.x, 1e-6);
        EXPECT_NEAR(specchio.y, dritta.y, 1e-6);
        EXPECT_NEAR(rovescia.x, 2 * 7680 - dritta.x, 1e-6);
        EXPECT_NEAR(rovescia.y, 2 * 5760 - dritta.y, 1e-6);
        // Upright, the star moves left as the hour angle grows: x = centre - 0.85 R sin H.
        EXPECT_NEAR(dritta.x, 7680 - 4847.04 * std::sin(h * radianti_per_grado), 1e-6);
    }
}

// Looking south each view is the northern one mirrored left to right about
// the centre, with the same captions: upright, the upper transit at the top
// and, six hours later, the star on the right (west), turning clockwise.
TEST(PosizioneStella, SouthernViewsMirrorTheNorthernOnes) {
    const Visione viste[] = {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata};
    for (double h : {0.0, 30.0, 90.0, 137.5, 180.0, 270.0, 359.5, -1234.5, 98765.4321}) {
        for (Visione v : viste) {
            SCOPED_TRACE(testing::Message() << "H " << h << ", view " << static_cast<int>(v));
            const PosizioneStella nord = posizione_stella(geometria(finestra()), h, v, Polo::nord);
            const PosizioneStella sud = posizione_stella(geometria(finestra()), h, v, Polo::sud);
            EXPECT_NEAR(sud.x, 2 * 7680 - nord.x, 1e-6);
            EXPECT_EQ(sud.y, nord.y);
            EXPECT_EQ(sud.transito_alto, nord.transito_alto);
            EXPECT_EQ(sud.transito_basso, nord.transito_basso);
        }
    }
    const PosizioneStella ovest = posizione_stella(geometria(finestra()), 90, Visione::Radrizzata, Polo::sud);
    EXPECT_NEAR(ovest.x, 12527.04, 0.005);
    EXPECT_NEAR(ovest.y, 5760, 0.005);
    const PosizioneStella in_alto = posizione_stella(geometria(finestra()), 0, Visione::Radrizzata, Polo::sud);
    EXPECT_NEAR(in_alto.y, 912.96, 0.005);
    EXPECT_EQ(in_alto.transito_alto, superiore);
}

TEST(DisegnaStella, FillsADiskOfRaggioOverFiftyTwipsInLightYellow) {
    const prova::FinestraDiProva s = finestra();
    const double x = 7680, y = 912.96;
    SuperficieRegistrata superficie;
    disegna_stella(superficie, s.raggio, x, y);

    EXPECT_EQ(superficie.cerchi(), 0u);
    EXPECT_EQ(superficie.linee(), 458u);
    EXPECT_EQ(superficie.linee(Colore{255, 255, 0}), 458u);
    // Every chord ends on the rim of the disk, 114 twips from its centre.
    for (const Chiamata& l : superficie.chiamate()) {
        EXPECT_NEAR(std::hypot(l.x1 - x, l.y1 - y), 114, 0.01);
        EXPECT_NEAR(std::hypot(l.x2 - x, l.y2 - y), 114, 0.01);
    }
    // For i = -n to n, the vertical chord through x + i from top to bottom,
    // then the horizontal one through y + i from left to right: the surface
    // leaves out a line's last point, so the direction is part of the disk.
    const auto& chiamate = superficie.chiamate();
    for (int i = -114; i <= 114; ++i) {
        SCOPED_TRACE(i);
        const double semicorda = std::sqrt(114.0 * 114 - i * i);
        const Chiamata& verticale = chiamate[static_cast<std::size_t>(2 * (i + 114))];
        const Chiamata& orizzontale = chiamate[static_cast<std::size_t>(2 * (i + 114) + 1)];
        EXPECT_FLOAT_EQ(verticale.x1, x + i);
        EXPECT_FLOAT_EQ(verticale.x2, x + i);
        EXPECT_NEAR(verticale.y1, y - semicorda, 0.001);
        EXPECT_NEAR(verticale.y2, y + semicorda, 0.001);
        EXPECT_NEAR(orizzontale.x1, x - semicorda, 0.001);
        EXPECT_NEAR(orizzontale.x2, x + semicorda, 0.001);
        EXPECT_FLOAT_EQ(orizzontale.y1, y + i);
        EXPECT_FLOAT_EQ(orizzontale.y2, y + i);
    }
}

TEST(DisegnaStella, DrawsNothingForAPositionOrRadiusThatCannotBeDrawn) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* source;
        double x, y, raggio;
    };
    const Caso casi[] = {
        {"x not a number", nan, 912.96, 5702.4},         {"y infinite", 7680, -inf, 5702.4},
        {"radius not a number", 7680, 912.96, nan},      {"radius infinite", 7680, 912.96, inf},
        {"radius past any window", 7680, 912.96, 1e300}, {"negative radius", 7680, 912.96, -5702.4},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        prova::FinestraDiProva s = finestra();
        s.raggio = c.raggio;
        SuperficieRegistrata superficie;
        disegna_stella(superficie, s.raggio, c.x, c.y);
        EXPECT_TRUE(superficie.chiamate().empty());
    }
}

}  // namespace
}  // namespace quorvane
