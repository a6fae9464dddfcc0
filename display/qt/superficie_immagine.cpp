// SPDX-License-Identifier: MIT
#include "display/qt/superficie_immagine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "display/qt/colore_qt.h"

namespace quorvane {

namespace {

// Below this many device pixels a whole picture fills faster than its drawn
// tiles can be told apart: marking them costs more than it saves.
constexpr qsizetype pixel_per_zone = 1600 * 1000;

// Lines are marked on the dirty tiles in boxes up to this many device pixels a
// side: a clear then refills little more than what was drawn, and there are
// far fewer boxes to mark than lines.
constexpr double lato_riquadro = 3 * ZoneSporche::lato;

// A background is kept only for a run of calls that repeats and makes up
// most of the picture: the reticle under a moving star, not a few lines.
constexpr std::size_t voci_fondo_minime = 64;

bool stesso_float(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

bool SuperficieImmagine::Voce::stessa(const Voce& v) const {
    return stesso_float(x, v.x) && stesso_float(y, v.y) && stesso_float(x_fine, v.x_fine) &&
           stesso_float(y_fine, v.y_fine) && stesso_float(raggio, v.raggio) && colore == v.colore &&
           cerchio == v.cerchio;
}

SuperficieImmagine::SuperficieImmagine(QSize logico, qreal dpr, Proiezione proiezione) {
    ridimensiona(logico, dpr, proiezione);
}

void SuperficieImmagine::ridimensiona(QSize logico, qreal dpr, Proiezione proiezione) {
    logico_ = logico.expandedTo(QSize(0, 0));
    proiezione_ = proiezione;
    crea_immagine(dpr);
    const int spessore = spessore_pixel(proiezione_, immagine_.devicePixelRatio());
    zone_sporche_.ridimensiona(immagine_.width(), immagine_.height(), spessore);
    sopra_.ridimensiona(immagine_.width(), immagine_.height(), spessore);
    per_zone_ = immagine_.width() * static_cast<qsizetype>(immagine_.height()) > pixel_per_zone;
    dipinte_ = 0;
    da_cancellare_ = false;
    lascia_fondo();
    ultime_.clear();
    cambiata_tutta_ = true;
}

// The picture of colour indices, all background (index 0), in the memory kept
// from the largest one so far: a window that grows back to a size it had
// writes no fresh pages. New memory comes zeroed from calloc, which takes a
// large picture's pages from the system, zero already, without writing
// them: the pages that no call paints are then never written, where a fill
// would write every one. As nuova_immagine sizes its picture.
void SuperficieImmagine::crea_immagine(qreal dpr) {
    if (!(dpr > 0 && dpr <= 16)) dpr = 1;
    const int larghezza = qRound(logico_.width() * dpr), altezza = qRound(logico_.height() * dpr);
    const qsizetype per_riga = (larghezza + 3) & ~3;
    const auto byte = static_cast<std::size_t>(per_riga) * static_cast<std::size_t>(altezza);
    immagine_ = QImage();
    bool azzerata = false;
    if (byte > capienza_) {
        memoria_.reset();
        memoria_.reset(static_cast<uchar*>(std::calloc(byte, 1)));
        if (!memoria_) throw std::bad_alloc();
        capienza_ = byte;
        azzerata = true;
    }
    a_32_bit_ = false;
    colori_[0] = rgb_qt(in_tavolozza(sfondo, tavolozza_));
    n_colori_ = 1;
    if (larghezza > 0 && altezza > 0) {
        immagine_ = QImage(memoria_.get(), larghezza, altezza, per_riga, QImage::Format_Grayscale8);
        if (!azzerata) immagine_.fill(0);
    } else {
        immagine_ = QImage(larghezza, altezza, QImage::Format_Grayscale8);
    }
    immagine_.setDevicePixelRatio(dpr);
}

int SuperficieImmagine::indice(Colore colore) {
    const QRgb rgb = rgb_qt(colore);
    for (int i = 0; i < n_colori_; ++i)
        if (colori_[static_cast<std::size_t>(i)] == rgb) return i;
    if (n_colori_ == static_cast<int>(colori_.size())) return -1;
    colori_[static_cast<std::size_t>(n_colori_)] = rgb;
    return n_colori_++;
}

// More colours than an index holds: the picture so far in 32-bit pixels, and
// painted in them until its next size or palette. The background kept, in
// indices, is let go.
void SuperficieImmagine::passa_a_32_bit() {
    QImage piena(immagine_.size(), QImage::Format_RGB32);
    for (int y = 0; y < immagine_.height(); ++y)
        converti_riga(immagine_.constScanLine(y), reinterpret_cast<QRgb*>(piena.scanLine(y)), immagine_.width());
    piena.setDevicePixelRatio(immagine_.devicePixelRatio());
    immagine_ = piena;
    a_32_bit_ = true;
    lascia_fondo();
}

// Most of a picture is background, index 0: 32 pixels of it at a time, from
// a row of the background colour.
void SuperficieImmagine::converti_riga(const uchar* da, QRgb* a, int n) const {
    constexpr int passo = 32;
    std::array<QRgb, passo> fondo;
    fondo.fill(colori_[0]);
    int x = 0;
    for (; x + passo <= n; x += passo) {
        std::uint64_t otto[passo / 8];
        std::memcpy(otto, da + x, sizeof otto);
        std::uint64_t unione = 0;
        for (const std::uint64_t o : otto) unione |= o;
        if (unione == 0) {
            std::memcpy(a + x, fondo.data(), sizeof fondo);
            continue;
        }
        for (int i = x; i < x + passo; ++i) a[i] = colori_[da[i]];
    }
    for (; x < n; ++x) a[x] = colori_[da[x]];
}

void SuperficieImmagine::penna(Pittore& pittore, Colore colore) {
    const Colore mostrato = in_tavolozza(colore, tavolozza_);
    if (a_32_bit_)
        pittore.colore(mostrato);
    else
        pittore.colore_indice(static_cast<std::uint8_t>(indice(mostrato)));
}

void SuperficieImmagine::lascia_fondo() {
    fondo_ = false;
    voci_fondo_.clear();
    sopra_.salva_da(nullptr);
}

void SuperficieImmagine::imposta_tavolozza(Tavolozza tavolozza) {
    if (tavolozza == tavolozza_) return;
    tavolozza_ = tavolozza;
    // A fresh picture, painted whole from the calls kept.
    ridimensiona(logico_, immagine_.devicePixelRatio());
}

void SuperficieImmagine::cancella() {
    // A picture painted whole may begin the next one.
    if (!da_cancellare_ && dipinte_ == voci_.size() && !voci_.empty()) std::swap(voci_, ultime_);
    voci_.clear();
    dipinte_ = 0;
    da_cancellare_ = true;
}

void SuperficieImmagine::linea(float x1, float y1, float x2, float y2, Colore colore) {
    voci_.push_back({x1, y1, x2, y2, 0, colore, false});
}

void SuperficieImmagine::cerchio(float x, float y, float raggio, std::optional<Colore> colore) {
    voci_.push_back({x, y, 0, 0, raggio, colore.value_or(primo_piano), true});
}

QImage SuperficieImmagine::immagine() {
    dipingi_in_sospeso();
    if (a_32_bit_) return immagine_;
    QImage piena(immagine_.size(), QImage::Format_RGB32);
    for (int y = 0; y < immagine_.height(); ++y)
        converti_riga(immagine_.constScanLine(y), reinterpret_cast<QRgb*>(piena.scanLine(y)), immagine_.width());
    piena.setDevicePixelRatio(immagine_.devicePixelRatio());
    return piena;
}

void SuperficieImmagine::copia(const QRect& area, uchar* destinazione, qsizetype per_riga) {
    dipingi_in_sospeso();
    const QRect dentro = area & immagine_.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        auto* a = reinterpret_cast<QRgb*>(destinazione + (y - area.top()) * per_riga) + (dentro.left() - area.left());
        if (a_32_bit_) {
            const auto* da = reinterpret_cast<const QRgb*>(immagine_.constScanLine(y)) + dentro.left();
            std::copy(da, da + dentro.width(), a);
        } else {
            converti_riga(immagine_.constScanLine(y) + dentro.left(), a, dentro.width());
        }
    }
}

QRect SuperficieImmagine::prendi_cambiata() {
    dipingi_in_sospeso();
    const qreal dpr = immagine_.devicePixelRatio();
    QRect cambiata;
    if (cambiata_tutta_) {
        cambiata = QRect(QPoint(0, 0), logico_);
    } else if (!cambiata_.isEmpty()) {
        // Device pixels to the device-independent ones that cover them.
        const QRectF r = cambiata_ & QRectF(immagine_.rect());
        cambiata =
            QRect(QPoint(static_cast<int>(std::floor(r.left() / dpr)), static_cast<int>(std::floor(r.top() / dpr))),
                  QPoint(static_cast<int>(std::ceil(r.right() / dpr)), static_cast<int>(std::ceil(r.bottom() / dpr))) -
                      QPoint(1, 1)) &
            QRect(QPoint(0, 0), logico_);
    }
    cambiata_tutta_ = false;
    cambiata_ = QRectF();
    return cambiata;
}

// What a call spans, device pixels, as a part of the picture changed: a wide
// pen and aliasing reach up to the pen's width and a pixel beyond it.
void SuperficieImmagine::cambia(double x0, double y0, double x1, double y1) {
    if (cambiata_tutta_) return;
    const double m = spessore_pixel(proiezione_, immagine_.devicePixelRatio()) + 2;
    if (!(x0 <= x1 && y0 <= y1)) {  // not finite, or out of order: all of it
        cambiata_tutta_ = true;
        return;
    }
    cambiata_ |= QRectF(QPointF(x0 - m, y0 - m), QPointF(x1 + m, y1 + m));
}

void SuperficieImmagine::dipingi_in_sospeso() {
    if (da_cancellare_) applica_cancellazione();
    dipingi_fino(voci_.size());
}

// Back to the kept background when the calls begin with its own; else back
// to the background colour, and a background kept of the calls that begin
// both this picture and the last one painted whole, when they are most of it.
void SuperficieImmagine::applica_cancellazione() {
    da_cancellare_ = false;
    const auto inizia_con = [this](const std::vector<Voce>& prima, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            if (!voci_[i].stessa(prima[i])) return false;
        return true;
    };
    if (fondo_ && voci_.size() >= voci_fondo_.size() && inizia_con(voci_fondo_, voci_fondo_.size())) {
        const QRect ripristinata = sopra_.riquadro_segnato();
        if (!ripristinata.isEmpty())
            cambia(ripristinata.left(), ripristinata.top(), ripristinata.right() + 1, ripristinata.bottom() + 1);
        sopra_.ripristina_salvate(immagine_);
        dipinte_ = voci_fondo_.size();
        return;
    }
    lascia_fondo();
    cambiata_tutta_ = true;
    // All background again: index 0, the only colour the picture then holds.
    const std::uint32_t fondo = a_32_bit_ ? rgb_qt(in_tavolozza(sfondo, tavolozza_)) : 0;
    if (per_zone_)
        zone_sporche_.pulisci(immagine_, fondo);
    else
        immagine_.fill(fondo);
    n_colori_ = 1;
    dipinte_ = 0;

    std::size_t comuni = 0;
    const std::size_t n = std::min(voci_.size(), ultime_.size());
    while (comuni < n && voci_[comuni].stessa(ultime_[comuni])) ++comuni;
    if (comuni < voci_fondo_minime || 2 * comuni < voci_.size() || immagine_.isNull()) return;
    dipingi_fino(comuni);
    fondo_ = true;
    sopra_.salva_da(&immagine_);
    voci_fondo_.assign(voci_.begin(), voci_.begin() + static_cast<std::ptrdiff_t>(comuni));
}

void SuperficieImmagine::dipingi_fino(std::size_t fine) {
    if (dipinte_ >= fine || immagine_.isNull()) {
        dipinte_ = std::max(dipinte_, fine);
        return;
    }
    // Every colour given an index before a painter opens, or the picture
    // goes over to 32-bit pixels first.
    if (!a_32_bit_)
        for (std::size_t i = dipinte_; i < fine; ++i)
            if (indice(in_tavolozza(voci_[i].colore, tavolozza_)) < 0) {
                passa_a_32_bit();
                break;
            }
    Pittore pittore(immagine_, proiezione_);
    const qreal k = pittore.pixel_per_twip();
    while (dipinte_ < fine) {
        const Voce& v = voci_[dipinte_];
        if (!v.cerchio) {
            dipinte_ = dipingi_linee(pittore, dipinte_, fine);
            continue;
        }
        if (finite(v.x, v.y, v.raggio) && v.raggio >= 0) {
            const QPointF centro = pittore.in_pixel(v.x, v.y);
            penna(pittore, v.colore);
            if (per_zone_) zone_sporche_.segna_cerchio(centro, v.raggio * k);
            if (fondo_) sopra_.segna_cerchio(centro, v.raggio * k);
            const double r = v.raggio * k;
            cambia(centro.x() - r, centro.y() - r, centro.x() + r, centro.y() + r);
            pittore.cerchio(centro, v.raggio * k);
        }
        ++dipinte_;
    }
}

namespace {

struct Riquadro {
    double x0, y0, x1, y1;
    explicit Riquadro(const QLineF& l)
        : x0(std::min(l.x1(), l.x2())),
          y0(std::min(l.y1(), l.y2())),
          x1(std::max(l.x1(), l.x2())),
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

// Paints the lines from voci_[da] on that share its colour, up to the next
// circle or colour or to voci_[fine]; returns where they end. They are opaque and of one
// colour, so their order among themselves changes no pixel, and they go in
// four drawLines calls, by the sense they run along x and along y. One call
// hands its lines to one stroker, which remembers the direction of the last
// line it drew and, as at a turn of a path, gives the next line a cap if it
// runs back the opposite way: on a line shorter than a pixel that can light
// one pixel more than the line draws alone. Keeping to one sense, each call
// paints exactly as its lines would one at a time, and four calls cost far
// less than one for every turn of the reticle.
std::size_t SuperficieImmagine::dipingi_linee(Pittore& pittore, std::size_t da, std::size_t fine) {
    const Colore colore = voci_[da].colore;
    for (auto& lotto : lotti_) lotto.clear();
    std::size_t i = da;
    for (; i < fine; ++i) {
        const Voce& v = voci_[i];
        if (v.cerchio || !(v.colore == colore)) break;
        if (!finite(v.x, v.y, v.x_fine, v.y_fine)) continue;
        // The sign of a difference of floats is exact: distinct floats never
        // subtract to 0. A line that stands still along an axis goes with
        // those that run forward along it.
        const std::size_t verso = (v.x_fine < v.x ? 1 : 0) + (v.y_fine < v.y ? 2 : 0);
        lotti_[verso].push_back(pittore.in_pixel(v.x, v.y, v.x_fine, v.y_fine));
    }
    penna(pittore, colore);
    for (const auto& lotto : lotti_) {
        if (lotto.empty()) continue;
        if (per_zone_ || fondo_) segna_lotto(lotto);
        if (!cambiata_tutta_) {
            Riquadro box(lotto.front());
            for (const QLineF& l : lotto) box.includi(Riquadro(l));
            cambia(box.x0, box.y0, box.x1, box.y1);
        }
        pittore.qt().drawLines(lotto.data(), static_cast<int>(lotto.size()));
    }
    return i;
}

void SuperficieImmagine::segna(double x0, double y0, double x1, double y1) {
    if (per_zone_) zone_sporche_.segna_riquadro(x0, y0, x1, y1);
    if (fondo_) sopra_.segna_riquadro(x0, y0, x1, y1);
}

// The tiles under a batch of lines, in boxes of consecutive lines, each small:
// a pointer or the star takes one box.
void SuperficieImmagine::segna_lotto(const std::vector<QLineF>& lotto) {
    auto segna = [this](const Riquadro& r) { this->segna(r.x0, r.y0, r.x1, r.y1); };
    Riquadro riquadro(lotto.front());
    for (const QLineF& l : lotto) {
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
