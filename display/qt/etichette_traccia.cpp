// SPDX-License-Identifier: MIT
#include "display/qt/etichette_traccia.h"

#include <QFontMetricsF>
#include <QRectF>
#include <cmath>
#include <vector>

#include "display/stella.h"

namespace quorvane {

// Labels the trace's marks in their stored order: each mark is placed in pixels through in_pixel,
// and its text is centred on a box pushed outward from the reticle centre. The painter's current
// font sizes the boxes, so the caller sets font and pen first.
void scrivi_etichette_marche(QPainter& pittore, const Geometria& g, const TracciaImmagine& t, Visione visione,
                             Polo polo, Reticolo reticolo, const std::function<QPointF(double x, double y)>& in_pixel) {
    const QFontMetricsF metriche(pittore.font());
    const QPointF centro = in_pixel(g.centro_x, g.centro_y);
    std::vector<QRectF> occupati;
    for (const MarcaTraccia& m : t.marche) {
        const PosizioneStella posto = posto_traccia(g, reticolo, polo, visione, m.distanza, m.angolo_orario);
        const QPointF p = in_pixel(posto.x, posto.y);
        const QPointF d = p - centro;
        const double n = std::hypot(d.x(), d.y());
        // A mark exactly on the centre has no way out; its label goes straight up, avoiding a
        // division by zero.
        const QPointF fuori = n > 0 ? d / n : QPointF(0, -1);
        const QString testo = QString::fromStdString(m.etichetta);
        const QSizeF misura = metriche.size(Qt::TextSingleLine, testo);
        // The label's centre beyond the point along the way out, far enough
        // that its box clears the mark.
        const double lontano = 8 + 0.5 * std::hypot(misura.width() * fuori.x(), misura.height() * fuori.y());
        // For a 40 x 12 label straight to the right, lontano is 8 + 20 = 28, leaving 8 pixels
        // between point and box.
        const QPointF c = p + fuori * lontano;
        const QRectF riquadro(c.x() - misura.width() / 2, c.y() - misura.height() / 2, misura.width(), misura.height());
        bool copre = false;
        for (const QRectF& o : occupati) copre = copre || o.intersects(riquadro);
        // The earlier mark keeps its label; a dropped box is not recorded, so it blocks no later
        // one.
        if (copre) continue;
        occupati.push_back(riquadro);
        pittore.drawText(riquadro, Qt::AlignCenter, testo);
    }
}

}  // namespace quorvane
