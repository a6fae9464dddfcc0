#pragma once
// Where the star must stand on a picture of w x h pixels, worked out from the
// hour angle H alone: at 0.85 R from the centre, R = 0.99 x height / 2;
// upright (-sin H, -cos H), mirrored (+sin H, -cos H), reversed (+sin H, +cos H).

#include <QPoint>
#include <cmath>

#include "display/stella.h"

namespace quorvane::prova {

inline QPoint pixel_stella(double angolo_orario, Visione visione, int larghezza_px, int altezza_px) {
    const double h = angolo_orario * std::acos(-1.0) / 180;
    const double r = 0.85 * altezza_px * 0.99 / 2;
    const double sx = visione == Visione::Radrizzata ? -1 : 1;
    const double sy = visione == Visione::Rovesciata ? 1 : -1;
    return {static_cast<int>(std::floor(larghezza_px / 2.0 + sx * r * std::sin(h))),
            static_cast<int>(std::floor(altezza_px / 2.0 + sy * r * std::cos(h)))};
}

}  // namespace quorvane::prova
