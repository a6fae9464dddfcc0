// SPDX-License-Identifier: MIT
#pragma once
// The window's drawing surface: a retained QImage painted with QPainter, a
// byte a pixel, each an index into the few colours the calls use (QPainter
// lays a grey pen of level k down on the same pixels as any other pen, and
// stores k exactly), turned into 32-bit pixels only as they go to the
// window's frame (copia) or into a picture asked for (immagine). At 3840 x
// 2160 it holds 8 MB where a 32-bit picture holds 33 MB.
//
// The rule: every picture equals, pixel for pixel, the one that
// SuperficieImmagineImmediata (testing/) paints by the same pixel rules, one
// call at a time, each with a painter of its own. The tests hold every trick
// below to it; a trick that cannot keep to it does not belong here.
//
// Four tricks make it fast. What each buys, measured with bench/display_bench
// (one cycle: reticle, astronomy, readouts, star; one date step: seven bare
// reticles from the field writes, then a cycle), medians on one pinned core
// of a shared machine, with the trick against the same code without it:
//
// - Deferred drawing. The calls are kept and painted only when the picture is
//   asked for, so a clear drops the calls not yet painted: the seven bare
//   reticles of a step cost next to nothing. A step 0.8 ms at 1024 x 768 and
//   3.0 ms at 3840 x 2160, against 46 ms and 84 ms painted call by call (a
//   cycle alone: 0.53 ms and 2.7 ms, against 6.2 ms and 11 ms).
// - Dirty tiles above 1.6 million device pixels (ZoneSporche). A clear refills
//   only the tiles drawn on since the last one: a cycle at 3840 x 2160 2.7 ms
//   against 4.8 ms filling the whole picture. Below that size a whole fill
//   costs less than marking the tiles, so small pictures are filled whole.
// - Lines batched by sense. The lines of one colour go in four drawLines
//   calls, one for each sense along x and y (why one sense per call keeps the
//   pixels: dipingi_linee). A cycle 0.53 ms at 1024 x 768 against 0.82 ms with
//   a drawLine for each line; 2.7 ms against 2.9 ms at 3840 x 2160.
// - A kept background. When a picture begins with the same calls as the last
//   one painted, as every recompute that moves only the star does, the
//   picture of those calls is kept (fondo_); a later picture that begins with
//   them too restores the tiles drawn on since from it and paints only the
//   calls after them. A cycle at 1024 x 768 that moves the star 0.1 ms,
//   the same cycle again 0.05 ms, against 0.55 ms painting the reticle anew
//   (3840 x 2160: 0.19 ms and 0.09 ms against 2.7 ms). The background is kept
//   as save-under: each tile the later calls draw on is copied just before
//   its first mark, so it costs the star's tiles, not a second picture (33 MB
//   at 3840 x 2160, where the window's peak memory after four steps went
//   from 132 MB to its 99 MB before them).
// - Circle outlines written into the image bits (Pittore::cerchio). A cycle
//   at 3840 x 2160 2.7 ms against 3.0 ms with QPainter::drawEllipse, which
//   strokes a path of curves and lights other pixels besides; at 1024 x 768
//   the two are within the noise, and the rule above keeps it anyway.

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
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
// and paints the ones not yet painted only when its pixels are asked for. A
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

    // The picture with every call made so far, in 32-bit pixels.
    QImage immagine();
    // The same picture's device pixels in the area given, as 32-bit pixels
    // (Format_RGB32) into the memory given, where the area's top-left pixel
    // lands, per_riga bytes a row: what a window's frame takes, with no
    // picture made for it.
    void copia(const QRect& area, uchar* destinazione, qsizetype per_riga);
    // The picture's size in device pixels and its pixel ratio.
    QSize dimensione_dispositivo() const { return immagine_.size(); }
    qreal rapporto_pixel() const { return immagine_.devicePixelRatio(); }

    // The calls made so far painted, the part of the picture that may differ
    // from what it was when this was last asked (or all of it, after a new
    // size, pixel ratio or palette, or a clear that refilled the picture),
    // in device-independent pixels, whole ones covering every device pixel;
    // from then on, nothing. A window repaints only this of its picture:
    // a step that moves only the star goes to the screen as the star's box.
    QRect prendi_cambiata();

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
    // One call, twips, kept as given; what cannot be painted is left out
    // when painting.
    struct Voce {
        float x, y;            // a line's first point, or a circle's centre
        float x_fine, y_fine;  // a line's last point, which the line leaves out
        float raggio;          // a circle's radius
        Colore colore;         // of the design; a circle given none has the foreground
        bool cerchio;          // a circle, else a line
        // The same call, coordinates bit for bit: one paints what the other does.
        bool stessa(const Voce& v) const;
    };

    void dipingi_in_sospeso();
    void applica_cancellazione();
    void dipingi_fino(std::size_t fine);
    std::size_t dipingi_linee(Pittore& pittore, std::size_t da, std::size_t fine);
    void segna(double x0, double y0, double x1, double y1);
    void segna_lotto(const std::vector<QLineF>& lotto);
    void lascia_fondo();
    void cambia(double x0, double y0, double x1, double y1);  // device pixels
    void crea_immagine(qreal dpr);
    int indice(Colore colore);  // the colour's index, given one if new; -1 when they are all taken
    void passa_a_32_bit();
    void converti_riga(const uchar* da, QRgb* a, int n) const;
    void penna(Pittore& pittore, Colore colore);  // a design colour, in the palette shown

    QSize logico_;
    Tavolozza tavolozza_ = Tavolozza::progetto;
    Proiezione proiezione_;
    // The picture, as 8-bit indices into colori_ (a grey level each, which
    // QPainter paints exactly), a quarter of a 32-bit picture's memory, in
    // memoria_; past 256 colours, 32-bit pixels (a_32_bit_).
    QImage immagine_;
    struct Libera {
        void operator()(uchar* memoria) const { std::free(memoria); }
    };
    std::unique_ptr<uchar[], Libera> memoria_;  // from calloc
    std::size_t capienza_ = 0;                  // memoria_'s bytes
    std::array<QRgb, 256> colori_{};
    int n_colori_ = 0;
    bool a_32_bit_ = false;
    ZoneSporche zone_sporche_;
    bool per_zone_ = false;                     // clears refill only the tiles drawn on, for large pictures
    std::vector<Voce> voci_;                    // since the last clear
    std::size_t dipinte_ = 0;                   // how many of voci_ are on immagine_
    bool da_cancellare_ = false;                // a clear not yet applied to immagine_
    std::array<std::vector<QLineF>, 4> lotti_;  // device pixels, by sense along x and y: one drawLines call each
    bool cambiata_tutta_ = true;                // since prendi_cambiata
    QRectF cambiata_;                           // device pixels, when not all of it

    // A background kept: the picture of the first voci_fondo_.size() calls
    // after a clear, as the tiles drawn on since immagine_ last equalled it,
    // each saved from it just before it was first drawn on (sopra_).
    bool fondo_ = false;
    std::vector<Voce> voci_fondo_;
    ZoneSporche sopra_;
    std::vector<Voce> ultime_;  // the calls of the last picture painted whole
};

}  // namespace quorvane
