// SPDX-License-Identifier: MIT
// What a step sends to the screen: only the part of the picture it changed
// and the controls it changed are repainted, and the frame on the screen is
// then, pixel for pixel, the window painted whole.

#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <vector>

#include "app/finestra/tests/banco_finestra.h"

using namespace quorvane;

namespace {

// The regions the window itself is asked to repaint.
class RegioniDipinte : public QObject {
public:
    QRegion unione;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            unione |= static_cast<QPaintEvent*>(evento)->region();
        }
        return false;
    }
};

// The frame as the screen holds it: the window's backing store, as the
// offscreen platform shows it.
QImage sullo_schermo(QWidget& finestra) {
    QScreen* schermo = finestra.windowHandle()->screen();
    return schermo->grabWindow(finestra.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

struct Azione {
    const char* source;
    std::function<void(Banco&)> fai;
};

}  // namespace

class FotogrammaTest : public QObject {
    Q_OBJECT

private slots:
    void passi_data() {
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<bool>("notte");
        // The design size, filled whole on a clear; a large one, refilled by tiles.
        for (const QSize d : {QSize(1024, 768), QSize(1920, 1080)}) {
            for (const bool notte : {false, true}) {
                const QByteArray nome =
                    QByteArray::number(d.width()) + "x" + QByteArray::number(d.height()) + (notte ? " night" : " day");
                QTest::newRow(nome.constData()) << d << notte;
            }
        }
    }

    // Steps of every kind, each followed by its frame: after each the screen
    // shows exactly the window painted whole, and a step that moves only the
    // star repaints much less of the picture than the whole window.
    void passi() {
        QFETCH(QSize, dimensione);
        QFETCH(bool, notte);
        Banco banco({"21.30.00", "15/06/2025"}, dimensione);
        if (notte) banco.finestra().imposta_tavolozza(Tavolozza::notte);
        QCoreApplication::processEvents();
        RegioniDipinte regioni;
        banco.finestra().installEventFilter(&regioni);

        const std::vector<Azione> azioni = {
            {"the minutes' >", [](Banco& b) { b.clic("Command27"); }},
            {"the minutes' > again", [](Banco& b) { b.clic("Command27"); }},
            {"the hours' <", [](Banco& b) { b.clic("Command28"); }},
            {"the days' >", [](Banco& b) { b.clic("Command21"); }},
            {"a year typed", [](Banco& b) { b.digita("Text1", QStringLiteral("2031")); }},
            {"a longitude typed", [](Banco& b) { b.digita("Text8", QStringLiteral("-40")); }},
            {"the other view", [](Banco& b) { b.clic("Option3"); }},
            {"a tick of the seconds' run", [](Banco& b) { b.finestra().form().timer(5); }},
            {"the minutes' < back", [](Banco& b) { b.clic("Command28"); }},
        };
        for (const Azione& azione : azioni) {
            const QByteArray prima = azione.source;
            regioni.unione = QRegion();
            azione.fai(banco);
            QCoreApplication::sendPostedEvents(&banco.finestra(), QEvent::UpdateRequest);
            QCoreApplication::processEvents();
            const QImage schermo = sullo_schermo(banco.finestra());
            const QImage intera = banco.schermata().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(schermo == intera, prima.constData());
        }

        // One minute on: the star moves a little, the reticle stays.
        banco.clic("Command27");
        QCoreApplication::processEvents();
        regioni.unione = QRegion();
        banco.clic("Command27");
        QCoreApplication::sendPostedEvents(&banco.finestra(), QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        const QRect tutta = banco.finestra().rect();
        qint64 area = 0;
        for (const QRect& r : regioni.unione) area += r.width() * qint64{r.height()};
        QVERIFY2(
            area * 4 < tutta.width() * qint64{tutta.height()},
            qPrintable(
                QStringLiteral("repainted %1 pixels of %2 x %3").arg(area).arg(tutta.width()).arg(tutta.height())));
        QCOMPARE(sullo_schermo(banco.finestra()), banco.schermata().convertToFormat(QImage::Format_RGB32));
    }
};

QUORVANE_TEST_FINESTRA(FotogrammaTest)
#include "fotogramma_test.moc"
