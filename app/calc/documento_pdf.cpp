// SPDX-License-Identifier: MIT
#include "app/calc/documento_pdf.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "app/calc/didascalia_immagine.h"
#include "app/calc/formati.h"
#include "app/calc/immagine.h"
#include "app/calc/immagine_traccia.h"
#include "app/calc/testi_png.h"
#include "display/notte.h"
#include "display/qt/colore_qt.h"
#include "display/quadrante.h"

namespace quorvane {

// Lays the page out from top to bottom along one running height, y, in page pixels: each block
// draws at y and then moves it down, so the order of the code is the order on the page. The local
// time, the zone and the place are read back from the JSON text that the request carries; the
// picture and the angles come from the request's own fields. Warnings come last, and the table
// gives up rows to leave them room.
QByteArray disegna_pdf(const RichiestaImmagine& r) {
    const Traduttore& t = traduttore_applicazione();
    // Without a text under that key the object stays empty, and the reads below give empty
    // strings, zeros and false instead of failing.
    QJsonObject json;
    for (const auto& [chiave, testo] : r.testi)
        if (chiave == chiave_json_png) json = QJsonDocument::fromJson(QByteArray::fromStdString(testo)).object();

    // Each object writes into the one declared before it: the painter into the writer, the writer
    // into the buffer, the buffer into these bytes. Destruction runs the other way round.
    QByteArray pdf;
    QBuffer memoria(&pdf);
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pagina(&memoria);
        pagina.setPageSize(QPageSize(r.carta == Carta::letter ? QPageSize::Letter : QPageSize::A4));
        pagina.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Set before the painter starts and before width() and height() are read, since both are
        // in pixels of this resolution: A4's 210 mm come to about 2480.
        pagina.setResolution(300);
        pagina.setTitle(QStringLiteral("Quorvane"));
        pagina.setCreator(QStringLiteral("quorvane-calc"));
        QPainter p(&pagina);
        const QRect tutta(0, 0, pagina.width(), pagina.height());
        const int margine = 300 * 15 / 254;  // 15 mm
        const QRect area = tutta.adjusted(margine, margine, -margine, -margine);
        const QColor fondo = r.notte ? QColor(Qt::black) : QColor(Qt::white);
        const QColor inchiostro = r.notte ? colore_qt(notte_scritta) : QColor(Qt::black);
        p.fillRect(tutta, fondo);
        p.setPen(inchiostro);
        QFont carattere = p.font();
        carattere.setPointSizeF(10);
        p.setFont(carattere);
        // Measured once the font is set on the page's painter, so in page pixels; gaps and table
        // rows are counted in it.
        const int riga = p.fontMetrics().lineSpacing();
        int y = area.top();
        // Writes a wrapped paragraph at y and moves y below it. The font is set before measuring,
        // because bold text may wrap differently, and the same rectangle and flags serve for
        // measuring and drawing, so the height added is that of the text drawn.
        const auto scrivi = [&](const std::string& testo, bool grassetto = false) {
            QFont f = carattere;
            f.setBold(grassetto);
            p.setFont(f);
            const QRect dove(area.left(), y, area.width(), area.bottom() - y);
            const QRect usata = p.boundingRect(dove, Qt::TextWordWrap, QString::fromStdString(testo));
            p.drawText(dove, Qt::TextWordWrap, QString::fromStdString(testo));
            y += usata.height();
            p.setFont(carattere);
        };

        // The facts, then the picture of the reticle at the page's width.
        FattiDidascalia f;
        f.locale = json["local_time"].toString().toStdString();
        f.zona = json["time_zone"].toString().toStdString();
        f.fuso = numero_esatto(json["zone_hours"].toDouble());
        f.legale = json["legal_time"].toBool();
        f.longitudine = numero_esatto(json["longitude_deg"].toDouble());
        f.citta = json["longitude_city"].toString().toStdString();
        const std::vector<std::string> righe = righe_didascalia(r, f, t);
        scrivi(righe[0], true);
        // A copy, because r is const and still needed below. It drops the paper and the caption,
        // whose lines this page writes itself, and asks for a 4:3 picture: an area 2400 wide gives
        // 1800 high.
        RichiestaImmagine figura = r;
        figura.carta.reset();
        figura.didascalia.reset();
        figura.larghezza_px = area.width();
        figura.altezza_px = area.width() * 3 / 4;
        const QImage immagine = disegna_immagine(figura);
        y += riga / 2;
        p.drawImage(QRect(area.left(), y, area.width(), figura.altezza_px), immagine);
        y += figura.altezza_px + riga / 2;
        scrivi(righe[1]);
        scrivi(righe[2]);

        // The table of the marks: the clock, the dial's reading, the hour angle.
        struct Riga {
            std::string ora, lettura, angolo;
        };
        std::vector<Riga> tabella;
        if (r.traccia) {
            for (const MarcaTraccia& m : r.traccia->marche)
                tabella.push_back({m.etichetta, lettura_quadrante(m.angolo_orario, r.visione, r.polo),
                                   testo_ore_minuti(m.angolo_orario)});
        } else if (r.angolo_orario) {
            tabella.push_back(
                {f.locale, lettura_quadrante(*r.angolo_orario, r.visione, r.polo), testo_ore_minuti(*r.angolo_orario)});
        }
        // A track's warnings are those of all its instants; one instant's, its own.
        std::vector<std::string> avvisi;
        if (r.traccia)
            avvisi = r.traccia->avvisi;
        else
            for (const QJsonValue& a : json["warnings"].toArray()) avvisi.push_back(a.toString().toStdString());
        // Room kept below the table for the warnings' heading and lines.
        const int per_avvisi = riga * (2 + 2 * static_cast<int>(avvisi.size()));
        y += riga / 2;
        const int colonna = area.width() / 3;
        // This drawText takes the baseline, hence the ascent added to y. Nothing wraps here: a row
        // is one riga high, as the count of free rows assumes.
        const auto riga_tabella = [&](const std::string& a, const std::string& b, const std::string& c) {
            p.drawText(QPoint(area.left(), y + p.fontMetrics().ascent()), QString::fromStdString(a));
            p.drawText(QPoint(area.left() + colonna, y + p.fontMetrics().ascent()), QString::fromStdString(b));
            p.drawText(QPoint(area.left() + 2 * colonna, y + p.fontMetrics().ascent()), QString::fromStdString(c));
            y += riga;
        };
        QFont grassetto = carattere;
        grassetto.setBold(true);
        p.setFont(grassetto);
        riga_tabella(t.testo(QUORVANE_TESTO("Quorvane", "ora")),
                     t.testo(QUORVANE_TESTO("Quorvane", "lettura del quadrante")),
                     t.testo(QUORVANE_TESTO("Quorvane", "angolo orario")));
        p.setFont(carattere);
        // As many rows as the page holds, and how many more.
        const int righe_libere = std::max(1, (area.bottom() - y - per_avvisi) / riga - 1);
        // With 1000 pixels left, a riga of 50 and no warnings, 100 are kept back and 900 / 50 - 1
        // gives 17 rows; the one taken off is for the line that counts the rest. Of 20 rows, that
        // line reports 3.
        std::size_t scritte = 0;
        for (; scritte < tabella.size() && static_cast<int>(scritte) < righe_libere; ++scritte)
            riga_tabella(tabella[scritte].ora, tabella[scritte].lettura, tabella[scritte].angolo);
        if (scritte < tabella.size())
            scrivi(
                componi(t, QUORVANE_TESTO("Quorvane", "e altre %1 righe"), {std::to_string(tabella.size() - scritte)}));

        y += riga / 2;
        scrivi(t.testo(QUORVANE_TESTO("Quorvane", "avvisi")), true);
        if (avvisi.empty()) scrivi(t.testo(QUORVANE_TESTO("Quorvane", "nessun avviso")));
        for (const std::string& a : avvisi) scrivi(a);
        // Ended by hand because the destructor would drop the result; a failure becomes the empty
        // array.
        if (!p.end()) return {};
    }
    return pdf;
}

}  // namespace quorvane
