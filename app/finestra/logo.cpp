// SPDX-License-Identifier: MIT
#include "app/finestra/logo.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/finestra/caratteri.h"

namespace quorvane {

QImage disegna_logo(Tavolozza tavolozza, double pixel_per_punto) {
    const QColor fondo = colore_qt(in_tavolozza(nero, tavolozza));
    const QColor grigio = colore_qt(in_tavolozza(grigio_logo, tavolozza));
    const double k = pixel_per_punto > 0 && pixel_per_punto <= 64 ? pixel_per_punto : 1;
    QImage logo(std::max(1, static_cast<int>(std::lround(40 * k))), std::max(1, static_cast<int>(std::lround(36 * k))),
                QImage::Format_RGB32);
    logo.fill(fondo);
    QPainter p(&logo);
    // Enlarged, the strokes keep their design proportion and are drawn smooth;
    // at the design size they stay the plain pixel lines.
    if (k != 1) {
        p.scale(k, k);
        p.setRenderHint(QPainter::Antialiasing, true);
    } else {
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setPen(QPen(grigio, 1));
    p.setBrush(Qt::NoBrush);

    const QPoint centro(20, 18);
    p.drawEllipse(centro, 16, 16);
    p.drawEllipse(centro, 13, 13);
    p.drawLine(centro.x() - 3, centro.y(), centro.x() + 3, centro.y());
    p.drawLine(centro.x(), centro.y() - 3, centro.x(), centro.y() + 3);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(centro);
        p.rotate(90.0 * i);
        p.drawLine(0, -16, 0, -13);
        p.restore();
    }

    // Polaris on the ring, up and to the left: a filled dot with four rays.
    const QPoint stella(11, 7);
    p.setBrush(grigio);
    p.drawEllipse(stella, 1, 1);
    p.drawLine(stella.x() - 3, stella.y(), stella.x() + 3, stella.y());
    p.drawLine(stella.x(), stella.y() - 3, stella.x(), stella.y() + 3);
    return logo;
}

}  // namespace quorvane
