#pragma once
// The window's drawing surface: a retained QImage painted with QPainter.

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QSize>
#include <array>
#include <cstddef>
#include <vector>

#include "display/notte.h"
#include "display/qt/pittura.h"
#include "display/qt/zone_sporche.h"
#include "display/superficie.h"

namespace quorvane {

// A picture of a size in device-independent pixels at a device pixel ratio,
// on which the design's twips land as a projection says (by default 15 twips
// to a pixel from the top-left corner): on a high-density screen the QImage
// has dpr times as many pixels each way and carries the ratio, so that it
// paints at its logical size, and every line is drawn at that resolution.
//
// Drawing is deferred: the surface keeps the calls made since its last clear
// and paints the ones not yet painted only when immagine() is asked for. A
// clear that comes before the picture is needed costs next to nothing, and
// the calls it removes are never painted; when it is applied, it refills only
// the parts of the picture drawn on since the last one. The picture is the
// same, pixel for pixel, as SuperficieImmagineImmediata's, which paints each
// call at once.
//
// Pixels: no antialiasing, a pen as wide as a design pixel comes out (one
// device pixel at the design size), flat caps so that a line leaves out its
// last point, circle outlines without fill. Calls
// with coordinates that are not finite, and circles with a negative radius,
// are left out. What is kept grows until the next clear, which every redraw
// of the window begins with.
class SuperficieImmagine : public Superficie {
public:
    explicit SuperficieImmagine(QSize logico = {}, qreal dpr = 1, Proiezione proiezione = {});

    void cancella() override;
    void linea(float x1, float y1, float x2, float y2, Colore colore) override;
    void cerchio(float x, float y, float raggio, std::optional<Colore> colore) override;

    // The picture with every call made so far.
    const QImage& immagine();

    // A new size, pixel ratio and projection. The picture is painted afresh
    // from the calls made since the last clear.
    void ridimensiona(QSize logico, qreal dpr, Proiezione proiezione = {});
    QSize dimensione() const { return logico_; }
    const Proiezione& proiezione() const { return proiezione_; }

    // The colours the calls are painted in. A change repaints the calls made
    // since the last clear in the new colours: the picture changes its
    // colours, and nothing is drawn anew.
    void imposta_tavolozza(Tavolozza tavolozza);
    Tavolozza tavolozza() const { return tavolozza_; }

private:
    // One call, twips: a line from (a, b) to (c, d), or a circle centred on
    // (a, b) with radius c, in its colour of the design (the foreground, if
    // it had none).
    // Kept as given; what cannot be painted is left out when painting.
    struct Voce {
        float a, b, c, d;
        Colore colore;
        bool cerchio;
    };

    void dipingi_in_sospeso();
    std::size_t dipingi_linee(Pittore& pittore, std::size_t da);
    void segna_lotto(const std::vector<QLineF>& lotto);

    QSize logico_;
    Tavolozza tavolozza_ = Tavolozza::progetto;
    Proiezione proiezione_;
    QImage immagine_;
    ZoneSporche zone_sporche_;
    bool per_zone_ = false;       // clears refill only the tiles drawn on, for large pictures
    std::vector<Voce> voci_;      // since the last clear
    std::size_t dipinte_ = 0;     // how many of voci_ are on immagine_
    bool da_cancellare_ = false;  // a clear not yet applied to immagine_
    std::array<std::vector<QLineF>, 4> lotti_;  // device pixels, by sense along x and y: one drawLines call each
};

}  // namespace quorvane
