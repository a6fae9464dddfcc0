// SPDX-License-Identifier: MIT
#include "app/finestra/didascalia.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace quorvane {

namespace {

// The indent Qt's label gives its text inside a border by default: half the
// width of an "x" (the label has no margin of its own).
int rientro_normale(const QFontMetrics& misure) { return misure.horizontalAdvance(QLatin1Char('x')) / 2; }

// The height a line of the caption takes from its top: a caption in words
// reaches down to the font's descent; the readouts' figures, degree and minute
// signs and unit letters sit on the baseline, and go below it no further than
// their own glyphs do.
int altezza_riga(const QFontMetrics& misure, bool in_parole) {
    if (in_parole) return misure.ascent() + misure.descent();
    const QRect cifre = misure.tightBoundingRect(QStringLiteral("0123456789.-\u00b0'\"hms"));
    return misure.ascent() + std::max(0, cifre.y() + cifre.height());
}

}  // namespace

QRect inchiostro_avvolto(const QFont& carattere, const QRect& area, int allineamento, const QString& testo) {
    // Room on every side for lines that overflow the area.
    const int margine = area.height() + 4 * std::max(1, carattere.pixelSize());
    QImage immagine(area.size() + QSize(2 * margine, 2 * margine), QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setFont(carattere);
    pittore.setPen(Qt::white);
    // Unclipped: drawText keeps to its rectangle unless told not to.
    pittore.drawText(QRect(QPoint(margine, margine), area.size()), allineamento | Qt::TextWordWrap | Qt::TextDontClip,
                     testo);
    pittore.end();
    QRect inchiostro;
    for (int y = 0; y < immagine.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
        for (int x = 0; x < immagine.width(); ++x)
            if (qAlpha(riga[x]) != 0) inchiostro |= QRect(x, y, 1, 1);
    }
    return inchiostro.translated(area.topLeft() - QPoint(margine, margine));
}

QFont carattere_avvolto(const QFont& carattere, const QRect& area, int allineamento, const QString& testo,
                        Misura misura) {
    QFont font = carattere;
    for (;;) {
        const QRect serve = misura == Misura::inchiostro
                                ? inchiostro_avvolto(font, area, allineamento, testo)
                                : QFontMetrics(font).boundingRect(area, allineamento | Qt::TextWordWrap, testo);
        // Ink may pass the area by the one smoothed row or column at its edge,
        // as the design's own descenders at the foot of its box do.
        const bool fuori = misura == Misura::inchiostro
                               ? !area.adjusted(-1, -1, 1, 1).contains(serve)
                               : serve.height() > area.height() || serve.width() > area.width();
        if (!fuori || font.pixelSize() <= 1) return font;
        font.setPixelSize(font.pixelSize() - 1);
    }
}

void adatta_didascalia(QLabel& etichetta, const QFont& carattere, bool in_parole) {
    etichetta.setIndent(-1);
    etichetta.setFont(carattere);
    if (etichetta.wordWrap()) {
        const QFont font = carattere_avvolto(carattere, etichetta.contentsRect(), etichetta.alignment(),
                                             etichetta.text(), Misura::righe);
        if (font != carattere) etichetta.setFont(font);
        return;
    }

    const QRect dentro = etichetta.contentsRect();
    const QString testo = etichetta.text().trimmed();
    const bool bordo = etichetta.frameWidth() > 0;
    QFont font = carattere;
    for (;;) {
        const QFontMetrics misure(font);
        const bool largo = misure.tightBoundingRect(testo).width() > dentro.width();
        const int altezza = altezza_riga(misure, in_parole);
        const bool alto = altezza > dentro.height();
        if ((largo || alto) && font.pixelSize() > 1) {
            font.setPixelSize(font.pixelSize() - 1);
            continue;
        }
        if (font != carattere) etichetta.setFont(font);
        if (bordo) {
            const int rientro = std::clamp(dentro.height() - altezza, 0, rientro_normale(misure));
            if (rientro < rientro_normale(misure)) etichetta.setIndent(rientro);
        }
        return;
    }
}

}  // namespace quorvane
