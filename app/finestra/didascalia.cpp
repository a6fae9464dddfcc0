// SPDX-License-Identifier: MIT
#include "app/finestra/didascalia.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace quorvane {

namespace {

// The indent Qt's label gives its text inside a border by default: half the
// width of an "x" (the label has no margin of its own).
int rientro_normale(const QFontMetrics& misure) { return misure.horizontalAdvance(QLatin1Char('x')) / 2; }

}  // namespace

void adatta_didascalia(QLabel& etichetta, const QFont& carattere, bool in_parole) {
    etichetta.setIndent(-1);
    etichetta.setFont(carattere);
    if (etichetta.wordWrap()) return;

    const QRect dentro = etichetta.contentsRect();
    const QString testo = etichetta.text().trimmed();
    const bool bordo = etichetta.frameWidth() > 0;
    QFont font = carattere;
    for (;;) {
        const QFontMetrics misure(font);
        const bool largo = misure.tightBoundingRect(testo).width() > dentro.width();
        const int altezza = misure.ascent() + misure.descent();
        const bool alto = in_parole && altezza > dentro.height();
        if ((largo || alto) && font.pixelSize() > 1) {
            font.setPixelSize(font.pixelSize() - 1);
            continue;
        }
        if (font != carattere) etichetta.setFont(font);
        if (in_parole && bordo) {
            const int rientro = std::clamp(dentro.height() - altezza, 0, rientro_normale(misure));
            if (rientro < rientro_normale(misure)) etichetta.setIndent(rientro);
        }
        return;
    }
}

}  // namespace quorvane
