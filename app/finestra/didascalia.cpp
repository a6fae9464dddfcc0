// SPDX-License-Identifier: MIT
#include "app/finestra/didascalia.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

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

// The first byte that is not 0, or fine: eight at a time over the empty
// stretches, which are most of a picture of a caption and its margins.
const uchar* primo_non_nullo(const uchar* da, const uchar* fine) {
    for (; fine - da >= 8; da += 8) {
        std::uint64_t otto;
        std::memcpy(&otto, da, sizeof otto);
        if (otto != 0) break;
    }
    return std::find_if(da, fine, [](uchar a) { return a != 0; });
}

// The last byte that is not 0, of a stretch whose first byte is not.
const uchar* ultimo_non_nullo(const uchar* da, const uchar* fine) {
    for (; fine - da > 8; fine -= 8) {
        std::uint64_t otto;
        std::memcpy(&otto, fine - 8, sizeof otto);
        if (otto != 0) break;
    }
    const uchar* ultimo = fine - 1;
    while (*ultimo == 0) --ultimo;
    return ultimo;
}

}  // namespace

QRect inchiostro_avvolto(const QFont& carattere, const QRect& area, int allineamento, const QString& testo) {
    // Room on every side for lines that overflow the area.
    const int margine = area.height() + 4 * std::max(1, carattere.pixelSize());
    const QSize dimensione = area.size() + QSize(2 * margine, 2 * margine);
    // One picture for every measure, kept at the largest size asked for: a
    // caption is measured at several sizes, each of which would otherwise
    // take fresh pages from the system and give them back. Only the ink's
    // coverage is asked for, a byte a pixel, which QPainter lays down on the
    // same pixels as on a 32-bit picture.
    static QImage tela;
    if (tela.width() < dimensione.width() || tela.height() < dimensione.height())
        tela = QImage(dimensione.expandedTo(tela.size()), QImage::Format_Alpha8);
    QImage immagine(tela.bits(), dimensione.width(), dimensione.height(), tela.bytesPerLine(), QImage::Format_Alpha8);
    immagine.fill(0);
    QPainter pittore(&immagine);
    pittore.setFont(carattere);
    pittore.setPen(Qt::white);
    // Unclipped: drawText keeps to its rectangle unless told not to.
    pittore.drawText(QRect(QPoint(margine, margine), area.size()), allineamento | Qt::TextWordWrap | Qt::TextDontClip,
                     testo);
    pittore.end();
    int sinistra = dimensione.width(), destra = -1, alto = -1, basso = -1;
    for (int y = 0; y < dimensione.height(); ++y) {
        const uchar* riga = immagine.constScanLine(y);
        const uchar* fine = riga + dimensione.width();
        const uchar* primo = primo_non_nullo(riga, fine);
        if (primo == fine) continue;
        const uchar* ultimo = ultimo_non_nullo(primo, fine);
        sinistra = std::min(sinistra, static_cast<int>(primo - riga));
        destra = std::max(destra, static_cast<int>(ultimo - riga));
        if (alto < 0) alto = y;
        basso = y;
    }
    if (destra < 0) return {};
    return QRect(QPoint(sinistra, alto), QPoint(destra, basso)).translated(area.topLeft() - QPoint(margine, margine));
}

namespace {

// Fits already found, by what they depend on: the font, the size of the
// area (not where it lies: a measure moves with it), the alignment, the text
// and the measure. A window resized back to a scale it had, or a caption
// written again, measures nothing. Bounded: past its size it starts afresh.
class Adattamenti {
public:
    std::optional<std::pair<int, int>> trova(const QString& chiave) const {
        const auto it = valori_.find(chiave);
        if (it == valori_.end()) return std::nullopt;
        return it->second;
    }
    void dimentica() { valori_.clear(); }
    void metti(const QString& chiave, std::pair<int, int> valore) {
        if (valori_.size() >= massimo) valori_.clear();
        valori_.emplace(chiave, valore);
    }

private:
    static constexpr std::size_t massimo = 1024;
    std::unordered_map<QString, std::pair<int, int>> valori_;
};

Adattamenti& adattamenti() {
    static Adattamenti a;
    return a;
}

QString chiave(const QFont& font, QSize area, int allineamento, const QString& testo, int misura) {
    return font.key() + QLatin1Char('|') + QString::number(area.width()) + QLatin1Char('x') +
           QString::number(area.height()) + QLatin1Char('|') + QString::number(allineamento) + QLatin1Char('|') +
           QString::number(misura) + QLatin1Char('|') + testo;
}

}  // namespace

void dimentica_adattamenti() { adattamenti().dimentica(); }

QFont carattere_avvolto(const QFont& carattere, const QRect& area, int allineamento, const QString& testo,
                        Misura misura) {
    const QString k = chiave(carattere, area.size(), allineamento, testo, static_cast<int>(misura));
    QFont font = carattere;
    if (const auto trovato = adattamenti().trova(k)) {
        font.setPixelSize(trovato->first);
        return font;
    }
    for (;;) {
        const QRect serve = misura == Misura::inchiostro
                                ? inchiostro_avvolto(font, area, allineamento, testo)
                                : QFontMetrics(font).boundingRect(area, allineamento | Qt::TextWordWrap, testo);
        // Ink may pass the area by the one smoothed row or column at its edge,
        // as the design's own descenders at the foot of its box do.
        const bool fuori = misura == Misura::inchiostro
                               ? !area.adjusted(-1, -1, 1, 1).contains(serve)
                               : serve.height() > area.height() || serve.width() > area.width();
        if (!fuori || font.pixelSize() <= 1) {
            adattamenti().metti(k, {font.pixelSize(), 0});
            return font;
        }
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
    // As a caption of one line: its size and its indent (-1 for Qt's own).
    const QString k = chiave(carattere, dentro.size(), bordo ? 1 : 0, testo, in_parole ? 3 : 2);
    QFont font = carattere;
    if (const auto trovato = adattamenti().trova(k)) {
        font.setPixelSize(trovato->first);
        if (font != carattere) etichetta.setFont(font);
        if (trovato->second >= 0) etichetta.setIndent(trovato->second);
        return;
    }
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
        int rientro = -1;
        if (bordo) {
            rientro = std::clamp(dentro.height() - altezza, 0, rientro_normale(misure));
            if (rientro < rientro_normale(misure))
                etichetta.setIndent(rientro);
            else
                rientro = -1;
        }
        adattamenti().metti(k, {font.pixelSize(), rientro});
        return;
    }
}

}  // namespace quorvane
