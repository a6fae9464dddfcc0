// SPDX-License-Identifier: MIT
// Tonight's track on the real window: its pixels only with the option, on the
// star's circle and under the star, its hour labels beyond the marks, gone at
// Ctrl+T with the picture as it is without the option, red in night vision;
// Label34 names its instants.

#include <QtTest>

#include <cmath>

#include "app/finestra/tests/banco_finestra.h"
#include "app/finestra/tests/didascalie_intere.h"
#include "app/finestra/traduzione.h"
#include "display/qt/colore_qt.h"
#include "display/stella.h"
#include "display/traccia.h"

using namespace quorvane;

namespace {

const LetturaOrologio sera{"23.00.00", "15/06/2025"};

std::function<void(Finestra&)> avvio(bool traccia, double latitudine = 41.9) {
    return [traccia, latitudine](Finestra& f) {
        ImpostazioniAvvio a;
        a.longitudine = "12.5";
        a.fuso = "1";
        a.legale = true;
        a.traccia = traccia;
        a.latitudine_traccia = latitudine;
        f.form().imposta_avvio(a);
    };
}

// The picture's pixels of the track's colour, in the picture's own pixels.
QList<QPoint> pixel_traccia(const QImage& immagine) {
    QList<QPoint> punti;
    const QRgb verde = rgb_qt(colore_traccia());
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (immagine.pixel(x, y) == verde) punti.append({x, y});
    return punti;
}

void ctrl(Qt::Key tasto) { QTest::keyClick(QApplication::focusWidget(), tasto, Qt::ControlModifier); }

}  // namespace

class TracciaTest : public QObject {
    Q_OBJECT

private slots:
    // Label34's longest captions whole in its box and over no other control,
    // in both languages, at every size.
    void didascalia_intera_data() {
        QTest::addColumn<QSize>("area");
        for (const QSize area : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)})
            QTest::newRow(QByteArray::number(area.width()).constData()) << area;
    }
    void didascalia_intera() {
        QFETCH(QSize, area);
        for (const Lingua lingua : {Lingua::italiano, Lingua::inglese}) {
            LinguaApplicazione traduzione(lingua);
            QVERIFY(traduzione.pronta());
            // Rome's night, and a midsummer night at 63.4 N with none.
            for (const double latitudine : {41.9, 63.4}) {
                Banco banco({"23.00.00", latitudine > 60 ? "21/06/2025" : "15/06/2025"}, area, avvio(true, latitudine));
                QLabel* didascalia = banco.etichetta("Label34");
                QVERIFY(didascalia->isVisible() && !didascalia->text().isEmpty());
                if (lingua == Lingua::inglese)
                    QVERIFY2(
                        didascalia->text().startsWith("Tonight's track") || didascalia->text().startsWith("No track"),
                        qPrintable(didascalia->text()));
                const QStringList tagliate = didascalie_tagliate(banco.finestra());
                QVERIFY2(tagliate.isEmpty(), qPrintable(tagliate.join('\n')));
                for (const QWidget* w : banco.finestra().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    QVERIFY2(w == didascalia || !w->isVisible() || !w->geometry().intersects(didascalia->geometry()),
                             qPrintable(didascalia->text() + " lies over " + w->objectName()));
            }
        }
    }

    void solo_con_l_opzione_e_sotto_la_stella() {
        Banco senza(sera, {1024, 768}, avvio(false));
        const QImage nuda = senza.schermata();
        QVERIFY(pixel_traccia(nuda).isEmpty());
        QVERIFY(!senza.finestra().findChild<QLabel*>(QStringLiteral("Label34")));
        senza.finestra().hide();

        Banco con(sera, {1024, 768}, avvio(true));
        const QImage immagine = con.schermata();
        const QList<QPoint> verdi = pixel_traccia(immagine);
        QVERIFY(verdi.size() > 200);
        QLabel* didascalia = con.etichetta("Label34");
        QVERIFY(didascalia && didascalia->isVisible());
        QVERIFY(didascalia->text().startsWith(QStringLiteral("Traccia di stanotte: dalle ")));

        // On the star's circle, give or take the rings of the marks and ends.
        const StatoForm& s = con.finestra().form().stato();
        const ScalaProgetto& scala = con.finestra().scala();
        const double dpr = immagine.devicePixelRatio();
        const QPointF centro(scala.x(s.geometria.centro_x) * dpr, scala.y(s.geometria.centro_y) * dpr);
        const PosizioneStella zero = posizione_stella(s.geometria, 0, s.visione);
        const double raggio = std::fabs(scala.y(zero.y) - scala.y(s.geometria.centro_y)) * dpr;
        for (const QPoint& p : verdi)
            QVERIFY2(std::fabs(QLineF(centro, QPointF(p) + QPointF(0.5, 0.5)).length() - raggio) < 8 * dpr,
                     qPrintable(QStringLiteral("(%1, %2) is off the star's circle").arg(p.x()).arg(p.y())));

        // The hour labels beyond the marks, outward, in white as quorvane-calc writes them.
        int scritte = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) {
                const double d = QLineF(centro, QPointF(x + 0.5, y + 0.5)).length() - raggio;
                scritte += d > 6 * dpr && d < 60 * dpr && immagine.pixel(x, y) == qRgb(255, 255, 255);
            }
        QVERIFY2(scritte > 100, qPrintable(QStringLiteral("%1 white pixels of labels").arg(scritte)));
        QCOMPARE(con.finestra().form().traccia_sul_reticolo(), &*s.traccia);

        // The star at 23:00 stands on its track, drawn over it: no green in its disk.
        const PosizioneStella stella = posizione_stella(s.geometria, s.stella.angolo_orario, s.visione);
        const QPointF qui(scala.x(stella.x) * dpr, scala.y(stella.y) * dpr);
        QCOMPARE(immagine.pixel(qui.toPoint()), rgb_qt(colore_stella()));
        const double disco = (std::floor(s.geometria.raggio / 50) / 15 * scala.scala) * dpr;
        int vicini = 0;
        for (const QPoint& p : verdi) {
            const double d = QLineF(qui, QPointF(p) + QPointF(0.5, 0.5)).length();
            QVERIFY2(d > disco - 1, "a track pixel over the star");
            vicini += d < disco + 10 * dpr;
        }
        QVERIFY2(vicini > 0, "the track does not pass under the star");

        // Night vision: the path red, as every mark.
        const QPoint uno = verdi.first();
        ctrl(Qt::Key_N);
        const QRgb rosso = con.schermata().pixel(uno);
        QVERIFY(qRed(rosso) > 0 && qGreen(rosso) * 10 <= qRed(rosso) && qBlue(rosso) * 10 <= qRed(rosso));
        ctrl(Qt::Key_N);

        // Ctrl+T: the window as it is without the option, and back.
        ctrl(Qt::Key_T);
        QCOMPARE(con.schermata(), nuda);
        const QLabel* tolta = con.finestra().findChild<QLabel*>(QStringLiteral("Label34"));
        QVERIFY(!tolta || !tolta->isVisible());
        ctrl(Qt::Key_T);
        QCOMPARE(pixel_traccia(con.schermata()).size(), verdi.size());
    }
};

QUORVANE_TEST_FINESTRA(TracciaTest)
#include "traccia_test.moc"
