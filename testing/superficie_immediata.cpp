// SPDX-License-Identifier: MIT
#include "testing/superficie_immediata.h"

#include <QColor>

#include "display/qt/colore_qt.h"
#include "display/qt/pittura.h"

namespace quorvane::prova {

// Paints on one QImage kept between calls. linea and cerchio each build a Pittore on it with the
// stored Proiezione, set the colour and convert to pixels.
SuperficieImmagineImmediata::SuperficieImmagineImmediata(QSize logico, qreal dpr, Proiezione proiezione)
    : immagine_(nuova_immagine(logico, dpr)), proiezione_(proiezione) {}

void SuperficieImmagineImmediata::cancella() { immagine_.fill(colore_qt(sfondo)); }

void SuperficieImmagineImmediata::linea(float x1, float y1, float x2, float y2, Colore colore) {
    if (!finite(x1, y1, x2, y2) || immagine_.isNull()) return;
    Pittore pittore(immagine_, proiezione_);
    pittore.colore(colore);
    pittore.qt().drawLine(pittore.in_pixel(x1, y1, x2, y2));
}

void SuperficieImmagineImmediata::cerchio(float x, float y, float raggio, std::optional<Colore> colore) {
    // Tested before a Pittore is built on the image. A radius of 0 still goes through.
    if (!finite(x, y, raggio) || raggio < 0 || immagine_.isNull()) return;
    Pittore pittore(immagine_, proiezione_);
    pittore.colore(colore.value_or(primo_piano));
    // The radius is a length, so it is only scaled, while the centre goes through in_pixel.
    pittore.cerchio(pittore.in_pixel(x, y), raggio * pittore.pixel_per_twip());
}

}  // namespace quorvane::prova
