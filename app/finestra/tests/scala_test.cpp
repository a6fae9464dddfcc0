// SPDX-License-Identifier: MIT
// The window on screens of other sizes: the whole design scaled by one factor,
// s = min(width / 1024, height / 768), and centred with black margins; every
// control, font and the picture scaled alike; the layout following a resize;
// and every caption whole inside its box at every scale and shape.

#include <QImage>
#include <QRadioButton>
#include <QtTest>
#include <cmath>

#include "app/finestra/didascalia.h"
#include "app/finestra/opzione_avvolta.h"
#include "app/finestra/tests/banco_finestra.h"
#include "app/finestra/tests/didascalie_intere.h"
#include "app/tabella_controlli.h"
#include "astro/angoli.h"

using namespace quorvane;

namespace {

// The scale and margins a client area of that size must show the design at.
struct Atteso {
    double s, mx, my;
    explicit Atteso(QSize area)
        : s(std::min(area.width() / 1024.0, area.height() / 768.0)),
          mx((area.width() - 1024 * s) / 2),
          my((area.height() - 768 * s) / 2) {}
    QRectF rettangolo(const Controllo& c) const {
        return {mx + c.sinistra / 15.0 * s, my + c.alto / 15.0 * s, c.larghezza / 15.0 * s, c.altezza / 15.0 * s};
    }
    QPointF punto(double x_twips, double y_twips) const { return {mx + x_twips / 15 * s, my + y_twips / 15 * s}; }
};

void schermi() {
    QTest::addColumn<QSize>("area");
    QTest::newRow("design, 1024 x 768") << QSize(1024, 768);
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1280 x 720, margins left and right") << QSize(1280, 720);
    QTest::newRow("1366 x 768, scale 1 with margins") << QSize(1366, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("2560 x 1440") << QSize(2560, 1440);
    QTest::newRow("3840 x 2160") << QSize(3840, 2160);
    QTest::newRow("portrait 768 x 1024, margins above and below") << QSize(768, 1024);
    QTest::newRow("wide 1350 x 450, scale 0.59") << QSize(1350, 450);
    QTest::newRow("wide 1280 x 800, scale 1.04") << QSize(1280, 800);
}

// The centre of the yellow pixels of a picture, and how many there are.
std::pair<QPointF, int> centro_giallo(const QImage& immagine) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        const QRgb* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
        for (int x = 0; x < immagine.width(); ++x) {
            if ((riga[x] & 0xffffff) == 0xffff00) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    }
    return {n ? QPointF(sx / n, sy / n) : QPointF(), n};
}

// The box of an option's round indicator: the pixels, left of its caption,
// that differ from the option's background.
QRect indicatore_visibile(QRadioButton* opzione) {
    const QString testo = opzione->text();
    opzione->setText(QString());
    const QImage immagine = opzione->grab().toImage().convertToFormat(QImage::Format_RGB32);
    opzione->setText(testo);
    const QRgb fondo = immagine.pixel(immagine.width() - 1, immagine.height() / 2);
    QRect box;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (immagine.pixel(x, y) != fondo) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

class ScalaTest : public QObject {
    Q_OBJECT

private slots:
    void controlli_data() { schermi(); }

    // Every control at its design box times s plus the margin, within a
    // pixel, inside the window, in its design font times s.
    void controlli() {
        QFETCH(QSize, area);
        Banco banco({"9.05.03", "15/06/2000"}, area);
        const Atteso atteso(area);
        for (const Controllo& c : tabella_controlli()) {
            if (c.tipo == TipoControllo::linea) continue;
            const QByteArray nome = QByteArray(c.nome.data(), static_cast<qsizetype>(c.nome.size()));
            QWidget* w = banco.controllo(nome.constData());
            const QRectF r = atteso.rettangolo(c);
            const QRect g = w->geometry();
            QVERIFY2(std::abs(g.x() - r.x()) <= 1 && std::abs(g.y() - r.y()) <= 1, nome.constData());
            QVERIFY2(QRect(QPoint(0, 0), area).contains(g), nome.constData());
            if (!c.adatta_al_testo) {
                QVERIFY2(std::abs(g.width() - r.width()) <= 1 && std::abs(g.height() - r.height()) <= 1,
                         nome.constData());
            }
            // A caption wrapped over three or four lines loses a line's worth
            // of rounding at each: on a short, wide screen (1350 x 450, 6 px of
            // 7.6) it needs a smaller share of its size to stay whole.
            const auto* etichetta = qobject_cast<QLabel*>(w);
            const bool avvolta = c.tipo == TipoControllo::opzione || (etichetta && etichetta->wordWrap());
            const double pixel = std::lround(c.carattere.punti * 96 / 72) * atteso.s;
            QVERIFY2(
                w->font().pixelSize() <= std::lround(pixel) && w->font().pixelSize() >= pixel * (avvolta ? 0.75 : 0.85),
                nome.constData());
        }
    }

    void immagine_data() { schermi(); }

    // The picture is the design's, scaled and centred: the star's centre where
    // the design puts it times s, within 1.5 pixels, the ring about the design
    // centre, the margins black.
    void immagine() {
        QFETCH(QSize, area);
        Banco banco({"9.05.03", "15/06/2000"}, area);
        const Atteso atteso(area);
        const StatoForm& s = banco.finestra().form().stato();
        QCOMPARE(s.geometria.centro_x, 7680.0);
        QCOMPARE(s.geometria.centro_y, 5760.0);
        QCOMPARE(s.geometria.raggio, 11520 * 0.99 / 2);
        const QImage schermata = banco.schermata().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(schermata.size(), area);

        const double h = s.stella.angolo_orario * radianti_per_grado;
        const QPointF stella = atteso.punto(7680 - 0.85 * s.geometria.raggio * std::sin(h),
                                            5760 - 0.85 * s.geometria.raggio * std::cos(h));
        const auto [centro, pixel] = centro_giallo(schermata);
        QVERIFY(pixel > 0);
        QVERIFY2(QLineF(centro, stella).length() <= 1.5, qPrintable(QString("star at %1,%2, expected %3,%4")
                                                                        .arg(centro.x())
                                                                        .arg(centro.y())
                                                                        .arg(stella.x())
                                                                        .arg(stella.y())));

        // The outer ring circle, left of the centre, is light cyan within a pixel.
        const QPointF anello = atteso.punto(7680 - 0.9 * s.geometria.raggio, 5760);
        bool ciano = false;
        for (int dx = -1; dx <= 1; ++dx)
            ciano |= schermata.pixelColor(qFloor(anello.x()) + dx, qFloor(anello.y())) == QColor(0, 255, 255);
        QVERIFY(ciano);

        for (const QPoint p :
             {QPoint(0, 0), QPoint(area.width() - 1, area.height() - 1),
              QPoint(qFloor(atteso.mx) - 1, area.height() / 2), QPoint(area.width() / 2, qFloor(atteso.my) - 1)}) {
            if (QRect(QPoint(0, 0), area).contains(p)) QCOMPARE(schermata.pixelColor(p), QColor(Qt::black));
        }
    }

    void indicatori_data() { schermi(); }

    // The view options' round indicators grow with the design, as their
    // captions do: the indicator drawn at s is the one drawn at 1024 x 768
    // times s, within the pixel or two of its smoothed edge, at the left and
    // centred on the box's height, with the caption after it.
    void indicatori() {
        QFETCH(QSize, area);
        Banco progetto;
        Banco banco({"9.05.03", "15/06/2000"}, area);
        const double s = Atteso(area).s;
        for (const char* nome : {"Option1", "Option2", "Option3"}) {
            auto* opzione = qobject_cast<QRadioButton*>(banco.controllo(nome));
            const QRect base = indicatore_visibile(qobject_cast<QRadioButton*>(progetto.controllo(nome)));
            const QRect visto = indicatore_visibile(opzione);
            const QByteArray caso = QString("%1: indicator %2x%3 at %4,%5, %6x%7 at scale 1")
                                        .arg(nome)
                                        .arg(visto.width())
                                        .arg(visto.height())
                                        .arg(visto.x())
                                        .arg(visto.y())
                                        .arg(base.width())
                                        .arg(base.height())
                                        .toUtf8();
            QVERIFY2(!base.isEmpty(), caso.constData());
            QVERIFY2(
                std::abs(visto.width() - base.width() * s) <= 2 && std::abs(visto.height() - base.height() * s) <= 2,
                caso.constData());
            QVERIFY2(visto.left() <= std::ceil(base.left() * s) + 1, caso.constData());
            QVERIFY2(std::abs(visto.center().y() - opzione->height() / 2.0) <= 1.5, caso.constData());
        }
    }

    void didascalie_data() { schermi(); }

    // Every caption shows whole inside its box, border included: all of its
    // ink, within the label's contents, the frame left clear. Both captions of
    // the time base and of the transits are tried.
    void didascalie() {
        QFETCH(QSize, area);
        // Also the captions that only options build: the refracted pole's and the dial reading.
        for (const bool facoltative : {false, true}) {
            Banco banco({"9.05.03", "15/06/2000"}, area, [facoltative](Finestra& f) {
                if (!facoltative) return;
                ImpostazioniAvvio avvio;
                avvio.luogo_apparente = true;
                avvio.osservatore = Osservatore{44.75, {}};
                avvio.lettura_quadrante = true;
                f.form().imposta_avvio(avvio);
            });
            for (int giro = 0; giro < 2; ++giro) {
                const QStringList tagliate = didascalie_tagliate(banco.finestra());
                QVERIFY2(tagliate.isEmpty(), qPrintable(tagliate.join('\n')));
                banco.clic("Command1");  // "Ora Legale"
                banco.clic("Option3");   // the transit captions exchanged
            }
            QCOMPARE(banco.testo("Label21"), QString("Solare").prepend("Ora "));
        }
    }

    void adattamenti_ritrovati_data() { schermi(); }

    // A caption's size found again for a box it had is the one its measure
    // gives: every control's font at a size, laid out there first, again after
    // another size, and again with the fits forgotten, measured afresh.
    void adattamenti_ritrovati() {
        QFETCH(QSize, area);
        Banco banco({"9.05.03", "15/06/2000"}, area);
        const auto caratteri = [&banco] {
            QStringList fonti;
            for (const QWidget* w : banco.finestra().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                fonti << w->objectName() + QLatin1Char(' ') + w->font().key() + QLatin1Char(' ') +
                             QString::number(qobject_cast<const QLabel*>(w) ? qobject_cast<const QLabel*>(w)->indent()
                                                                            : 0);
            return fonti;
        };
        const QStringList prima = caratteri();
        const QSize altra = area == QSize(1920, 1080) ? QSize(1024, 768) : QSize(1920, 1080);
        for (const bool dimenticati : {false, true}) {
            banco.finestra().resize(altra);
            if (dimenticati) dimentica_adattamenti();
            banco.finestra().resize(area);
            QCOMPARE(caratteri(), prima);
        }
    }

    // A resize lays the window out afresh and shows the same picture at the
    // new scale, without a recompute; back at the design size it is as before,
    // pixel for pixel.
    void ridimensionamento() {
        Banco banco;
        const QImage prima = banco.schermata();
        const Controllo& esci = *trova_controllo("Command3");

        banco.finestra().resize(1920, 1080);
        const Atteso grande(QSize(1920, 1080));
        QCOMPARE(banco.controllo("Command3")->geometry().topLeft(), grande.rettangolo(esci).topLeft().toPoint());
        const StatoForm& s = banco.finestra().form().stato();
        const double h = s.stella.angolo_orario * radianti_per_grado;
        const QPointF stella = grande.punto(7680 - 0.85 * s.geometria.raggio * std::sin(h),
                                            5760 - 0.85 * s.geometria.raggio * std::cos(h));
        const QImage schermata = banco.schermata().convertToFormat(QImage::Format_RGB32);
        QVERIFY(QLineF(centro_giallo(schermata).first, stella).length() <= 1.5);

        banco.finestra().resize(1024, 768);
        QCOMPARE(banco.schermata(), prima);
    }
};

QUORVANE_TEST_FINESTRA(ScalaTest)
#include "scala_test.moc"
