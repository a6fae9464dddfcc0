// SPDX-License-Identifier: MIT
#pragma once
// The plain way to draw the window's picture: each call painted at once.

#include <QImage>
#include <QSize>

#include "display/qt/pittura.h"
#include "display/superficie.h"

namespace quorvane::prova {

// Every call is painted as it comes, with a painter of its own, and a clear
// fills the whole picture. Slow, and simple enough to trust: it is what the
// deferred SuperficieImmagine is checked and timed against. Same pixel rules
// and left-out calls as SuperficieImmagine.
class SuperficieImmagineImmediata : public Superficie {
public:
    explicit SuperficieImmagineImmediata(QSize logico = {}, qreal dpr = 1, Proiezione proiezione = {});

    void cancella() override;
    void linea(float x1, float y1, float x2, float y2, Colore colore) override;
    void cerchio(float x, float y, float raggio, std::optional<Colore> colore) override;

    const QImage& immagine() const { return immagine_; }

private:
    QImage immagine_;
    Proiezione proiezione_;
};

}  // namespace quorvane::prova
