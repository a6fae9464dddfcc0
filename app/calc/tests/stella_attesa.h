// SPDX-License-Identifier: MIT
#pragma once
// Where the star must stand on a picture of w x h pixels, worked out from the
// hour angle H alone: at 0.85 R from the centre, R = 0.99 x height / 2;
// upright (-sin H, -cos H), mirrored (+sin H, -cos H), reversed (+sin H, +cos H).

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <algorithm>
#include <cmath>

#include "astro/angoli.h"
#include "display/stella.h"

namespace quorvane::prova {

inline QPoint pixel_stella(double angolo_orario, Visione visione, int larghezza_px, int altezza_px) {
    const double h = angolo_orario * radianti_per_grado;
    const double r = 0.85 * altezza_px * 0.99 / 2;
    const double sx = visione == Visione::Radrizzata ? -1 : 1;
    const double sy = visione == Visione::Rovesciata ? 1 : -1;
    return {static_cast<int>(std::floor(larghezza_px / 2.0 + sx * r * std::sin(h))),
            static_cast<int>(std::floor(altezza_px / 2.0 + sy * r * std::cos(h)))};
}

// The centre of the star disk: the mean of the light yellow pixels within
// 60 pixels of where it is looked for (the star alone is drawn in that colour).
inline QPointF centro_stella(const QImage& immagine, QPoint vicino) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = std::max(0, vicino.y() - 60); y <= std::min(immagine.height() - 1, vicino.y() + 60); ++y)
        for (int x = std::max(0, vicino.x() - 60); x <= std::min(immagine.width() - 1, vicino.x() + 60); ++x)
            if (immagine.pixelColor(x, y) == QColor(255, 255, 0)) {
                sx += x;
                sy += y;
                ++n;
            }
    return n ? QPointF(sx / n + 0.5, sy / n + 0.5) : QPointF(-1e9, -1e9);
}

// Where a star at that hour angle has the centre of its disk: the middle of its pixel.
inline QPointF centro_atteso(double angolo_orario, Visione visione, int larghezza, int altezza) {
    return QPointF(pixel_stella(angolo_orario, visione, larghezza, altezza)) + QPointF(0.5, 0.5);
}

}  // namespace quorvane::prova
