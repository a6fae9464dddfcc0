// SPDX-License-Identifier: MIT
#include "display/qt/pittura.h"

#include <algorithm>
#include <cmath>

#include "display/qt/colore_qt.h"
#include "display/twips.h"

namespace quorvane {

int spessore_pixel(const Proiezione& proiezione, qreal dpr) {
    const qreal pixel = proiezione.scala * dpr;
    if (!(pixel >= 1.5)) return 1;
    return static_cast<int>(std::lround(std::min(pixel, qreal{64})));
}

QImage nuova_immagine(QSize logico, qreal dpr) {
    if (!(dpr > 0 && dpr <= 16)) dpr = 1;
    logico = logico.expandedTo(QSize(0, 0));
    QImage immagine(qRound(logico.width() * dpr), qRound(logico.height() * dpr), QImage::Format_RGB32);
    immagine.setDevicePixelRatio(dpr);
    immagine.fill(colore_qt(sfondo));
    return immagine;
}

Pittore::Pittore(QImage& immagine, const Proiezione& proiezione)
    : immagine_(immagine),
      dpr_(immagine.devicePixelRatio()),
      pixel_per_twip_(proiezione.scala * dpr_ / twips_per_pixel),
      origine_(proiezione.margine * dpr_),
      spessore_(spessore_pixel(proiezione, dpr_)),
      penna_(Qt::SolidLine) {
    immagine_.setDevicePixelRatio(1);
    pittore_.begin(&immagine_);
    pittore_.setRenderHint(QPainter::Antialiasing, false);
    pittore_.setClipRect(immagine_.rect());
    pittore_.setBrush(Qt::NoBrush);
    // Wider than a pixel, the pen is measured in the painter's own device
    // pixels: its transform is the identity.
    penna_.setWidth(spessore_);
    penna_.setCosmetic(spessore_ == 1);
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
    uchar* pixel = immagine_.bits();
    const qsizetype per_riga = immagine_.bytesPerLine();
    if (immagine_.depth() == 8) {
        const auto indice = static_cast<uchar>(colore_pixel_);
        per_pixel_anello(centro, raggio, spessore_, immagine_.size(), [&](int x0, int x1, int y) {
            uchar* riga = pixel + y * per_riga;
            std::fill(riga + x0, riga + x1, indice);
        });
        return;
    }
    per_pixel_anello(centro, raggio, spessore_, immagine_.size(), [&](int x0, int x1, int y) {
        QRgb* riga = reinterpret_cast<QRgb*>(pixel + y * per_riga);
        std::fill(riga + x0, riga + x1, colore_pixel_);
    });
}

void Pittore::colore(Colore colore) {
    if (attuale_ == colore) return;
    attuale_ = colore;
    indice_attuale_ = -1;
    penna_.setColor(colore_qt(colore));
    colore_pixel_ = rgb_qt(colore);
    pittore_.setPen(penna_);
}

void Pittore::colore_indice(std::uint8_t indice) {
    if (indice_attuale_ == indice) return;
    indice_attuale_ = indice;
    attuale_.reset();
    penna_.setColor(QColor(indice, indice, indice));
    colore_pixel_ = indice;
    pittore_.setPen(penna_);
}

}  // namespace quorvane
