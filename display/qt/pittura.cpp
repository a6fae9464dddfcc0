#include "display/qt/pittura.h"

namespace quorvane {

namespace {

constexpr double twips_per_pixel = 15;

}  // namespace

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

void Pittore::colore(Colore colore) {
    if (attuale_ == colore) return;
    attuale_ = colore;
    penna_.setColor(QColor(colore.r, colore.g, colore.b));
    pittore_.setPen(penna_);
}

}  // namespace quorvane
