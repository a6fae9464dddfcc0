#pragma once
// The window's drawing surface rasterized with QPainter into a retained QImage.

#include <QImage>
#include <QLineF>
#include <QSize>
#include <cstddef>
#include <vector>

#include "display/superficie.h"
#include "display/superficie_registrata.h"

namespace quorvane {

// A picture of a size in device-independent pixels (15 twips to a pixel) at a
// device pixel ratio: on a high-density screen the QImage has dpr times as
// many pixels each way and carries the ratio, so that it paints at its
// logical size.
//
// Drawing is deferred by default: the surface keeps the calls made since its
// last clear and rasterizes the ones not yet drawn only when immagine() is
// asked for, so a clear that comes before the picture is needed costs nothing
// and the calls it removes are never drawn. The picture is the same, pixel for
// pixel, as drawing each call at once in order, which the immediate mode does
// (a QPainter per call, for comparison).
//
// Pixels: no antialiasing, a cosmetic pen one device pixel wide, flat caps so
// that a line leaves out its last point, circle outlines without fill.
// Calls with coordinates that are not finite, and circles with a negative
// radius, are left out.
class SuperficieImmagine : public Superficie {
public:
    enum class Disegno { differito, immediato };

    explicit SuperficieImmagine(QSize logico = {}, qreal dpr = 1, Disegno disegno = Disegno::differito);

    void cancella() override;
    void linea(float x1, float y1, float x2, float y2, Colore colore) override;
    void cerchio(float x, float y, float raggio, std::optional<Colore> colore) override;

    // The picture with every call made so far.
    const QImage& immagine();

    // A new size and pixel ratio. The picture is drawn afresh at the new
    // size from the calls made since the last clear.
    void ridimensiona(QSize logico, qreal dpr);
    QSize dimensione() const { return logico_; }

private:
    void aggiungi(const Chiamata& chiamata);
    void disegna_in_sospeso();

    QSize logico_;
    Disegno disegno_;
    QImage immagine_;
    std::vector<Chiamata> chiamate_;  // since the last clear
    std::size_t disegnate_ = 0;       // how many of chiamate_ are on immagine_
    bool da_cancellare_ = false;      // a clear not yet applied to immagine_
    std::vector<QLineF> lotto_;       // consecutive lines of one colour, drawn in one go
};

}  // namespace quorvane
