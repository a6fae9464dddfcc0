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
#include "display/stella.h"
#include "display/twips.h"

namespace quorvane {
namespace {

// The longest arc between two points of the path drawn as one chord: a
// fraction of a pixel off the circle on the largest picture.
constexpr double passo_arco_gradi = 0.25;

constexpr double px = twips_per_pixel;

QPointF in_pixel(const PosizioneStella& p) { return {p.x / px, p.y / px}; }

}  // namespace

Colore colore_traccia() { return colore_palette(10); }

void disegna_percorso(Superficie& s, const Geometria& g, const RichiestaImmagine& r) {
    const TracciaImmagine& t = *r.traccia;
    const auto punto = [&](double angolo) { return posizione_stella(g, angolo, r.visione, r.polo); };
    const Colore colore = colore_traccia();
    for (std::size_t i = 0; i + 1 < t.angoli.size(); ++i) {
        const double a = t.angoli[i], b = t.angoli[i + 1];
        if (!std::isfinite(a) || !std::isfinite(b)) continue;
        const double verso = std::remainder(b - a, 360.0);
        const int pezzi = std::max(1, static_cast<int>(std::ceil(std::fabs(verso) / passo_arco_gradi)));
        PosizioneStella da = punto(a);
        for (int k = 1; k <= pezzi; ++k) {
            const PosizioneStella a_ = punto(a + verso * k / pezzi);
            s.linea(static_cast<float>(da.x), static_cast<float>(da.y), static_cast<float>(a_.x),
                    static_cast<float>(a_.y), colore);
            da = a_;
        }
    }
    // The last point, which a line leaves out, and a lone instant.
    for (double a : t.angoli)
        if (std::isfinite(a)) {
            const PosizioneStella p = punto(a);
            s.linea(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.x + px),
                    static_cast<float>(p.y), colore);
        }
    const Colore bianco = colore_palette(15);
    for (const MarcaTraccia& m : t.marche) {
        const PosizioneStella p = punto(m.angolo_orario);
        s.cerchio(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(3 * px), bianco);
    }
    for (double a : {t.angoli.empty() ? NAN : t.angoli.front(), t.angoli.empty() ? NAN : t.angoli.back()})
        if (std::isfinite(a)) {
            const PosizioneStella p = punto(a);
            s.cerchio(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(6 * px), colore);
        }
}

void scrivi_etichette(QImage& immagine, const Geometria& g, const RichiestaImmagine& r, Tavolozza tavolozza) {
    const TracciaImmagine& t = *r.traccia;
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::TextAntialiasing, false);
    QFont carattere = pittore.font();
    carattere.setPixelSize(std::max(10, r.altezza_px / 55));
    pittore.setFont(carattere);
    const QFontMetricsF metriche(carattere);
    pittore.setPen(colore_qt(in_tavolozza(colore_palette(15), tavolozza)));

    const QPointF centro(g.centro_x / px, g.centro_y / px);
    std::vector<QRectF> occupati;
    const auto scrivi = [&](const QString& testo, QPointF presso, QPointF fuori) {
        const QSizeF misura = metriche.size(Qt::TextSingleLine, testo);
        // The label's centre beyond the point along the way out, far enough
        // that its box clears the mark.
        const double lontano = 8 + 0.5 * std::hypot(misura.width() * fuori.x(), misura.height() * fuori.y());
        const QPointF c = presso + fuori * lontano;
        const QRectF riquadro(c.x() - misura.width() / 2, c.y() - misura.height() / 2, misura.width(), misura.height());
        for (const QRectF& o : occupati)
            if (o.intersects(riquadro)) return;
        occupati.push_back(riquadro);
        pittore.drawText(riquadro, Qt::AlignCenter, testo);
    };
    const auto verso_fuori = [&](QPointF p) {
        const QPointF d = p - centro;
        const double n = std::hypot(d.x(), d.y());
        return n > 0 ? d / n : QPointF(0, -1);
    };
    for (const MarcaTraccia& m : t.marche) {
        const QPointF p = in_pixel(posizione_stella(g, m.angolo_orario, r.visione, r.polo));
        scrivi(QString::fromStdString(m.etichetta), p, verso_fuori(p));
    }
    // The names of the first and last instants, above everything else.
    const double riga = metriche.lineSpacing();
    pittore.setPen(colore_qt(in_tavolozza(colore_traccia(), tavolozza)));
    pittore.drawText(QPointF(8, 8 + metriche.ascent()), QString::fromStdString("from " + t.inizio));
    pittore.drawText(QPointF(8, 8 + riga + metriche.ascent()), QString::fromStdString("to " + t.fine));
}

namespace {

class TraduttoreApplicazione : public Traduttore {
public:
    std::string testo(std::string_view sorgente) const override {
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
        if (chiave != chiave_json_png) continue;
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
    double y = immagine.height() - 8 - metriche.descent();
    for (auto riga = righe.rbegin(); riga != righe.rend(); ++riga, y -= metriche.lineSpacing())
        pittore.drawText(QPointF(8, y), QString::fromStdString(*riga));
}

}  // namespace quorvane
