// SPDX-License-Identifier: MIT
#include "app/calc/immagine_traccia.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <cmath>
#include <vector>

#include "app/calc/didascalia_immagine.h"
#include "app/calc/formati.h"
#include "app/calc/testi_png.h"
#include "display/qt/colore_qt.h"
#include "display/qt/etichette_traccia.h"
#include "display/stella.h"
#include "display/twips.h"

namespace quorvane {
namespace {

// Paints text with QPainter over a picture that is already drawn: the track's mark labels and its
// two end instants, or the lines of the caption. Both functions change the caller's image in place
// and take their letter height from the picture's. The marks are laid out in twips, which px turns
// back into pixels. The caption's facts are read out of the request's JSON text, and its words
// pass through the application's translator.
constexpr double px = twips_per_pixel;

}  // namespace

void scrivi_etichette(QImage& immagine, const Geometria& g, const RichiestaImmagine& r, Tavolozza tavolozza) {
    // The track is taken without a test, so the caller must make sure there is one, as
    // disegna_immagine does.
    const TracciaImmagine& t = *r.traccia;
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::TextAntialiasing, false);
    QFont carattere = pittore.font();
    // Whole division: a height of 768 gives 768 / 55 = 13 pixels, and below 605 the letters stay
    // at 10.
    carattere.setPixelSize(std::max(10, r.altezza_px / 55));
    pittore.setFont(carattere);
    const QFontMetricsF metriche(carattere);
    pittore.setPen(colore_qt(in_tavolozza(colore_palette(15), tavolozza)));

    scrivi_etichette_marche(pittore, g, t, r.visione, r.polo, r.reticolo,
                            [](double x, double y) { return QPointF(x / px, y / px); });
    // The names of the first and last instants, above everything else.
    const double riga = metriche.lineSpacing();
    pittore.setPen(colore_qt(in_tavolozza(colore_traccia(), tavolozza)));
    // drawText places the baseline, so the ascent is added to keep the letters' top 8 pixels from
    // the edge.
    pittore.drawText(QPointF(8, 8 + metriche.ascent()), QString::fromStdString("from " + t.inizio));
    pittore.drawText(QPointF(8, 8 + riga + metriche.ascent()), QString::fromStdString("to " + t.fine));
}

namespace {

class TraduttoreApplicazione : public Traduttore {
public:
    std::string testo(std::string_view sorgente) const override {
        // A string_view need not end in a zero byte, which translate expects of its text, hence
        // the copy.
        const std::string s(sorgente);
        return QCoreApplication::translate(contesto_testi, s.c_str()).toStdString();
    }
};

}  // namespace

const Traduttore& traduttore_applicazione() {
    static const TraduttoreApplicazione traduttore;
    return traduttore;
}

void scrivi_didascalia(QImage& immagine, const RichiestaImmagine& r, Tavolozza tavolozza) {
    FattiDidascalia f;
    for (const auto& [chiave, testo] : r.testi) {
        // Without an entry under this key the facts keep their initial values.
        if (chiave != chiave_json_png) continue;
        // Text that is not a JSON object gives an empty one here: the strings come out empty, the
        // numbers 0 and the flag false.
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(testo)).object();
        f.locale = o["local_time"].toString().toStdString();
        f.zona = o["time_zone"].toString().toStdString();
        f.fuso = numero_esatto(o["zone_hours"].toDouble());
        f.legale = o["legal_time"].toBool();
        f.longitudine = numero_esatto(o["longitude_deg"].toDouble());
        f.citta = o["longitude_city"].toString().toStdString();
    }
    const std::vector<std::string> righe = righe_didascalia(r, f, traduttore_applicazione());
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::TextAntialiasing, false);
    QFont carattere = pittore.font();
    carattere.setPixelSize(std::max(10, r.altezza_px / 50));
    pittore.setFont(carattere);
    const QFontMetricsF metriche(carattere);
    pittore.setPen(colore_qt(tavolozza == Tavolozza::notte ? notte_scritta : colore_palette(15)));
    // The lines are drawn from the last to the first, each one line spacing higher, so the last
    // keeps its place however many there are.
    double y = immagine.height() - 8 - metriche.descent();
    for (auto riga = righe.rbegin(); riga != righe.rend(); ++riga, y -= metriche.lineSpacing())
        pittore.drawText(QPointF(8, y), QString::fromStdString(*riga));
}

}  // namespace quorvane
