// SPDX-License-Identifier: MIT
// Night vision switched on and off thousands of times: once the first
// switches have drawn each face in both colours, the heap stays flat.

#include <malloc.h>

#include <QtTest>

#include "app/finestra/tests/banco_finestra.h"

using namespace quorvane;

namespace {

// The bytes in use on the heap, the large blocks that malloc maps apart included.
double heap_mb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Ctrl+N that many times, each switch painted before the next.
void premi_ctrl_n(int volte) {
    for (int i = 0; i < volte; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QApplication::processEvents();
    }
}

}  // namespace

class NotteMemoriaTest : public QObject {
    Q_OBJECT

private slots:
    void ctrl_n_ripetuto() {
        Banco banco;
        premi_ctrl_n(100);
        const double dopo_avvio = heap_mb();
        for (int fatte = 1000; fatte <= 5000; fatte += 1000) {
            premi_ctrl_n(1000);
            const double ora = heap_mb();
            qInfo("%d presses: heap %.2f MB", fatte, ora);
            QVERIFY2(ora - dopo_avvio < 1.0,
                     qPrintable(QStringLiteral("the heap has grown from %1 MB to %2 MB in %3 presses")
                                    .arg(dopo_avvio, 0, 'f', 2)
                                    .arg(ora, 0, 'f', 2)
                                    .arg(fatte)));
        }
        QCOMPARE(banco.finestra().tavolozza(), Tavolozza::progetto);
    }
};

QUORVANE_TEST_FINESTRA(NotteMemoriaTest)
#include "notte_memoria_test.moc"
