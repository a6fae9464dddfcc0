// SPDX-License-Identifier: MIT
#pragma once
// The parts of a picture that drawing may have changed since it was last all
// background, so that a clear refills only those and not the whole picture.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvane {

// Square tiles of device pixels, each either untouched or possibly drawn on.
// Marks are generous by a couple of pixels, so that marking what a line or
// circle spans always covers every pixel that QPainter sets for it.
class ZoneSporche {
public:
    // Tiles are this many device pixels a side.
    static constexpr int lato = 16;

    // A picture of that many device pixels, all clean, drawn with a pen that
    // many device pixels wide.
    void ridimensiona(int larghezza, int altezza, int spessore = 1);

    // The tiles under a rectangle, such as the one spanned by some lines; device pixels.
    void segna_riquadro(double x0, double y0, double x1, double y1);
    // The tiles that the outline of a circle crosses; device pixels.
    void segna_cerchio(QPointF centro, double raggio);

    // Fills the marked tiles with the pixel value (a colour on a 32-bit
    // picture, an index on an 8-bit one); then nothing is marked.
    void pulisci(QImage& immagine, std::uint32_t valore);
    // Unmarks every tile.
    void dimentica();
    // The box of the marked tiles, device pixels within the picture; empty
    // when none is marked.
    QRect riquadro_segnato() const;
    // Copies the marked tiles from a picture of the same size and format;
    // then nothing is marked.
    void ripristina(QImage& immagine, const QImage& originale);

    // Save-under: from here on, each tile is copied from the picture (an 8-
    // or 32-bit one of the size given to ridimensiona) as it is first marked, so
    // mark before drawing; null stops it. The copies cost the marked tiles'
    // memory, not a whole picture's. Unmarking, or another size, forgets them.
    void salva_da(const QImage* immagine);
    // Puts the tiles saved back into the picture; then nothing is marked.
    void ripristina_salvate(QImage& immagine);

private:
    // Each run of marked tiles along a row of tiles, as f(x0, x1, y0, y1) in
    // device pixels (x1 and y1 left out); then nothing is marked.
    template <class F>
    void per_zone_segnate(F&& f);
    void segna(double x0, double y0, double x1, double y1);  // a rectangle, device pixels
    void salva(int tile);
    int colonna(double x) const;
    int riga(double y) const;

    int larghezza_ = 0, altezza_ = 0;
    double margine_ = 0;  // how far beyond what it spans a call may set pixels
    int colonne_ = 0, righe_ = 0;
    std::vector<unsigned char> segnate_;  // by row, then column
    const QImage* salva_da_ = nullptr;
    std::vector<uchar> salvate_;       // each saved tile's pixels, row by row, in the order first marked
    std::vector<int> ordine_salvate_;  // their tiles, in the same order
};

}  // namespace quorvane
