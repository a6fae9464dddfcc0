// SPDX-License-Identifier: MIT
#include "app/finestra/tests/didascalie_intere.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include <optional>
#include <string>

#include "app/finestra/didascalia.h"
#include "app/finestra/finestra.h"
#include "app/finestra/opzione_avvolta.h"
#include "app/tabella_controlli.h"

namespace quorvane {

QRect differenze(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

QRect inchiostro_visibile(QLabel* etichetta) {
    const QString testo = etichetta->text();
    const QImage con = etichetta->grab().toImage();
    etichetta->setText(QString());
    const QImage senza = etichetta->grab().toImage();
    etichetta->setText(testo);
    return differenze(con, senza);
}

namespace {

QString riquadro(QRect r) { return QString("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()); }

// The control a widget shows, from the window's table or among the captions only some starts build.
const Controllo* controllo_di(const QWidget* w) {
    const std::string nome = w->objectName().toStdString();
    if (const Controllo* c = trova_controllo(nome)) return c;
    for (const Controllo* c : {&controllo_luogo_apparente(), &controllo_lettura_quadrante(),
                               &controllo_longitudine_dal_fuso(), &controllo_avviso_preferenze()})
        if (c->nome == nome) return c;
    return nullptr;
}

// A caption made smaller than its design's font times the scale allows, to
// fit: down to 0.85 of it on one line, 0.75 wrapped over lines, which lose a
// line's worth of rounding each; a word too long for its box gets no further.
std::optional<QString> troppo_piccola(const QWidget* w, double scala, bool avvolta) {
    const Controllo* c = controllo_di(w);
    if (!c) return QString("%1: not a control of the window").arg(w->objectName());
    const double pixel = std::lround(c->carattere.punti * 96 / 72) * scala;
    if (w->font().pixelSize() >= pixel * (avvolta ? 0.75 : 0.85)) return std::nullopt;
    return QString("%1: font %2 px of %3").arg(w->objectName()).arg(w->font().pixelSize()).arg(pixel);
}

}  // namespace

QStringList didascalie_tagliate(Finestra& finestra) {
    QStringList tagliate;
    const double scala = finestra.scala().scala;
    for (QLabel* e : finestra.findChildren<QLabel*>()) {
        if (e->text().isEmpty()) continue;
        if (auto piccola = troppo_piccola(e, scala, e->wordWrap())) tagliate << *piccola;
        const QRect inchiostro = inchiostro_visibile(e);
        const QRect dentro = e->contentsRect();
        const QRect glifi = e->fontMetrics().tightBoundingRect(e->text().trimmed());
        const QString nome =
            QString("%1 \"%2\": ink %3, contents %4, glyphs %5")
                .arg(e->objectName(), e->text(), riquadro(inchiostro), riquadro(dentro), riquadro(glifi));
        bool intera = dentro.contains(inchiostro);
        if (!e->wordWrap()) {
            // On one line, nothing of the glyphs cut off at either side or
            // below; the font's measure of its glyphs may exceed what its
            // smoothed pixels show by a pixel or two.
            intera = intera && inchiostro.height() >= glifi.height() - 1 && inchiostro.width() >= glifi.width() - 2;
        } else {
            const QRect serve = e->fontMetrics().boundingRect(dentro, Qt::TextWordWrap | e->alignment(), e->text());
            intera = intera && serve.height() <= dentro.height();
        }
        if (!intera) tagliate << nome;
    }
    // The view options' captions, wrapped beside the indicator: the ink the
    // window shows is all the ink the caption has, but for the smoothed pixel
    // at each edge.
    for (OpzioneAvvolta* o : finestra.findChildren<OpzioneAvvolta*>()) {
        if (auto piccola = troppo_piccola(o, scala, true)) tagliate << *piccola;
        const QRect tutto =
            inchiostro_avvolto(o->font(), o->area_didascalia(), Qt::AlignLeft | Qt::AlignVCenter, o->text());
        const QImage con = o->grab().toImage();
        const QString testo = o->text();
        o->setText(QString());
        const QRect visto = differenze(con, o->grab().toImage());
        o->setText(testo);
        if (visto.height() < tutto.height() - 2 || visto.width() < tutto.width() - 2)
            tagliate << QString("%1: %2 px of ink tall shown of %3, %4 of %5 wide")
                            .arg(o->objectName())
                            .arg(visto.height())
                            .arg(tutto.height())
                            .arg(visto.width())
                            .arg(tutto.width());
    }
    // A button's caption on its one line, no wider than the inside of the
    // bevel and the margins its style keeps.
    for (QPushButton* b : finestra.findChildren<QPushButton*>()) {
        if (auto piccola = troppo_piccola(b, scala, false)) tagliate << *piccola;
        QStyleOptionButton opzione;
        opzione.initFrom(b);
        const QRect dentro = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opzione, b);
        const int largo = b->fontMetrics().horizontalAdvance(b->text());
        if (largo > dentro.width())
            tagliate << QString("%1 \"%2\": %3 px wide in %4")
                            .arg(b->objectName(), b->text())
                            .arg(largo)
                            .arg(riquadro(dentro));
    }
    return tagliate;
}

}  // namespace quorvane
