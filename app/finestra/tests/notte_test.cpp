// SPDX-License-Identifier: MIT
// Night vision on the real window: every lit pixel of the grabbed window red
// and dim, the star the brightest mark, whatever the window is doing; and the
// design's colours back, exactly, after a second Ctrl+N.

#include <QTimer>
#include <QtTest>

#include "app/finestra/tests/banco_finestra.h"
#include "display/notte.h"
#include "display/qt/colore_qt.h"
#include "display/stella.h"

using namespace quorvane;

namespace {

// What breaks the night rule in the picture: a lit pixel with green or blue
// above a tenth of its red, or with its red above 60 % of full; empty when
// nothing does.
QString fuori_regola(const QImage& immagine) {
    int fuori = 0;
    QString primo;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            const QRgb p = immagine.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            if (g * 10 <= r && b * 10 <= r && r <= rosso_notte_massimo) continue;
            if (fuori++ == 0) primo = QStringLiteral("(%1, %2) is %3,%4,%5").arg(x).arg(y).arg(r).arg(g).arg(b);
        }
    }
    return fuori == 0 ? QString() : QStringLiteral("%1 pixels break the rule, the first %2").arg(fuori).arg(primo);
}

// The brightest pixels of the picture are the star's, where the form puts it,
// in the star's night colour; empty when they are.
QString stella_piu_luminosa(const QImage& immagine, Finestra& finestra, Visione visione) {
    const StatoForm& s = finestra.form().stato();
    const PosizioneStella p = posizione_stella(s.geometria, s.stella.angolo_orario, visione);
    const ScalaProgetto& scala = finestra.scala();
    const double dpr = immagine.devicePixelRatio();
    // The disk and a pixel round it, in the picture's own pixels.
    const double raggio_px = ((std::floor(s.geometria.raggio / 50) + 15) / 15 * scala.scala + 1) * dpr;
    const QPointF centro(scala.x(p.x) * dpr, scala.y(p.y) * dpr);
    if (immagine.pixel(centro.toPoint()) != rgb_qt(notte_stella))
        return QStringLiteral("the star's centre is not in the star's night colour");
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            if (qRed(immagine.pixel(x, y)) < notte_stella.r) continue;
            if (QLineF(centro, QPointF(x + 0.5, y + 0.5)).length() > raggio_px)
                return QStringLiteral("(%1, %2) is as bright as the star, away from it").arg(x).arg(y);
        }
    }
    return {};
}

void ctrl_n() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier); }

// A state of the window that night vision must show red, and keep.
struct Situazione {
    const char* nome;
    Visione visione;
    QSize schermo;
    void (*prepara)(Banco& banco);
    bool immagine_ferma;             // the picture stays as it is while nothing is done
    bool lettura_quadrante = false;  // started with --dial: its caption under the reticle
};

const Situazione casi[] = {
    {"after start-up", Visione::Radrizzata, {1024, 768}, [](Banco&) {}, true},
    {"a field focused, its text selected",
     Visione::Radrizzata,
     {1024, 768},
     [](Banco& banco) {
         // A cursor that does not blink, so that two looks at the field agree.
         QApplication::setCursorFlashTime(0);
         QTest::mouseClick(banco.campo("Text5"), Qt::LeftButton);
         banco.campo("Text5")->selectAll();
         banco.clic("Command34");  // "calcola": the star back
         QTest::mouseClick(banco.campo("Text9"), Qt::LeftButton);
         banco.campo("Text9")->selectAll();
     },
     true},
    {"an auto-run running",
     Visione::Radrizzata,
     {1024, 768},
     [](Banco& banco) {
         const QString minuti = banco.testo("Text5");
         banco.clic("Command57");  // ">>" of the seconds: a minute a tick
         QTRY_VERIFY(banco.testo("Text5") != minuti);
     },
     false},
    {"view Option2", Visione::SemiRadrizzata, {1024, 768}, [](Banco& banco) { banco.clic("Option2"); }, true},
    {"view Option3", Visione::Rovesciata, {1024, 768}, [](Banco& banco) { banco.clic("Option3"); }, true},
    {"a screen of 1920 x 1080, scaled", Visione::Radrizzata, {1920, 1080}, [](Banco&) {}, true},
    {"a screen of 800 x 600, scaled",
     Visione::SemiRadrizzata,
     {800, 600},
     [](Banco& banco) { banco.clic("Option2"); },
     true},
    {"with the dial reading, scaled",
     Visione::Rovesciata,
     {1920, 1080},
     [](Banco& banco) { banco.clic("Option3"); },
     true,
     true},
    {"view Option1 after Option3",
     Visione::Radrizzata,
     {1024, 768},
     [](Banco& banco) {
         banco.clic("Option3");
         banco.clic("Option1");
     },
     true},
};

// The fields, the view, the captions and the running timers: what a switch must keep.
QStringList stato(Banco& banco) {
    QStringList testi;
    for (const char* nome : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text9", "Label21",
                             "Label10", "Label17", "Label6", "Label22"})
        testi << banco.testo(nome);
    for (const Visione v : {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata})
        testi << QString::number(banco.finestra().opzione_selezionata(v));
    for (int t = 1; t <= 6; ++t) testi << QString::number(banco.finestra().timer_attivo(t));
    if (QWidget* fuoco = QApplication::focusWidget()) testi << fuoco->objectName();
    return testi;
}

}  // namespace

class NotteTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setCursorFlashTime(1000); }

    void situazioni_data() {
        QTest::addColumn<int>("indice");
        for (std::size_t i = 0; i < std::size(casi); ++i) QTest::newRow(casi[i].nome) << static_cast<int>(i);
    }

    // Ctrl+N: every lit pixel red and dim, the star brightest, nothing else
    // changed; Ctrl+N again: the design's picture, pixel for pixel.
    void situazioni() {
        QFETCH(int, indice);
        const Situazione& situazione = casi[indice];
        Banco banco({"9.05.03", "15/06/2000"}, situazione.schermo, [&](Finestra& f) {
            ImpostazioniAvvio avvio;
            avvio.lettura_quadrante = situazione.lettura_quadrante;
            f.form().imposta_avvio(avvio);
        });
        situazione.prepara(banco);
        const QImage di_giorno = banco.schermata();
        QVERIFY2(!fuori_regola(di_giorno).isEmpty(), "the design's colours are not night colours");
        const QStringList prima = stato(banco);

        ctrl_n();
        QCOMPARE(banco.finestra().tavolozza(), Tavolozza::notte);
        if (situazione.immagine_ferma) QCOMPARE(stato(banco), prima);
        const QImage notte = banco.schermata();
        QVERIFY2(fuori_regola(notte).isEmpty(), qPrintable(fuori_regola(notte)));
        const QString stella = stella_piu_luminosa(notte, banco.finestra(), situazione.visione);
        QVERIFY2(stella.isEmpty(), qPrintable(stella));

        if (!situazione.immagine_ferma) {
            // The run goes on, and its next tick draws at night too.
            const QString minuti = banco.testo("Text5");
            QTRY_VERIFY(banco.testo("Text5") != minuti);
            QVERIFY(banco.finestra().timer_attivo(5));
            const QImage dopo_un_passo = banco.schermata();
            QVERIFY2(fuori_regola(dopo_un_passo).isEmpty(), qPrintable(fuori_regola(dopo_un_passo)));
            return;
        }
        ctrl_n();
        QCOMPARE(banco.finestra().tavolozza(), Tavolozza::progetto);
        QCOMPARE(stato(banco), prima);
        QCOMPARE(banco.schermata(), di_giorno);
    }

    // Started at night, as --night starts it: red from the first picture on,
    // and Ctrl+N then shows the picture of a window started by day.
    void avviata_di_notte() {
        Banco notte({"9.05.03", "15/06/2000"}, {1024, 768}, [](Finestra& f) { f.imposta_tavolozza(Tavolozza::notte); });
        const QImage prima = notte.schermata();
        QVERIFY2(fuori_regola(prima).isEmpty(), qPrintable(fuori_regola(prima)));
        const QString stella = stella_piu_luminosa(prima, notte.finestra(), Visione::Radrizzata);
        QVERIFY2(stella.isEmpty(), qPrintable(stella));

        ctrl_n();
        const QImage di_giorno = notte.schermata();
        notte.finestra().hide();
        Banco giorno({"9.05.03", "15/06/2000"});
        QCOMPARE(di_giorno, giorno.schermata());
    }

    // A switch redraws nothing: after a field's change has left the bare
    // reticle with empty readouts, night shows just that, and so does the
    // design again, until the next recompute.
    void nessun_ricalcolo() {
        Banco banco;
        banco.digita("Text5", "30");
        QVERIFY(banco.testo("Label6").isEmpty());
        const QImage reticolo_nudo = banco.schermata();
        const QStringList prima = stato(banco);

        ctrl_n();
        QCOMPARE(stato(banco), prima);
        const QImage notte = banco.schermata();
        QVERIFY2(fuori_regola(notte).isEmpty(), qPrintable(fuori_regola(notte)));
        for (int y = 0; y < notte.height(); ++y)
            for (int x = 0; x < notte.width(); ++x) QVERIFY(qRed(notte.pixel(x, y)) < notte_stella.r);

        ctrl_n();
        QCOMPARE(stato(banco), prima);
        QCOMPARE(banco.schermata(), reticolo_nudo);

        // The next recompute draws the star in the colours shown.
        ctrl_n();
        banco.clic("Command34");
        QVERIFY(!banco.testo("Label6").isEmpty());
        const QImage ricalcolata = banco.schermata();
        QVERIFY2(fuori_regola(ricalcolata).isEmpty(), qPrintable(fuori_regola(ricalcolata)));
        const QString stella = stella_piu_luminosa(ricalcolata, banco.finestra(), Visione::Radrizzata);
        QVERIFY2(stella.isEmpty(), qPrintable(stella));
    }
};

QUORVANE_TEST_FINESTRA(NotteTest)
#include "notte_test.moc"
