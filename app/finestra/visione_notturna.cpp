// SPDX-License-Identifier: MIT
#include "app/finestra/visione_notturna.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "display/notte.h"
#include "display/qt/colore_qt.h"

namespace quorvane {

namespace {

// Mid-grey: a design background above it is a face.
constexpr int luma_faccia = 128;

}  // namespace

// Sorts the widget by the luma of its design background in the Active group, then gives all three
// colour groups night colours; the design palette contributes nothing else.
QPalette tavolozza_notturna(const QPalette& progetto, QPalette::ColorRole ruolo_sfondo) {
    const QColor sfondo = progetto.color(QPalette::Active, ruolo_sfondo);
    // The comparison is strict: a background whose luma is exactly 128 counts as dark and gets
    // notte_fondo.
    const bool faccia = luma({static_cast<std::uint8_t>(sfondo.red()), static_cast<std::uint8_t>(sfondo.green()),
                              static_cast<std::uint8_t>(sfondo.blue())}) > luma_faccia;
    const QColor scritta = colore_qt(notte_scritta);
    const QColor bordo = colore_qt(notte_bordo);
    const QColor fondo = colore_qt(faccia ? notte_faccia : notte_fondo);
    const QColor faccia_colore = colore_qt(notte_faccia);
    // Shades for the bevels and the outlines that a style draws.
    const QColor ombra = colore_qt({static_cast<std::uint8_t>(notte_faccia.r / 2), 0, 0});

    QPalette p;
    for (const QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool spento = gruppo == QPalette::Disabled;
        // Disabled text takes the border colour, which sets it apart from enabled captions without
        // leaving the night colours.
        const QColor testo = spento ? bordo : scritta;
        p.setColor(gruppo, QPalette::Window, fondo);
        p.setColor(gruppo, QPalette::WindowText, testo);
        p.setColor(gruppo, QPalette::Base, faccia_colore);
        p.setColor(gruppo, QPalette::AlternateBase, faccia_colore);
        p.setColor(gruppo, QPalette::Text, testo);
        p.setColor(gruppo, QPalette::PlaceholderText, bordo);
        p.setColor(gruppo, QPalette::Button, faccia_colore);
        p.setColor(gruppo, QPalette::ButtonText, testo);
        p.setColor(gruppo, QPalette::BrightText, scritta);
        p.setColor(gruppo, QPalette::Light, bordo);
        p.setColor(gruppo, QPalette::Midlight, bordo);
        p.setColor(gruppo, QPalette::Mid, faccia_colore);
        p.setColor(gruppo, QPalette::Dark, ombra);
        p.setColor(gruppo, QPalette::Shadow, QColor(Qt::black));
        p.setColor(gruppo, QPalette::Highlight, colore_qt(notte_evidenza));
        p.setColor(gruppo, QPalette::HighlightedText, scritta);
        p.setColor(gruppo, QPalette::Link, scritta);
        p.setColor(gruppo, QPalette::LinkVisited, scritta);
        p.setColor(gruppo, QPalette::ToolTipBase, faccia_colore);
        p.setColor(gruppo, QPalette::ToolTipText, scritta);
        // Last: the role the widget fills its background with may be any of the above.
        p.setColor(gruppo, ruolo_sfondo, fondo);
    }
    return p;
}

// Fetches the widget's own rendering as a pixmap, recolours it pixel by pixel in an image and
// paints that in its place.
void FiltroNotturno::draw(QPainter* pittore) {
    QPoint scarto;
    // Device coordinates give the pixels as they will appear on the device, and scarto receives
    // their top-left corner there. No padding is needed, since no pixel spreads to its neighbours.
    const QPixmap sorgente = sourcePixmap(Qt::DeviceCoordinates, &scarto, QGraphicsEffect::NoPad);
    if (sorgente.isNull()) return;
    // The fixed 32-bit format is what lets each scan line be read as an array of QRgb below.
    QImage immagine = sorgente.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < immagine.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(immagine.scanLine(y));
        for (int x = 0; x < immagine.width(); ++x) {
            const QRgb p = riga[x];
            // Premultiplied: the cap scales with the pixel's coverage.
            const int tetto = notte_scritta.r * qAlpha(p) / 255;
            // An opaque (40, 90, 60) becomes (90, 0, 0), or (tetto, 0, 0) where tetto is under 90.
            // Neither operand exceeds the alpha, so the result is still a valid premultiplied
            // pixel.
            const int rosso = std::min({std::max({qRed(p), qGreen(p), qBlue(p)}), tetto});
            riga[x] = qRgba(rosso, 0, 0, qAlpha(p));
        }
    }
    // The offset is already in device coordinates: with the painter's transform left on, scaling
    // and translation would be applied a second time. It is put back after drawing for whatever
    // the painter draws next.
    const QTransform trasformazione = pittore->worldTransform();
    pittore->setWorldTransform(QTransform());
    pittore->drawImage(scarto, immagine);
    pittore->setWorldTransform(trasformazione);
}

}  // namespace quorvane
