// SPDX-License-Identifier: MIT
// Looks at a picture of the whole screen with the window on it, as the
// end-to-end checks take it, and says whether the window shows its design
// scaled by s = min(width / 1024, height / 768) and centred:
//   - every control inside the screen, at its design box times s plus the
//     margin: the edges of fields, buttons and bordered boxes within a pixel,
//     their faces right inside; the captions on black within their boxes;
//   - both ring circles whole all round, so that no control covers the ring
//     (none does at 1024 x 768);
//   - the star's centre where the design puts it times s, within 1.5 pixels,
//     for the hour angle given (the upright view);
//   - the margins black.
//
//   controlla_schermata PICTURE HOUR_ANGLE_DEGREES
//
// Prints one line per fault and ends with status 1 when there is one.

#include <QGuiApplication>
#include <QImage>
#include <QRectF>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/tabella_controlli.h"
#include "astro/angoli.h"

using namespace quorvane;

namespace {

constexpr QRgb ciano_pallido = 0xc0ffff;
constexpr QRgb ciano = 0x00ffff;
constexpr QRgb giallo = 0xffff00;

int guasti = 0;

void guasto(const std::string& testo) {
    std::printf("FAIL: %s\n", testo.c_str());
    ++guasti;
}

struct Scala {
    double s, mx, my;
    QRectF rettangolo(const Controllo& c) const {
        return {mx + c.sinistra / 15.0 * s, my + c.alto / 15.0 * s, c.larghezza / 15.0 * s, c.altezza / 15.0 * s};
    }
    QPointF punto(double x, double y) const { return {mx + x / 15 * s, my + y / 15 * s}; }
};

QRgb rgb(const QImage& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
    return img.pixel(x, y) & 0xffffff;
}

int massimo(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}); }

// Another control's box holds the point: what shows there may be that control.
bool coperto(const Scala& sc, const Controllo& proprio, QPointF p) {
    for (const Controllo& c : tabella_controlli()) {
        if (&c == &proprio) continue;
        const double m = 2 + c.spessore_px * sc.s / 2;  // a line's box has no extent: its pen's
        if (sc.rettangolo(c).adjusted(-m, -m, m, m).contains(p)) return true;
    }
    return false;
}

// What an edge of a kind of control looks like, and its face right inside.
bool bordo(const Controllo& c, QRgb px) {
    if (px == 0) return false;
    if (c.tipo == TipoControllo::pulsante) return massimo(px) < 0xe0;
    return px != ciano_pallido;
}
bool faccia(const Controllo& c, QRgb px) {
    if (c.tipo == TipoControllo::pulsante)
        return qRed(px) == qGreen(px) && qGreen(px) == qBlue(px) && massimo(px) >= 0xe0;
    return px == ciano_pallido;
}

// Each side of a framed control: its edge at the scaled place, within a pixel,
// and the face two pixels inside, where no other control's box lies.
void controlla_cornice(const QImage& img, const Scala& sc, const Controllo& c) {
    const QRectF r = sc.rettangolo(c);
    const int x0 = static_cast<int>(std::floor(r.left() + 0.5)), x1 = static_cast<int>(std::floor(r.right() + 0.5)) - 1;
    const int y0 = static_cast<int>(std::floor(r.top() + 0.5)), y1 = static_cast<int>(std::floor(r.bottom() + 0.5)) - 1;
    const int xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    struct Lato {
        const char* nome;
        int x, y, dx, dy;  // the edge's pixel at the side's middle, and the way inward
    };
    const Lato lati[] = {
        {"left", x0, ym, 1, 0}, {"right", x1, ym, -1, 0}, {"top", xm, y0, 0, 1}, {"bottom", xm, y1, 0, -1}};
    for (const Lato& l : lati) {
        if (coperto(sc, c, QPointF(l.x + 0.5, l.y + 0.5))) continue;
        // Bordered labels: Qt lights their bottom and right edges, which can be white.
        if (c.tipo == TipoControllo::etichetta && (l.dx < 0 || l.dy < 0)) continue;
        bool trovato = false;
        for (int d = -1; d <= 1; ++d) trovato |= bordo(c, rgb(img, l.x + d * l.dx, l.y + d * l.dy));
        if (!trovato)
            guasto(std::string(c.nome) + ": no " + l.nome + " edge within a pixel of " +
                   std::to_string(l.dx ? l.x : l.y));
        const QRgb dentro = rgb(img, l.x + 2 * l.dx, l.y + 2 * l.dy);
        if (!faccia(c, dentro))
            guasto(std::string(c.nome) + ": not its face two pixels inside its " + l.nome + " edge");
    }
}

// A pixel of a caption's text in its colour, or a lighter smoothing of it
// against the black.
bool di_didascalia(QRgb px, QRgb testo) {
    return qRed(px) == qGreen(px) && qGreen(px) == qBlue(px) && qRed(px) >= 0xa0 && qRed(px) <= qRed(testo);
}

// The pixels of a caption's colour around a box on black lie within the box,
// give or take a pixel, apart from those inside other controls' boxes.
void controlla_didascalia(const QImage& img, const Scala& sc, const Controllo& c) {
    const QRectF r = sc.rettangolo(c);
    const QRgb testo = c.testo ? qRgb(c.testo->r, c.testo->g, c.testo->b) & 0xffffff : 0xe0e0e0;
    const bool logo = c.tipo == TipoControllo::immagine;
    const QRectF intorno = r.adjusted(-5, -5, 5, 5);
    int dentro = 0;
    for (int y = static_cast<int>(intorno.top()); y <= intorno.bottom(); ++y) {
        for (int x = static_cast<int>(intorno.left()); x <= intorno.right(); ++x) {
            const QRgb px = rgb(img, x, y);
            if (logo ? px != testo : !di_didascalia(px, testo)) continue;
            const QPointF p(x + 0.5, y + 0.5);
            if (r.adjusted(-1, -1, 1, 1).contains(p)) {
                ++dentro;
            } else if (!coperto(sc, c, p)) {
                guasto(std::string(c.nome) + ": its colour at " + std::to_string(x) + "," + std::to_string(y) +
                       ", outside its box");
                return;
            }
        }
    }
    if (dentro == 0) guasto(std::string(c.nome) + ": nothing of its caption in its box");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: controlla_schermata PICTURE HOUR_ANGLE_DEGREES\n");
        return 2;
    }
    QGuiApplication applicazione(argc, argv);
    const QImage img = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (img.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const double angolo = std::stod(argv[2]);
    const double s = std::min(img.width() / 1024.0, img.height() / 768.0);
    const Scala sc{s, (img.width() - 1024 * s) / 2, (img.height() - 768 * s) / 2};
    const QRectF schermo(0, 0, img.width(), img.height());

    for (const Controllo& c : tabella_controlli()) {
        if (c.tipo == TipoControllo::linea) continue;
        if (!schermo.contains(sc.rettangolo(c))) guasto(std::string(c.nome) + ": not inside the screen");
        if (c.tipo == TipoControllo::campo || c.tipo == TipoControllo::pulsante || c.bordo) {
            controlla_cornice(img, sc, c);
        } else if (c.tipo == TipoControllo::etichetta || c.tipo == TipoControllo::opzione ||
                   c.tipo == TipoControllo::immagine) {
            if (!c.adatta_al_testo) controlla_didascalia(img, sc, c);
        }
    }

    // The ring circles at 0.8 R and 0.9 R, R = 11520 x 0.99 / 2 twips around the design centre.
    const double raggio = 11520 * 0.99 / 2, rad = radianti_per_grado;
    for (double frazione : {0.8, 0.9}) {
        int mancanti = 0;
        for (int a = 0; a < 360; ++a) {
            // Any light cyan pixel whose centre lies within 1.5 pixels of the circle, near this angle.
            const QPointF p =
                sc.punto(7680 + frazione * raggio * std::cos(a * rad), 5760 + frazione * raggio * std::sin(a * rad));
            const QPointF centro = sc.punto(7680, 5760);
            const double r = frazione * raggio / 15 * s;
            bool trovato = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int x = static_cast<int>(p.x()) + dx, y = static_cast<int>(p.y()) + dy;
                    const double d = std::hypot(x + 0.5 - centro.x(), y + 0.5 - centro.y());
                    trovato |= std::abs(d - r) <= 1.5 && rgb(img, x, y) == ciano;
                }
            if (!trovato && mancanti < 8) std::printf("  %g R: nothing light cyan at %d degrees\n", frazione, a);
            mancanti += !trovato;
        }
        if (mancanti)
            guasto("the ring circle at " + std::to_string(frazione) + " R is broken at " + std::to_string(mancanti) +
                   " degrees");
    }

    // The star: the centre of the yellow pixels.
    const QPointF stella =
        sc.punto(7680 - 0.85 * raggio * std::sin(angolo * rad), 5760 - 0.85 * raggio * std::cos(angolo * rad));
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (rgb(img, x, y) == giallo) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
    if (n == 0) {
        guasto("no star");
    } else {
        const double d = std::hypot(sx / n - stella.x(), sy / n - stella.y());
        if (d > 1.5)
            guasto("the star's centre is " + std::to_string(d) + " pixels from " + std::to_string(stella.x()) + "," +
                   std::to_string(stella.y()));
    }

    // The margins: black.
    const QRectF progetto(sc.mx, sc.my, 1024 * s, 768 * s);
    int colorati = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!progetto.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5)) && rgb(img, x, y) != 0) ++colorati;
    if (colorati) guasto(std::to_string(colorati) + " pixels of the margins are not black");

    if (guasti == 0)
        std::printf("ok: %dx%d at scale %.5f, margins %.1f, %.1f; star within 1.5 px\n", img.width(), img.height(), s,
                    sc.mx, sc.my);
    return guasti ? 1 : 0;
}
