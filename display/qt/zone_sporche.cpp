// SPDX-License-Identifier: MIT
#include "display/qt/zone_sporche.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quorvane {

namespace {

// Aliased drawing stays within a pixel of the exact line; a circle also
// within the error of its curve approximation, a small fraction of its radius.
constexpr double margine = 2;
// Added in proportion to the radius: a circle of radius 1000 is marked one pixel further out and
// further in than a line would be.
constexpr double margine_per_raggio = 1e-3;

}  // namespace

// Starts afresh for a picture of this size: marks and saved pixels go, and so does the image being
// watched, so salva_da must be called again. A pen 3 wide gives a margin of 2 + 1 = 3 pixels.
void ZoneSporche::ridimensiona(int larghezza, int altezza, int spessore) {
    // A wide pen reaches half its width beyond the line it strokes.
    margine_ = margine + (std::max(spessore, 1) - 1) / 2.0;
    larghezza_ = std::max(larghezza, 0);
    altezza_ = std::max(altezza, 0);
    // Rounded up, so a strip narrower than a tile at the right or bottom edge still has a tile of
    // its own.
    colonne_ = (larghezza_ + lato - 1) / lato;
    righe_ = (altezza_ + lato - 1) / lato;
    segnate_.assign(static_cast<std::size_t>(colonne_) * static_cast<std::size_t>(righe_), 0);
    salvate_.clear();
    ordine_salvate_.clear();
    salva_da_ = nullptr;
}

// Coordinates are clamped to the picture in double before they become
// integers, so far-off points stay well defined.
int ZoneSporche::colonna(double x) const { return static_cast<int>(std::clamp(x, 0.0, larghezza_ - 1.0)) / lato; }

int ZoneSporche::riga(double y) const { return static_cast<int>(std::clamp(y, 0.0, altezza_ - 1.0)) / lato; }

// Marks each tile the box touches, both ends included, and expects x0 <= x1 and y0 <= y1. The test
// is written as a negation so that a NaN coordinate fails it and marks nothing.
void ZoneSporche::segna(double x0, double y0, double x1, double y1) {
    if (!(x1 >= 0 && y1 >= 0 && x0 < larghezza_ && y0 < altezza_)) return;
    const int c0 = colonna(x0), c1 = colonna(x1);
    for (int r = riga(y0), r1 = riga(y1); r <= r1; ++r) {
        unsigned char* fila = segnate_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(colonne_);
        // Only a tile not yet marked is saved, and before its mark is set, so it is saved once.
        // The caller must therefore mark before it paints, or the copy would already hold the new
        // drawing.
        if (salva_da_)
            for (int c = c0; c <= c1; ++c)
                if (!fila[c]) salva(r * colonne_ + c);
        std::fill(fila + c0, fila + c1 + 1, 1);
    }
}

// The tile's pixels as they are now, each row of it, lato pixels a row
// (fewer at the picture's right and bottom edges).
void ZoneSporche::salva(int tile) {
    const int x0 = (tile % colonne_) * lato, y0 = (tile / colonne_) * lato;
    const int x1 = std::min(x0 + lato, larghezza_), y1 = std::min(y0 + lato, altezza_);
    const int byte = salva_da_->depth() / 8;
    // No offsets are stored: this order, with each tile's clipped size, is what lets
    // ripristina_salvate find its pixels in salvate_.
    ordine_salvate_.push_back(tile);
    for (int y = y0; y < y1; ++y) {
        const uchar* riga_pixel = salva_da_->constScanLine(y);
        salvate_.insert(salvate_.end(), riga_pixel + x0 * byte, riga_pixel + x1 * byte);
    }
}

// Forgetting the marks first makes the next touch of any tile save it again. The image is held by
// pointer, not copied, so it must outlive the saving; null, or an image of another size or depth,
// turns saving off.
void ZoneSporche::salva_da(const QImage* immagine) {
    dimentica();
    salva_da_ = immagine && !immagine->isNull() && (immagine->depth() == 8 || immagine->depth() == 32) &&
                        immagine->width() == larghezza_ && immagine->height() == altezza_
                    ? immagine
                    : nullptr;
}

// Puts back the saved tiles, walking them in the order and with the clipping that salva used, so
// one pointer can run through salvate_. An image that doesn't match is left as it is, but the
// marks and copies are dropped all the same.
void ZoneSporche::ripristina_salvate(QImage& immagine) {
    const int byte = immagine.depth() / 8;
    const bool stessa = salva_da_ && immagine.depth() == salva_da_->depth();
    if (stessa && !immagine.isNull() && immagine.width() == larghezza_ && immagine.height() == altezza_) {
        uchar* bits = immagine.bits();
        const qsizetype per_riga = immagine.bytesPerLine();
        const uchar* da = salvate_.data();
        for (const int tile : ordine_salvate_) {
            const int x0 = (tile % colonne_) * lato, y0 = (tile / colonne_) * lato;
            const int x1 = std::min(x0 + lato, larghezza_), y1 = std::min(y0 + lato, altezza_);
            const int lunghezza = (x1 - x0) * byte;
            for (int y = y0; y < y1; ++y, da += lunghezza)
                std::copy(da, da + lunghezza, bits + y * per_riga + x0 * byte);
        }
    }
    dimentica();
}

void ZoneSporche::segna_riquadro(double x0, double y0, double x1, double y1) {
    segna(x0 - margine_, y0 - margine_, x1 + margine_, y1 + margine_);
}

// Only the tiles that the ring between the radii r - m and r + m crosses:
// in each row of tiles, the outer circle's chord less the inner circle's.
void ZoneSporche::segna_cerchio(QPointF centro, double raggio) {
    const double cx = centro.x(), cy = centro.y(), r = raggio;
    const double m = margine_ + margine_per_raggio * r;
    // Negative when the margin exceeds the radius; the row then has no hole and is marked right
    // across.
    const double esterno = r + m, interno = r - m;
    if (!(cy + esterno >= 0 && cy - esterno < altezza_)) return;
    for (int riga_tile = riga(cy - esterno), ultima = riga(cy + esterno); riga_tile <= ultima; ++riga_tile) {
        const double alto = riga_tile * lato, basso = alto + lato;
        // The outer chord is widest at the row's nearest height to the centre, the inner one
        // narrowest at its farthest. With cy = 100, radii 50 and 40 and a row from 64 to 96, these
        // are 4 and 36: the tiles from about 17.4 to 49.8 pixels either side of cx are marked.
        const double lontano = std::max(std::abs(alto - cy), std::abs(basso - cy));
        const double vicino = (cy >= alto && cy <= basso) ? 0 : std::min(std::abs(alto - cy), std::abs(basso - cy));
        // Keeps the square root below from a negative argument.
        if (vicino > esterno) continue;
        const double fuori = std::sqrt(esterno * esterno - vicino * vicino);
        const double dentro = interno > lontano ? std::sqrt(interno * interno - lontano * lontano) : 0;
        // One less than basso, since segna includes its far end and basso belongs to the next row.
        segna(cx - fuori, alto, cx - dentro, basso - 1);
        segna(cx + dentro, alto, cx + fuori, basso - 1);
    }
}

// Hands f each run of adjacent marked tiles in a row as one box, x0, x1, y0, y1 with the far ends
// excluded, then forgets the marks.
template <class F>
void ZoneSporche::per_zone_segnate(F&& f) {
    for (int r = 0; r < righe_; ++r) {
        const unsigned char* fila = segnate_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(colonne_);
        const int y0 = r * lato, y1 = std::min(y0 + lato, altezza_);
        for (int c = 0; c < colonne_;) {
            if (!fila[c]) {
                ++c;
                continue;
            }
            const int inizio = c;
            while (c < colonne_ && fila[c]) ++c;
            f(inizio * lato, std::min(c * lato, larghezza_), y0, y1);
        }
    }
    dimentica();
}

// The smallest box of whole tiles around all marks, empty if there are none. It leaves the marks
// alone, so ask before a call that forgets them.
QRect ZoneSporche::riquadro_segnato() const {
    int c0 = colonne_, c1 = -1, r0 = righe_, r1 = -1;
    for (int r = 0; r < righe_; ++r) {
        const unsigned char* fila = segnate_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(colonne_);
        const unsigned char* primo = std::find(fila, fila + colonne_, 1);
        if (primo == fila + colonne_) continue;
        // The base of a reverse iterator lies one past the element found: with columns 2 and 5
        // marked it points at 6, hence the - 1.
        const auto ultimo = std::find(std::make_reverse_iterator(fila + colonne_), std::make_reverse_iterator(fila), 1);
        c0 = std::min(c0, static_cast<int>(primo - fila));
        c1 = std::max(c1, static_cast<int>(ultimo.base() - fila) - 1);
        r0 = std::min(r0, r);
        r1 = r;
    }
    if (c1 < 0) return {};
    return QRect(QPoint(c0 * lato, r0 * lato),
                 QPoint(std::min((c1 + 1) * lato, larghezza_) - 1, std::min((r1 + 1) * lato, altezza_) - 1));
}

// The watched image stays set, so tiles marked from here on are saved anew.
void ZoneSporche::dimentica() {
    std::fill(segnate_.begin(), segnate_.end(), 0);
    salvate_.clear();
    ordine_salvate_.clear();
}

// At 8 bits a pixel only the low byte of valore is used; any other depth is written as 32-bit
// pixels.
void ZoneSporche::pulisci(QImage& immagine, std::uint32_t valore) {
    if (immagine.isNull()) return;
    uchar* bits = immagine.bits();
    const qsizetype per_riga = immagine.bytesPerLine();
    if (immagine.depth() == 8) {
        per_zone_segnate([&](int x0, int x1, int y0, int y1) {
            for (int y = y0; y < y1; ++y) std::fill(bits + y * per_riga + x0, bits + y * per_riga + x1, uchar(valore));
        });
        return;
    }
    const QRgb colore = valore;
    per_zone_segnate([&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            QRgb* pixel = reinterpret_cast<QRgb*>(bits + y * per_riga);
            std::fill(pixel + x0, pixel + x1, colore);
        }
    });
}

// Copies whole 32-bit pixels, so both pictures must have that depth. On a mismatch it returns with
// the marks still set, unlike ripristina_salvate.
void ZoneSporche::ripristina(QImage& immagine, const QImage& originale) {
    if (immagine.isNull() || originale.size() != immagine.size() || originale.format() != immagine.format()) return;
    uchar* bits = immagine.bits();
    const qsizetype per_riga = immagine.bytesPerLine();
    per_zone_segnate([&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const QRgb* da = reinterpret_cast<const QRgb*>(originale.constScanLine(y));
            std::copy(da + x0, da + x1, reinterpret_cast<QRgb*>(bits + y * per_riga) + x0);
        }
    });
}

}  // namespace quorvane
