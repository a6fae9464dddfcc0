// SPDX-License-Identifier: MIT
#pragma once
// How the display's Qt surfaces paint, shared so that their pictures agree
// pixel for pixel.

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "display/superficie.h"

namespace quorvane {

// Where the design's twips land on a picture: a design twip is scala / 15
// device-independent pixels, and the design's top-left corner stands at the
// margin, in device-independent pixels from the picture's. Lines and circle
// outlines are as wide as a design pixel comes out, scala times the device
// pixel ratio in device pixels, rounded, and at least one.
struct Proiezione {
    qreal scala = 1;
    QPointF margine;
    friend bool operator==(const Proiezione&, const Proiezione&) = default;
};

// The pen width in whole device pixels for a projection at a pixel ratio.
int spessore_pixel(const Proiezione& proiezione, qreal dpr);

// A picture of the given size in device-independent pixels at a device pixel
// ratio, all background. A ratio that is not a number above 0 and up to 16,
// as no screen has, counts as 1.
QImage nuova_immagine(QSize logico, qreal dpr);

// True when every coordinate can be handed to QPainter.
template <class... Coordinate>
bool finite(Coordinate... coordinate) {
    return (std::isfinite(coordinate) && ...);
}

// A painter on a picture, in device pixels: twips times scala x dpr / 15 plus
// the margin, turned by the in_pixel helpers below rather than by the
// painter's transform, which then stays the identity and costs nothing per
// point. The picture's pixel ratio is set aside while the painter is open. No
// antialiasing, a clip to the picture (no pixel changes, but the raster engine
// draws lines about three times as fast with one), no fill, and flat caps, so
// that a line leaves out its last point. One device pixel wide, the pen is
// cosmetic: the raster engine's fastest lines.
class Pittore {
public:
    Pittore(QImage& immagine, const Proiezione& proiezione);
    ~Pittore();
    Pittore(const Pittore&) = delete;
    Pittore& operator=(const Pittore&) = delete;

    qreal pixel_per_twip() const { return pixel_per_twip_; }
    int spessore() const { return spessore_; }
    QPointF in_pixel(float x, float y) const {
        return {origine_.x() + x * pixel_per_twip_, origine_.y() + y * pixel_per_twip_};
    }
    QLineF in_pixel(float x1, float y1, float x2, float y2) const { return {in_pixel(x1, y1), in_pixel(x2, y2)}; }

    void colore(Colore colore);  // the pen's colour from here on
    // On a picture of 8-bit colour indices (Format_Grayscale8): the pen
    // paints the index, which a grey pen of that level stores exactly.
    void colore_indice(std::uint8_t indice);
    QPainter& qt() { return pittore_; }

    // The outline of a circle as wide as the pen, in the pen's colour; device pixels.
    void cerchio(QPointF centro, qreal raggio);

private:
    QImage& immagine_;
    qreal dpr_;
    qreal pixel_per_twip_;
    QPointF origine_;  // the design's top-left corner, device pixels
    int spessore_;
    QPainter pittore_;
    QPen penna_;
    std::optional<Colore> attuale_;  // setting a pen costs more than drawing a short line
    int indice_attuale_ = -1;        // the same for an index
    QRgb colore_pixel_ = 0;          // the pen's colour as the picture stores it
};

// The pixels of a circle's outline that lie in a picture of the given size,
// each handed to f(x, y): in each column where the circle is shallower than
// 45 degrees the pixel under the circle at the column's centre, above and
// below; in each row where it is steeper, the same left and right. That is an
// unbroken line one pixel wide, and no more pixels are looked at than the
// picture has columns and rows. A circle within a pixel is that pixel.
template <class F>
void per_pixel_cerchio(QPointF centro, qreal raggio, QSize area, F&& f) {
    const double cx = centro.x(), cy = centro.y(), r = raggio;
    if (!(r >= 0) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
    const int larghezza = area.width(), altezza = area.height();
    bool disegnato = false;
    // A coordinate inside the picture, to its pixel; anything else, however far out, is left out.
    const auto pixel = [&](double x, double y) {
        if (x >= 0 && x < larghezza && y >= 0 && y < altezza) {
            f(static_cast<int>(x), static_cast<int>(y));
            disegnato = true;
        }
    };
    // The index of a column or row, kept within -1 and the picture's extent so
    // that no coordinate, however far out, overflows the conversion.
    const auto indice = [](double v, int estensione) {
        return static_cast<int>(std::floor(std::clamp(v, -1.0, static_cast<double>(estensione))));
    };
    // Where the circle turns 45 degrees, and half a pixel beyond, so that the
    // columns and the rows meet there without a gap.
    const double meta = r * std::sqrt(0.5) + 0.5;
    for (int x = indice(cx - meta, larghezza), fine = indice(cx + meta, larghezza); x <= fine; ++x) {
        const double dx = x + 0.5 - cx;
        if (std::fabs(dx) > meta) continue;
        const double dy = std::sqrt(std::max(0.0, r * r - dx * dx));
        pixel(x, cy - dy);
        pixel(x, cy + dy);
    }
    for (int y = indice(cy - meta, altezza), fine = indice(cy + meta, altezza); y <= fine; ++y) {
        const double dy = y + 0.5 - cy;
        if (std::fabs(dy) > meta) continue;
        const double dx = std::sqrt(std::max(0.0, r * r - dy * dy));
        pixel(cx - dx, y);
        pixel(cx + dx, y);
    }
    if (!disegnato && r < 1) pixel(cx, cy);
}

// The pixels of a circle's outline of a width, in a picture of the given
// size: in each row, the runs of pixels whose centres lie between the radii
// r - width / 2 and r + width / 2, each handed to f(x0, x1, y) (x1 left out).
// Up to one pixel wide it is per_pixel_cerchio's line, one pixel per run.
template <class F>
void per_pixel_anello(QPointF centro, qreal raggio, int spessore, QSize area, F&& f) {
    if (spessore <= 1) {
        per_pixel_cerchio(centro, raggio, area, [&f](int x, int y) { f(x, x + 1, y); });
        return;
    }
    const double cx = centro.x(), cy = centro.y();
    if (!(raggio >= 0) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(raggio)) return;
    const double esterno = raggio + spessore / 2.0, interno = std::max(0.0, raggio - spessore / 2.0);
    const int larghezza = area.width(), altezza = area.height();
    // The first pixel whose centre is at or beyond v, within the picture's extent.
    const auto primo = [](double v, int estensione) {
        return static_cast<int>(std::clamp(std::ceil(v - 0.5), 0.0, static_cast<double>(estensione)));
    };
    const auto corsa = [&](double da, double a, int y) {
        const int x0 = primo(da, larghezza), x1 = primo(a, larghezza);
        if (x0 < x1) f(x0, x1, y);
    };
    for (int y = primo(cy - esterno, altezza), fine = primo(cy + esterno, altezza); y < fine; ++y) {
        const double dy = y + 0.5 - cy;
        const double fuori2 = esterno * esterno - dy * dy;
        if (fuori2 < 0) continue;
        const double fuori = std::sqrt(fuori2);
        const double dentro2 = interno * interno - dy * dy;
        if (dentro2 <= 0) {
            corsa(cx - fuori, cx + fuori, y);
            continue;
        }
        const double dentro = std::sqrt(dentro2);
        corsa(cx - fuori, cx - dentro, y);
        corsa(cx + dentro, cx + fuori, y);
    }
}

}  // namespace quorvane
