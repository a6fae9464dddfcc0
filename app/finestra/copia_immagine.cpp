// SPDX-License-Identifier: MIT
#include "app/finestra/copia_immagine.h"

#include <QPaintEngine>
#include <QRegion>
#include <QTransform>
#include <cmath>
#include <cstring>

namespace quorvane {

namespace {

// The painter's target picture when a picture of that format and pixel ratio
// can be copied into it as it stands, with where the picture's top-left
// corner falls on it; else null.
QImage* bersaglio(QPainter& pittore, QImage::Format formato, qreal dpr, QPoint& scarto) {
    QPaintEngine* motore = pittore.paintEngine();
    if (!motore || motore->type() != QPaintEngine::Raster || !motore->paintDevice()) return nullptr;
    if (motore->paintDevice()->devType() != QInternal::Image) return nullptr;
    auto* dispositivo = static_cast<QImage*>(motore->paintDevice());
    // An opaque RGB32 pixel is stored as the same four bytes in a
    // premultiplied ARGB32 picture, the format of an X11 window's frame.
    const bool stesso_formato =
        dispositivo->format() == formato ||
        (formato == QImage::Format_RGB32 && dispositivo->format() == QImage::Format_ARGB32_Premultiplied);
    // Shared, its bits would be detached from the ones the painter writes to.
    if (!stesso_formato || !dispositivo->isDetached()) return nullptr;
    if (pittore.hasClipping() || pittore.opacity() != 1 ||
        pittore.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    // The picture's device pixels land one to one on the target's: a scale by
    // the picture's own ratio and a translation by whole pixels.
    const QTransform t = pittore.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != dpr || t.m22() != dpr) return nullptr;
    if (t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) return nullptr;
    scarto = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    return dispositivo;
}

}  // namespace

bool disegna_immagine(QPainter& pittore, const QImage& immagine) {
    QPoint scarto;
    QImage* dispositivo = bersaglio(pittore, immagine.format(), immagine.devicePixelRatio(), scarto);
    if (!dispositivo) {
        pittore.drawImage(QPoint(0, 0), immagine);
        return false;
    }
    // What the painter may touch: its system clip (the region being
    // repainted), or all of its target when it has none.
    const QRect area = QRect(scarto, immagine.size()) & dispositivo->rect();
    const QRegion clip = pittore.paintEngine()->systemClip();
    const QRegion dentro = clip.isEmpty() ? QRegion(area) : clip & area;
    // Detached already: bits() copies nothing and is the memory the painter writes.
    uchar* destinazione = dispositivo->bits();
    const qsizetype riga_destinazione = dispositivo->bytesPerLine();
    const int byte_pixel = immagine.depth() / 8;
    for (const QRect& r : dentro) {
        const std::size_t lunghezza = static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(byte_pixel);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            std::memcpy(destinazione + y * riga_destinazione + r.left() * byte_pixel,
                        immagine.constScanLine(y - scarto.y()) + (r.left() - scarto.x()) * byte_pixel, lunghezza);
        }
    }
    return true;
}

bool disegna_superficie(QPainter& pittore, SuperficieImmagine& superficie) {
    QPoint scarto;
    QImage* dispositivo = bersaglio(pittore, QImage::Format_RGB32, superficie.rapporto_pixel(), scarto);
    if (!dispositivo) {
        pittore.drawImage(QPoint(0, 0), superficie.immagine());
        return false;
    }
    const QRect area = QRect(scarto, superficie.dimensione_dispositivo()) & dispositivo->rect();
    const QRegion clip = pittore.paintEngine()->systemClip();
    const QRegion dentro = clip.isEmpty() ? QRegion(area) : clip & area;
    uchar* destinazione = dispositivo->bits();
    const qsizetype riga_destinazione = dispositivo->bytesPerLine();
    for (const QRect& r : dentro)
        superficie.copia(r.translated(-scarto), destinazione + r.top() * riga_destinazione + r.left() * 4,
                         riga_destinazione);
    return true;
}

}  // namespace quorvane
