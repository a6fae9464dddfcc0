#include "display/qt/superficie_immagine.h"

#include <algorithm>

#include "display/qt/pittura.h"

namespace quorvane {

namespace {

int segno(qreal v) { return (v > 0) - (v < 0); }

// Lines are marked on the dirty tiles in boxes up to this many device pixels a
// side: a clear then refills little more than what was drawn, and there are
// far fewer boxes to mark than lines.
constexpr double lato_riquadro = 3 * ZoneSporche::lato;

}  // namespace

SuperficieImmagine::SuperficieImmagine(QSize logico, qreal dpr) { ridimensiona(logico, dpr); }

void SuperficieImmagine::ridimensiona(QSize logico, qreal dpr) {
    logico_ = logico.expandedTo(QSize(0, 0));
    immagine_ = nuova_immagine(logico_, dpr);
    zone_sporche_.ridimensiona(immagine_.width(), immagine_.height());
    dipinte_ = 0;
    da_cancellare_ = false;
}

void SuperficieImmagine::cancella() {
    voci_.clear();
    dipinte_ = 0;
    da_cancellare_ = true;
}

void SuperficieImmagine::linea(float x1, float y1, float x2, float y2, Colore colore) {
    voci_.push_back({x1, y1, x2, y2, colore, false});
}

void SuperficieImmagine::cerchio(float x, float y, float raggio, std::optional<Colore> colore) {
    voci_.push_back({x, y, raggio, 0, colore.value_or(primo_piano), true});
}

const QImage& SuperficieImmagine::immagine() {
    dipingi_in_sospeso();
    return immagine_;
}

void SuperficieImmagine::dipingi_in_sospeso() {
    if (da_cancellare_) {
        zone_sporche_.pulisci(immagine_, qRgb(sfondo.r, sfondo.g, sfondo.b));
        da_cancellare_ = false;
    }
    if (dipinte_ == voci_.size() || immagine_.isNull()) {
        dipinte_ = voci_.size();
        return;
    }
    Pittore pittore(immagine_);
    const qreal k = pittore.pixel_per_twip();
    while (dipinte_ < voci_.size()) {
        const Voce& v = voci_[dipinte_];
        if (!v.cerchio) {
            dipinte_ = dipingi_linee(pittore, dipinte_);
            continue;
        }
        if (finite(v.a, v.b, v.c) && v.c >= 0) {
            const QPointF centro(v.a * k, v.b * k);
            pittore.colore(v.colore);
            zone_sporche_.segna_cerchio(centro, v.c * k);
            pittore.cerchio(centro, v.c * k);
        }
        ++dipinte_;
    }
}

// Paints, in one QPainter::drawLines call, the lines from voci_[da] on that
// share its colour and keep to one sense along x and one along y; returns
// where they end. The one call hands its lines to one stroker, which
// remembers the direction of the last line it drew and, as at a turn of a
// path, gives the next line a cap if it runs back the opposite way: on a line
// shorter than a pixel that can light one pixel more than the line draws
// alone. Keeping to one sense, each call paints exactly as its lines would
// one at a time.
std::size_t SuperficieImmagine::dipingi_linee(Pittore& pittore, std::size_t da) {
    const Colore colore = voci_[da].colore;
    int verso_x = 0, verso_y = 0;
    lotto_.clear();
    std::size_t i = da;
    for (; i < voci_.size(); ++i) {
        const Voce& v = voci_[i];
        if (v.cerchio || !(v.colore == colore)) break;
        if (!finite(v.a, v.b, v.c, v.d)) continue;
        // The sign of a difference of floats is exact: distinct floats never subtract to 0.
        const int sx = segno(v.c - v.a), sy = segno(v.d - v.b);
        if (sx * verso_x < 0 || sy * verso_y < 0) break;
        if (sx != 0) verso_x = sx;
        if (sy != 0) verso_y = sy;
        lotto_.push_back(pittore.in_pixel(v.a, v.b, v.c, v.d));
    }
    if (!lotto_.empty()) {
        pittore.colore(colore);
        segna_lotto();
        pittore.qt().drawLines(lotto_.data(), static_cast<int>(lotto_.size()));
    }
    return i;
}

namespace {

struct Riquadro {
    double x0, y0, x1, y1;
    explicit Riquadro(const QLineF& l)
        : x0(std::min(l.x1(), l.x2())), y0(std::min(l.y1(), l.y2())), x1(std::max(l.x1(), l.x2())),
          y1(std::max(l.y1(), l.y2())) {}
    void includi(const Riquadro& r) {
        x0 = std::min(x0, r.x0);
        y0 = std::min(y0, r.y0);
        x1 = std::max(x1, r.x1);
        y1 = std::max(y1, r.y1);
    }
    bool piccolo() const { return x1 - x0 <= lato_riquadro && y1 - y0 <= lato_riquadro; }
};

}  // namespace

// The tiles under lotto_: one box for all its lines when that is small, as for
// a pointer or the star; otherwise boxes of consecutive lines, each small.
void SuperficieImmagine::segna_lotto() {
    auto segna = [this](const Riquadro& r) { zone_sporche_.segna_riquadro(r.x0, r.y0, r.x1, r.y1); };
    Riquadro tutto(lotto_.front());
    for (const QLineF& l : lotto_) tutto.includi(Riquadro(l));
    if (tutto.piccolo()) {
        segna(tutto);
        return;
    }
    Riquadro riquadro(lotto_.front());
    for (const QLineF& l : lotto_) {
        Riquadro unito = riquadro;
        unito.includi(Riquadro(l));
        if (unito.piccolo()) {
            riquadro = unito;
        } else {
            segna(riquadro);
            riquadro = Riquadro(l);
        }
    }
    segna(riquadro);
}

}  // namespace quorvane
