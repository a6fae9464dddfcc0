// SPDX-License-Identifier: MIT
#include "app/finestra/tests/didascalie_intere.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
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

void righe_aree_e_notte() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("notte");
    const std::pair<const char*, QSize> aree[] = {{"1024 x 768", {1024, 768}},
                                                  {"800 x 600", {800, 600}},
                                                  {"1920 x 1080", {1920, 1080}},
                                                  {"portrait 768 x 1024", {768, 1024}},
                                                  {"wide 1350 x 450", {1350, 450}}};
    for (const bool notte : {false, true})
        for (const auto& [nome, area] : aree)
            QTest::newRow(qPrintable(QString("%1%2").arg(nome, notte ? ", night" : ""))) << area << notte;
}

QString fuori_dal_rosso(const QImage& schermata, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = schermata.pixelColor(x, y);
            if (c.green() * 10 > c.red() || c.blue() * 10 > c.red())
                return QString("%1,%2: %3").arg(x).arg(y).arg(c.name());
        }
    return {};
}

namespace {

QString riquadro(QRect r) { return QString("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()); }

}  // namespace

QString didascalia_sola(Finestra& con, Finestra& senza, QLabel* etichetta) {
    const QRect sua = etichetta->geometry();
    if (!con.rect().contains(sua)) return "the caption's box " + riquadro(sua) + " leaves the window";
    const QRect cambiato = differenze(con.grab().toImage(), senza.grab().toImage());
    if (cambiato.isEmpty()) return QStringLiteral("the caption changes nothing of the picture");
    if (!sua.contains(cambiato)) return "the picture changes at " + riquadro(cambiato) + ", outside " + riquadro(sua);
    for (const QWidget* w : con.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != etichetta && w->isVisible() && w->geometry().intersects(sua))
            return "the caption lies over " + w->objectName();
    const QRect inchiostro = inchiostro_visibile(etichetta);
    if (!etichetta->contentsRect().contains(inchiostro)) return "the caption's ink leaves its contents";
    if (inchiostro.width() < etichetta->fontMetrics().tightBoundingRect(etichetta->text()).width() - 2)
        return "the caption shows less than all its glyphs";
    return {};
}

namespace {

// The control a widget shows, from the window's table or among the captions only some starts build.
const Controllo* controllo_di(const QWidget* w) {
    const std::string nome = w->objectName().toStdString();
    if (const Controllo* c = trova_controllo(nome)) return c;
    for (const Controllo* c :
         {&controllo_luogo_apparente(), &controllo_lettura_quadrante(), &controllo_longitudine_dal_fuso(),
          &controllo_avviso_preferenze(), &controllo_tempo_reale()})
        if (c->nome == nome) return c;
    // The other labels that only an option or a caption builds.
    for (const Etichetta e : tutte_le_etichette)
        if (nome_controllo(e) == nome)
            if (const Controllo* c = controllo_facoltativo(e)) return c;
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
