// SPDX-License-Identifier: MIT
#include "display/qt/pittura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "astro/angoli.h"

namespace quorvane {
namespace {

// The pixels per_pixel_cerchio hands over, in a list.
void punti_cerchio(QPointF centro, qreal raggio, QSize area, std::vector<QPoint>& punti) {
    punti.clear();
    per_pixel_cerchio(centro, raggio, area, [&punti](int x, int y) { punti.emplace_back(x, y); });
}

struct CasoCerchio {
    const char* nome;
    double cx, cy, raggio;
};

// A circle outline is one unbroken ring of pixels, each under the circle:
// every pixel's centre lies within about half a pixel of it, every pixel has
// two or three neighbours of the ring among its eight (no gaps, no clumps),
// and an 8-connected ring of radius r has about 4 sqrt(2) r pixels.
TEST(PuntiCerchio, AreOneUnbrokenRingUnderTheCircle) {
    const CasoCerchio casi[] = {
        {"reticle ring on a 768 px window", 512.0, 384.0, 342.1},
        {"centre circle", 512.0, 384.0, 38.016},
        {"off-grid centre", 300.37, 200.81, 57.5},
        {"small", 50.5, 50.5, 3.2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<QPoint> punti;
        punti_cerchio(QPointF(c.cx, c.cy), c.raggio, QSize(1024, 768), punti);
        const std::set<std::pair<int, int>> anello = [&] {
            std::set<std::pair<int, int>> a;
            for (const QPoint& p : punti) a.emplace(p.x(), p.y());
            return a;
        }();
        for (const auto& [x, y] : anello) {
            const double distanza = std::hypot(x + 0.5 - c.cx, y + 0.5 - c.cy);
            EXPECT_NEAR(distanza, c.raggio, 0.75) << x << "," << y;
            int vicini = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((dx || dy) && anello.count({x + dx, y + dy})) ++vicini;
            EXPECT_GE(vicini, 2) << x << "," << y;
            EXPECT_LE(vicini, 3) << x << "," << y;
        }
        EXPECT_NEAR(static_cast<double>(anello.size()), 4 * std::sqrt(2.0) * c.raggio, 0.05 * c.raggio + 8);
    }
}

TEST(PuntiCerchio, KeepToThePictureWhateverTheCircle) {
    std::vector<QPoint> punti;
    punti_cerchio(QPointF(512, 384), 1e30, QSize(1024, 768), punti);
    EXPECT_TRUE(punti.empty());
    punti_cerchio(QPointF(-1e30, 384), 10, QSize(1024, 768), punti);
    EXPECT_TRUE(punti.empty());
    punti_cerchio(QPointF(0, 0), 100, QSize(1024, 768), punti);  // a quarter of it shows
    for (const QPoint& p : punti) EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(p));
    EXPECT_GT(punti.size(), 100u);
}

// Below where the columns and the rows meet, a circle is a dot or a small
// clump around its centre.
TEST(PuntiCerchio, TinyCirclesStayAtTheirCentre) {
    for (double raggio : {0.0, 0.4, 1.2}) {
        SCOPED_TRACE(raggio);
        std::vector<QPoint> punti;
        punti_cerchio(QPointF(20.3, 20.6), raggio, QSize(1024, 768), punti);
        ASSERT_FALSE(punti.empty());
        for (const QPoint& p : punti) EXPECT_LE(std::hypot(p.x() + 0.5 - 20.3, p.y() + 0.5 - 20.6), raggio + 1);
    }
}

// A wide outline is the ring of pixels whose centres lie within half its
// width of the circle: none outside, and every point of the circle covered.
TEST(PerPixelAnello, IsTheRingOfItsWidthWithoutGaps) {
    const struct {
        const char* nome;
        double cx, cy, raggio;
        int spessore;
    } casi[] = {
        {"reticle ring at 3840 x 2160", 1920.0, 1080.0, 962.3, 3},
        {"centre circle at ratio 2", 1024.4, 768.7, 76.0, 2},
        {"wide and small", 60.5, 50.2, 5.0, 6},
        {"cut by the picture's edge", 10.0, 300.0, 100.0, 3},
    };
    const QSize area(2000, 1200);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::set<std::pair<int, int>> anello;
        per_pixel_anello(QPointF(c.cx, c.cy), c.raggio, c.spessore, area, [&](int x0, int x1, int y) {
            for (int x = x0; x < x1; ++x) anello.emplace(x, y);
        });
        ASSERT_FALSE(anello.empty());
        for (const auto& [x, y] : anello) {
            EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(x, y));
            EXPECT_LE(std::abs(std::hypot(x + 0.5 - c.cx, y + 0.5 - c.cy) - c.raggio), c.spessore / 2.0 + 1e-9);
        }
        for (int i = 0; i < 3600; ++i) {
            const double a = i / 10.0 * radianti_per_grado;
            const int x = static_cast<int>(std::floor(c.cx + c.raggio * std::cos(a)));
            const int y = static_cast<int>(std::floor(c.cy + c.raggio * std::sin(a)));
            if (!QRect(QPoint(0, 0), area).contains(x, y)) continue;
            EXPECT_TRUE(anello.count({x, y})) << "gap at " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace quorvane
