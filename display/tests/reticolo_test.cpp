// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro/angoli.h"
#include "display/reticolo.h"
#include "display/stella.h"
#include "display/superficie_registrata.h"
#include "testing/disegno.h"
#include "testing/finestra_di_prova.h"

namespace quorvane {
namespace {

constexpr Colore ciano{0, 255, 255};
constexpr Colore ciano_pallido{128, 255, 255};

// A window of 15360 x 11520 twips (1024 x 768 pixels): R = 5702.4 twips.
class ReticoloTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.centro_x = 7680;
        s.centro_y = 5760;
        prova::reticolo(superficie, s, 11520);
    }

    double distanza(float x, float y) const { return std::hypot(x - s.centro_x, y - s.centro_y); }

    prova::FinestraDiProva s;
    SuperficieRegistrata superficie;
};

TEST_F(ReticoloTest, ClearsThenDrawsThreeCirclesAndTheLinesInOrder) {
    const auto& chiamate = superficie.chiamate();
    ASSERT_EQ(chiamate.size(), 1u + 3 + 5848);
    EXPECT_EQ(chiamate[0].tipo, Chiamata::Tipo::cancella);
    EXPECT_EQ(superficie.cerchi(), 3u);
    EXPECT_EQ(superficie.linee(), 5848u);
    // The 24 major ticks come before the circles.
    for (std::size_t i = 1; i <= 24; ++i) EXPECT_EQ(chiamate[i].tipo, Chiamata::Tipo::linea) << i;
    for (std::size_t i = 25; i <= 27; ++i) EXPECT_EQ(chiamate[i].tipo, Chiamata::Tipo::cerchio) << i;
}

TEST_F(ReticoloTest, CirclesHaveTheRingAndCentreRadii) {
    EXPECT_DOUBLE_EQ(s.raggio, 5702.4);
    struct Caso {
        const char* source;
        float raggio;
        std::optional<Colore> colore;
    };
    const Caso casi[] = {
        {"inner ring, 0.8 R", 4561.92f, ciano},
        {"outer ring, 0.9 R", 5132.16f, ciano},
        {"centre circle, 0.1 R, in the foreground colour", 570.24f, std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        SCOPED_TRACE(casi[i].source);
        const Chiamata& c = superficie.chiamate()[25 + i];
        EXPECT_FLOAT_EQ(c.x1, 7680);
        EXPECT_FLOAT_EQ(c.y1, 5760);
        EXPECT_FLOAT_EQ(c.raggio, casi[i].raggio);
        EXPECT_EQ(c.colore, casi[i].colore);
    }
    EXPECT_EQ(superficie.chiamate()[27].colore.value_or(primo_piano), ciano_pallido);
}

TEST_F(ReticoloTest, EveryLineIsLightCyan) { EXPECT_EQ(superficie.linee(ciano), 5848u); }

// Each line classified by the distances of its start and of its end from the
// centre. The direction counts: the surface leaves out a line's last point.
TEST_F(ReticoloTest, LinesLieAtTheRadiiOfTheirElements) {
    struct Caso {
        const char* source;
        double da, a;  // twips from the centre: start, end
        std::size_t linee;
    };
    const Caso casi[] = {
        {"major ticks, 0.8 R to 0.9 R", 4561.92, 5132.16, 24},
        {"centre spokes", 0, 570.24, 4},
        {"outer minor ticks, 0.885 R to 0.9 R", 5046.624, 5132.16, 96},
        {"inner minor ticks, 0.8 R to 0.815 R", 4561.92, 4647.4656, 96},
        {"large pointer fans, tip to base at 0.75 R", 4561.92, 4276.8, 4 * 101},
        {"large pointer bases at 0.75 R", 4276.8, 4276.8, 4 * 100},
        {"small pointer fans, tip to base at 0.78 R", 4561.92, 4447.872, 24 * 101},
        {"small pointer bases at 0.78 R", 4447.872, 4447.872, 24 * 100},
    };
    // Coordinates are single precision: about 0.001 twips at this size.
    constexpr double tolleranza = 0.01;
    std::size_t totale = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        std::size_t trovate = 0;
        for (const Chiamata& l : superficie.chiamate()) {
            if (l.tipo != Chiamata::Tipo::linea) continue;
            const double inizio = distanza(l.x1, l.y1), fine = distanza(l.x2, l.y2);
            if (std::abs(inizio - c.da) < tolleranza && std::abs(fine - c.a) < tolleranza) ++trovate;
        }
        EXPECT_EQ(trovate, c.linee);
        totale += trovate;
    }
    EXPECT_EQ(totale, 5848u);
}

// Angles run clockwise on the screen from the right: the first major tick is
// at 15 degrees below the horizontal, the last at 360.
TEST_F(ReticoloTest, MajorTicksStepClockwiseFromFifteenDegrees) {
    for (int k = 1; k <= 24; ++k) {
        SCOPED_TRACE(k);
        const Chiamata& l = superficie.chiamate()[static_cast<std::size_t>(k)];
        const double angolo = std::atan2(l.y2 - s.centro_y, l.x2 - s.centro_x) * gradi_per_radiante;
        EXPECT_NEAR(std::remainder(angolo - 15.0 * k, 360), 0, 1e-3);
    }
}

// Each pointer is a fan of 101 lines from its tip, on the inner ring at the
// axis angle a, to the base points Q(i) at angle a + i x half-span / 50, then
// the 100 lines from Q(i) to Q(i - 1) along the base; the large pointers
// follow the 224 ticks, spokes and circles, the small ones follow the large.
TEST_F(ReticoloTest, PointersFanOutAcrossTheirSpanAboutTheirAxis) {
    struct Caso {
        const char* source;
        std::size_t prima_chiamata;
        int quanti;
        double passo_asse, semiapertura, raggio_base;
    };
    const Caso casi[] = {
        {"large pointers at the quarters, 3.5 degrees either side", 224, 4, 90, 3.5, 4276.8},
        {"small pointers at every hour, 1 degree either side", 224 + 4 * 201, 24, 15, 1, 4447.872},
    };
    // Single-precision coordinates of about 5000 twips: within a thousandth of a twip.
    constexpr double tolleranza = 0.002;
    const auto attendi_punto = [&](float x, float y, double angolo, double raggio) {
        EXPECT_NEAR(x, s.centro_x + raggio * std::cos(angolo * radianti_per_grado), tolleranza);
        EXPECT_NEAR(y, s.centro_y + raggio * std::sin(angolo * radianti_per_grado), tolleranza);
    };
    const auto& chiamate = superficie.chiamate();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        for (int k = 0; k < c.quanti; ++k) {
            const double asse = c.passo_asse * (k + 1);
            SCOPED_TRACE(asse);
            const std::size_t inizio = c.prima_chiamata + static_cast<std::size_t>(k) * 201;
            ASSERT_LE(inizio + 201, chiamate.size());
            for (int i = -50; i <= 50; ++i) {
                SCOPED_TRACE(i);
                const Chiamata& raggio = chiamate[inizio + static_cast<std::size_t>(i + 50)];
                ASSERT_EQ(raggio.tipo, Chiamata::Tipo::linea);
                attendi_punto(raggio.x1, raggio.y1, asse, 4561.92);
                attendi_punto(raggio.x2, raggio.y2, asse + i * c.semiapertura / 50, c.raggio_base);
            }
            for (std::size_t i = 1; i <= 100; ++i) {
                SCOPED_TRACE(i);
                const Chiamata& lato = chiamate[inizio + 100 + i];
                const Chiamata& verso_q = chiamate[inizio + i];
                const Chiamata& verso_q_prima = chiamate[inizio + i - 1];
                EXPECT_EQ(lato.x1, verso_q.x2);
                EXPECT_EQ(lato.y1, verso_q.y2);
                EXPECT_EQ(lato.x2, verso_q_prima.x2);
                EXPECT_EQ(lato.y2, verso_q_prima.y2);
            }
        }
    }
}

TEST_F(ReticoloTest, RedrawingLeavesTheSamePictureStarIncluded) {
    s.angolo_orario = 37;
    const PosizioneStella p = posizione_stella(geometria(s), s.angolo_orario, Visione::Radrizzata);
    disegna_stella(superficie, s.raggio, p.x, p.y);
    prova::reticolo(superficie, s, 11520);

    prova::FinestraDiProva fresco;
    fresco.centro_x = 7680;
    fresco.centro_y = 5760;
    SuperficieRegistrata una_volta;
    prova::reticolo(una_volta, fresco, 11520);
    EXPECT_TRUE(superficie == una_volta);
}

TEST(Reticolo, RadiusFollowsTheHeightAndTheDrawingTheGeometry) {
    for (double altezza : {11520.0, 7680.0, 16200.0, 0.0}) {
        SCOPED_TRACE(altezza);
        const Geometria g{7680, 5760, raggio_reticolo(altezza)};
        EXPECT_DOUBLE_EQ(g.raggio, altezza * 0.99 / 2);
        SuperficieRegistrata superficie;
        disegna_reticolo(superficie, g);
        const Chiamata& anello = superficie.chiamate()[25];
        EXPECT_FLOAT_EQ(anello.x1, 7680);
        EXPECT_FLOAT_EQ(anello.y1, 5760);
        EXPECT_FLOAT_EQ(anello.raggio, static_cast<float>(0.8 * g.raggio));
    }
}

}  // namespace
}  // namespace quorvane
