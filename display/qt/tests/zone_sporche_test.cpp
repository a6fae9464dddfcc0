// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>

#include "display/qt/pittura.h"
#include "display/qt/zone_sporche.h"

namespace quorvane {
namespace {

// Lines and circles painted as the surfaces paint them, marked, then cleared:
// nothing may be left, or a clear would leave a trace of the last picture.
TEST(ZoneSporche, ClearingTheMarksLeavesNothingOfWhatWasPainted) {
    struct Caso {
        const char* source;
        qreal dpr;
        double cx, cy, raggio;  // device pixels
        int spessore = 1;       // pen width, device pixels
    };
    // Radii 0 and 1 are smaller than the margin, so the inner radius in segna_cerchio goes
    // negative and the marks take in the whole disc instead of a ring.
    const Caso casi[] = {
        {"a circle inside the picture", 1, 100, 80, 60},
        {"a circle larger than the picture, centre inside", 1, 100, 80, 133.3},
        {"a circle with its centre outside", 1, -20, 266.7, 100},
        {"a circle of one pixel", 1, 100, 80, 1},
        {"a circle of no radius", 1, 100, 80, 0},
        {"double pixel ratio", 2, 200, 160, 120},
        {"fractional pixel ratio", 1.25, 125, 100, 208.3},
        {"a pen three pixels wide", 1, 100, 80, 60, 3},
        {"a pen six pixels wide at double ratio", 2, 200, 160, 120, 6},
        {"a wide pen, circle with its centre outside", 1, -20, 266.7, 100, 4},
    };
    // The fixed seed makes the generator give the same numbers on every run.
    std::mt19937 caso(7);
    auto pixel = [&caso](int da, int a) { return (da + static_cast<int>(caso() % (16 * (a - da)))) / 16.0; };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        QImage immagine = nuova_immagine({200, 150}, c.dpr);
        ZoneSporche zone;
        // This sets both the tile grid and the margin, so it comes before any mark: a pen of 6
        // gives 2 + 5 / 2.0 = 4.5 pixels.
        zone.ridimensiona(immagine.width(), immagine.height(), c.spessore);
        std::vector<QLineF> linee;
        for (int k = 0; k < 300; ++k) {
            const double x = pixel(-40, 240), y = pixel(-40, 190);
            linee.emplace_back(x, y, x + pixel(-14, 14), y + pixel(-14, 14));
        }
        // Clamping happens before the cast to int: at ratio 1 with a thin pen this marks columns 0
        // to 12 of tile row 3 (y 48 to 57).
        linee.emplace_back(-3e37, 50, 3e37, 55);  // far beyond the picture on both sides
        {
            // The scale is divided by the ratio because the ratio multiplies it again: 6 / 2 = 3,
            // times 2, is 6 device pixels.
            Pittore pittore(immagine, {c.spessore / c.dpr, {}});
            ASSERT_EQ(pittore.spessore(), c.spessore);
            pittore.colore({255, 255, 255});
            pittore.qt().drawLines(linee.data(), static_cast<int>(linee.size()));
            pittore.qt().drawEllipse(QPointF(c.cx, c.cy), c.raggio, c.raggio);
            pittore.cerchio(QPointF(c.cx, c.cy), c.raggio);
        }
        // The corners are put in order since segna fills from the first column to the last and
        // needs x0 <= x1, while these lines run either way.
        for (const QLineF& l : linee)
            zone.segna_riquadro(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2()), std::max(l.x1(), l.x2()),
                                std::max(l.y1(), l.y2()));
        // One mark has to cover both outlines, QPainter's ellipse and cerchio's own.
        zone.segna_cerchio(QPointF(c.cx, c.cy), c.raggio);
        zone.pulisci(immagine, qRgb(0, 0, 0));
        EXPECT_EQ(immagine, nuova_immagine({200, 150}, c.dpr));
    }
}

// A clear refills only the marked tiles: pixels of unmarked ones stay.
TEST(ZoneSporche, RefillsOnlyTheTilesMarked) {
    QImage immagine = nuova_immagine({256, 256}, 1);
    immagine.fill(qRgb(255, 0, 0));
    ZoneSporche zone;
    zone.ridimensiona(256, 256);
    // With the margin of 2 this spans 98 to 103, all within tile 6 (pixels 96 to 111) in both
    // directions.
    zone.segna_riquadro(100, 100, 101, 100);
    zone.pulisci(immagine, qRgb(0, 0, 0));
    EXPECT_EQ(immagine.pixel(100, 100), qRgb(0, 0, 0));
    // Tiles 0 and 12, one on either side of the marked tile, keep their red.
    EXPECT_EQ(immagine.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(immagine.pixel(200, 200), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace quorvane
