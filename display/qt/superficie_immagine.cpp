#include "display/qt/superficie_immagine.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <initializer_list>

namespace quorvane {

namespace {

constexpr double twips_per_pixel = 15;

double pixel(float twips) { return twips / twips_per_pixel; }

QColor colore_qt(Colore c) { return QColor(c.r, c.g, c.b); }

// QPainter::drawLines hands its lines to one stroker, which remembers the
// direction of the last line it drew and, as at a turn of a path, gives the
// next line a cap if it runs back the opposite way: on a line shorter than a
// pixel that can light one pixel more than the line draws alone. So a batch
// keeps to one sense along x and one along y, and each batch draws exactly as
// its lines would one at a time.
class Verso {
public:
    // False when the line runs against the batch; otherwise the line joins it.
    bool prosegue(const QLineF& segmento) {
        const int sx = segno(segmento.dx()), sy = segno(segmento.dy());
        if (sx * x_ < 0 || sy * y_ < 0) return false;
        if (sx != 0) x_ = sx;
        if (sy != 0) y_ = sy;
        return true;
    }

private:
    static int segno(qreal v) { return (v > 0) - (v < 0); }
    int x_ = 0, y_ = 0;
};

bool finiti(std::initializer_list<float> valori) {
    for (float v : valori)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

SuperficieImmagine::SuperficieImmagine(QSize logico, qreal dpr, Disegno disegno) : disegno_(disegno) {
    ridimensiona(logico, dpr);
}

void SuperficieImmagine::ridimensiona(QSize logico, qreal dpr) {
    if (!std::isfinite(dpr) || dpr <= 0) dpr = 1;
    logico_ = logico.expandedTo(QSize(0, 0));
    immagine_ = QImage(qRound(logico_.width() * dpr), qRound(logico_.height() * dpr), QImage::Format_RGB32);
    immagine_.setDevicePixelRatio(dpr);
    immagine_.fill(colore_qt(sfondo));
    da_cancellare_ = false;
    disegnate_ = 0;
    if (disegno_ == Disegno::immediato) disegna_in_sospeso();
}

void SuperficieImmagine::cancella() {
    chiamate_.clear();
    disegnate_ = 0;
    da_cancellare_ = true;
    if (disegno_ == Disegno::immediato) disegna_in_sospeso();
}

void SuperficieImmagine::linea(float x1, float y1, float x2, float y2, Colore colore) {
    if (!finiti({x1, y1, x2, y2})) return;
    aggiungi({Chiamata::Tipo::linea, x1, y1, x2, y2, 0, colore});
}

void SuperficieImmagine::cerchio(float x, float y, float raggio, std::optional<Colore> colore) {
    if (!finiti({x, y, raggio}) || raggio < 0) return;
    aggiungi({Chiamata::Tipo::cerchio, x, y, 0, 0, raggio, colore});
}

void SuperficieImmagine::aggiungi(const Chiamata& chiamata) {
    chiamate_.push_back(chiamata);
    if (disegno_ == Disegno::immediato) disegna_in_sospeso();
}

const QImage& SuperficieImmagine::immagine() {
    disegna_in_sospeso();
    return immagine_;
}

void SuperficieImmagine::disegna_in_sospeso() {
    if (da_cancellare_) {
        immagine_.fill(colore_qt(sfondo));
        da_cancellare_ = false;
    }
    if (disegnate_ == chiamate_.size() || immagine_.isNull()) {
        disegnate_ = chiamate_.size();
        return;
    }

    QPainter pittore(&immagine_);
    pittore.setRenderHint(QPainter::Antialiasing, false);
    // A clip rectangle the size of the picture changes no pixel, yet the
    // raster engine draws lines about three times as fast with one.
    pittore.setClipRect(QRectF(QPointF(0, 0), immagine_.deviceIndependentSize()));
    pittore.setBrush(Qt::NoBrush);
    QPen penna(Qt::SolidLine);
    penna.setWidth(1);
    penna.setCosmetic(true);
    penna.setCapStyle(Qt::FlatCap);

    std::size_t i = disegnate_;
    while (i < chiamate_.size()) {
        const Chiamata& c = chiamate_[i];
        penna.setColor(colore_qt(c.colore.value_or(primo_piano)));
        pittore.setPen(penna);
        if (c.tipo == Chiamata::Tipo::cerchio) {
            const double r = pixel(c.raggio);
            pittore.drawEllipse(QPointF(pixel(c.x1), pixel(c.y1)), r, r);
            ++i;
            continue;
        }
        lotto_.clear();
        Verso verso;
        for (; i < chiamate_.size() && chiamate_[i].tipo == Chiamata::Tipo::linea && chiamate_[i].colore == c.colore;
             ++i) {
            const Chiamata& l = chiamate_[i];
            const QLineF segmento(pixel(l.x1), pixel(l.y1), pixel(l.x2), pixel(l.y2));
            if (!verso.prosegue(segmento)) break;
            lotto_.push_back(segmento);
        }
        pittore.drawLines(lotto_.data(), static_cast<int>(lotto_.size()));
    }
    disegnate_ = chiamate_.size();
}

}  // namespace quorvane
