#include "display/qt/pittura.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr double twips_per_pixel = 15;

// A pixel index for a coordinate, kept within -1 and the picture's extent so
// that no coordinate, however far out, overflows the conversion.
int indice(double coordinata, int estensione) {
    return static_cast<int>(std::floor(std::clamp(coordinata, -1.0, static_cast<double>(estensione))));
}

}  // namespace

void punti_cerchio(QPointF centro, qreal raggio, QSize area, std::vector<QPoint>& punti) {
    punti.clear();
    const double cx = centro.x(), cy = centro.y(), r = raggio;
    if (!(r >= 0) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
    // Where the circle turns 45 degrees, and half a pixel beyond, so that the
    // columns and the rows meet there without a gap.
    const double meta = r * std::sqrt(0.5) + 0.5;
    const auto aggiungi = [&](int x, int y) {
        if (x >= 0 && x < area.width() && y >= 0 && y < area.height()) punti.emplace_back(x, y);
    };
    for (int x = indice(cx - meta, area.width()), fine = indice(cx + meta, area.width()); x <= fine; ++x) {
        const double dx = x + 0.5 - cx;
        if (std::fabs(dx) > meta) continue;
        const double dy = std::sqrt(std::max(0.0, r * r - dx * dx));
        aggiungi(x, indice(cy - dy, area.height()));
        aggiungi(x, indice(cy + dy, area.height()));
    }
    for (int y = indice(cy - meta, area.height()), fine = indice(cy + meta, area.height()); y <= fine; ++y) {
        const double dy = y + 0.5 - cy;
        if (std::fabs(dy) > meta) continue;
        const double dx = std::sqrt(std::max(0.0, r * r - dy * dy));
        aggiungi(indice(cx - dx, area.width()), y);
        aggiungi(indice(cx + dx, area.width()), y);
    }
    if (punti.empty() && r < 1) aggiungi(indice(cx, area.width()), indice(cy, area.height()));  // a circle within a pixel
}

QImage nuova_immagine(QSize logico, qreal dpr) {
    if (!(dpr > 0 && dpr <= 16)) dpr = 1;
    logico = logico.expandedTo(QSize(0, 0));
    QImage immagine(qRound(logico.width() * dpr), qRound(logico.height() * dpr), QImage::Format_RGB32);
    immagine.setDevicePixelRatio(dpr);
    immagine.fill(QColor(sfondo.r, sfondo.g, sfondo.b));
    return immagine;
}

Pittore::Pittore(QImage& immagine)
    : immagine_(immagine),
      dpr_(immagine.devicePixelRatio()),
      pixel_per_twip_(dpr_ / twips_per_pixel),
      penna_(Qt::SolidLine) {
    immagine_.setDevicePixelRatio(1);
    pittore_.begin(&immagine_);
    pittore_.setRenderHint(QPainter::Antialiasing, false);
    pittore_.setClipRect(immagine_.rect());
    pittore_.setBrush(Qt::NoBrush);
    penna_.setWidth(1);
    penna_.setCosmetic(true);
    penna_.setCapStyle(Qt::FlatCap);
}

Pittore::~Pittore() {
    pittore_.end();
    immagine_.setDevicePixelRatio(dpr_);
}

// QPainter strokes a circle as a path of curves, and draws points one span
// at a time: either costs as much as a hundred short lines. The raster painter
// draws straight into the picture's own pixels (it detached them from any copy
// when it began), so the outline's pixels are set there directly, in order
// with what the painter draws before and after.
void Pittore::cerchio(QPointF centro, qreal raggio) {
    punti_cerchio(centro, raggio, immagine_.size(), punti_);
    if (punti_.empty()) return;
    uchar* pixel = immagine_.bits();
    const qsizetype per_riga = immagine_.bytesPerLine();
    for (const QPoint& p : punti_)
        reinterpret_cast<QRgb*>(pixel + p.y() * per_riga)[p.x()] = colore_pixel_;
}

void Pittore::colore(Colore colore) {
    if (attuale_ == colore) return;
    attuale_ = colore;
    penna_.setColor(QColor(colore.r, colore.g, colore.b));
    colore_pixel_ = qRgb(colore.r, colore.g, colore.b);
    pittore_.setPen(penna_);
}

}  // namespace quorvane
