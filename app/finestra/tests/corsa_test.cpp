// SPDX-License-Identifier: MIT
// The auto-run buttons on the real window: which buttons a run leaves
// enabled, and a real 200 ms timer stepping the instant.

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "app/finestra/tests/banco_finestra.h"
#include "app/tabella_controlli.h"
#include "entry/passi.h"

using namespace quorvane;

class CorsaTest : public QObject {
    Q_OBJECT

private slots:
    void commuta_data() {
        QTest::addColumn<int>("indice");
        for (std::size_t i = 0; i < corse_automatiche.size(); ++i) {
            QTest::newRow(std::string(corse_automatiche[i].pulsante).c_str()) << static_cast<int>(i);
        }
    }

    // A click starts the run and leaves only its own button enabled; the
    // second click stops it and enables all six again. Neither moves the instant.
    void commuta() {
        QFETCH(int, indice);
        Banco banco;
        const CorsaAutomatica& corsa = corse_automatiche[static_cast<std::size_t>(indice)];
        const QByteArray nome(corsa.pulsante.data(), static_cast<qsizetype>(corsa.pulsante.size()));
        const QString minuti = banco.testo("Text5");

        banco.clic(nome.constData());
        QVERIFY(banco.finestra().timer_attivo(corsa.timer));
        for (const CorsaAutomatica& altra : corse_automatiche) {
            const QByteArray n(altra.pulsante.data(), static_cast<qsizetype>(altra.pulsante.size()));
            QCOMPARE(banco.pulsante(n.constData())->isEnabled(), altra.timer == corsa.timer);
            if (altra.timer != corsa.timer) QVERIFY(!banco.finestra().timer_attivo(altra.timer));
        }
        QCOMPARE(banco.testo("Text5"), minuti);

        banco.clic(nome.constData());
        QVERIFY(!banco.finestra().timer_attivo(corsa.timer));
        for (const CorsaAutomatica& altra : corse_automatiche) {
            const QByteArray n(altra.pulsante.data(), static_cast<qsizetype>(altra.pulsante.size()));
            QVERIFY(banco.pulsante(n.constData())->isEnabled());
        }
        QCOMPARE(banco.testo("Text5"), minuti);
    }

    // ">>" beside the seconds on the real 200 ms timer: one minute a tick, the
    // seconds unchanged, the first tick one interval after the click, and
    // nothing more after the second click.
    void secondi_in_corsa() {
        Banco banco;
        banco.digita_istante("2000", "1", "1", "10", "20", "30");
        auto* timer = banco.finestra().findChild<QTimer*>("Timer5");
        QVERIFY(timer);

        QElapsedTimer orologio;
        std::vector<qint64> istanti;
        QStringList minuti;
        connect(timer, &QTimer::timeout, this, [&] {
            istanti.push_back(orologio.elapsed());
            minuti << banco.testo("Text5");
            QCOMPARE(banco.testo("Text6"), QString(" 30"));
        });
        orologio.start();
        banco.clic("Command57");
        QTRY_VERIFY_WITH_TIMEOUT(istanti.size() >= 5, 5000);
        banco.clic("Command57");
        const QString fermo = banco.testo("Text5");
        const std::size_t tick = istanti.size();

        QVERIFY2(istanti.front() >= 150, "the first step comes one interval after the click");
        std::vector<qint64> intervalli;
        for (std::size_t i = 0; i < tick; ++i) {
            QCOMPARE(minuti[static_cast<qsizetype>(i)], QString(" %1").arg(21 + static_cast<int>(i)));
            if (i > 0) intervalli.push_back(istanti[i] - istanti[i - 1]);
        }
        // A busy machine may delay one tick (and the next then comes sooner),
        // never the rhythm.
        std::sort(intervalli.begin(), intervalli.end());
        const qint64 mediano = intervalli[intervalli.size() / 2];
        QVERIFY2(mediano >= 180 && mediano <= 260, qPrintable(QString("median gap %1 ms").arg(mediano)));
        QVERIFY2(intervalli.back() <= 1000, qPrintable(QString("gap %1 ms").arg(intervalli.back())));
        QTest::qWait(500);
        QCOMPARE(istanti.size(), tick);
        QCOMPARE(banco.testo("Text5"), fermo);
        QCOMPARE(banco.testo("Text4"), QString(" 10"));
        QVERIFY(!banco.testo("Label6").isEmpty());
    }
};

QUORVANE_TEST_FINESTRA(CorsaTest)
#include "corsa_test.moc"
