// SPDX-License-Identifier: MIT
// Live mode in the Qt window: --live and Ctrl+L, the single-shot precise
// wake-up set for the clock's next second, and the caption "in tempo reale",
// which covers nothing at any scale and in night vision and goes when live
// mode ends.

#include <QTimer>
#include <QtTest>

#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/tests/banco_finestra.h"
#include "app/finestra/tests/didascalie_intere.h"
#include "testing/esito.h"

using namespace quorvane;

namespace {

std::function<void(Finestra&)> con_opzioni(std::vector<std::string> argomenti) {
    return [argomenti = std::move(argomenti)](Finestra& f) {
        const auto esito = leggi_opzioni_finestra(argomenti);
        QVERIFY(!prova::errore_di(esito));
        const OpzioniComuni& comuni = prova::valore_di(esito).comuni;
        f.form().imposta_avvio(impostazioni_avvio(comuni));
        if (comuni.notte) f.imposta_tavolozza(Tavolozza::notte);
    };
}

const LetturaOrologio sera{"21.30.00", "15/07/2025"};

void ctrl_l() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier); }

QTimer* sveglia(Banco& banco) { return banco.finestra().findChild<QTimer*>(QStringLiteral("sveglia")); }

}  // namespace

class TempoRealeTest : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+L on and off; on, the wake-up is one precise single shot for the
    // clock's next second, and each one shows the clock's new reading.
    void ctrl_l_e_sveglia() {
        Banco banco(sera);
        QVERIFY(!banco.finestra().findChild<QLabel*>(QStringLiteral("Label32")));
        QVERIFY(!sveglia(banco)->isActive());

        banco.orologio().al_secondo_ms = 40;
        ctrl_l();
        QLabel* etichetta = banco.etichetta("Label32");
        QVERIFY(etichetta->isVisible());
        QCOMPARE(etichetta->text(), QStringLiteral("in tempo reale"));
        QVERIFY(sveglia(banco)->isActive());
        QVERIFY(sveglia(banco)->isSingleShot());
        QCOMPARE(sveglia(banco)->timerType(), Qt::PreciseTimer);
        QCOMPARE(sveglia(banco)->interval(), 40);

        banco.orologio().lettura = {"21.30.01", "15/07/2025"};
        QTRY_COMPARE(banco.testo("Text6").trimmed(), QStringLiteral("1"));
        QVERIFY(sveglia(banco)->isActive());

        ctrl_l();
        QVERIFY(!etichetta->isVisible());
        QVERIFY(!sveglia(banco)->isActive());
        QVERIFY(!banco.finestra().form().in_tempo_reale());
    }

    // A step button ends it, the caption going with it.
    void un_passo_lo_finisce() {
        Banco banco(sera, {1024, 768}, con_opzioni({"--live"}));
        QLabel* etichetta = banco.etichetta("Label32");
        QVERIFY(etichetta->isVisible());
        banco.clic("Command23");  // the second's ">"
        QVERIFY(!etichetta->isVisible());
        QVERIFY(!sveglia(banco)->isActive());
        QCOMPARE(banco.testo("Text6").trimmed(), QStringLiteral("1"));
    }

    void nessuna_copertura_data() { righe_aree_e_notte(); }

    // Against the same window not live: the caption is all that differs,
    // inside its own box, which no other control shares; its caption whole
    // within the box; at night red only.
    void nessuna_copertura() {
        QFETCH(QSize, area);
        QFETCH(bool, notte);
        std::vector<std::string> vivo = {"--live"}, fermo;
        if (notte) {
            vivo.push_back("--night");
            fermo.push_back("--night");
        }
        Banco banco(sera, area, con_opzioni(vivo));
        Banco senza(sera, area, con_opzioni(fermo));
        QLabel* etichetta = banco.etichetta("Label32");
        const QString difetto = didascalia_sola(banco.finestra(), senza.finestra(), etichetta);
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));

        QCOMPARE(etichetta->graphicsEffect() != nullptr, notte);
        if (notte) {
            const QString acceso = fuori_dal_rosso(banco.schermata(), etichetta->geometry());
            QVERIFY2(acceso.isEmpty(), qPrintable(acceso));
        }
    }
};

QUORVANE_TEST_FINESTRA(TempoRealeTest)
#include "tempo_reale_test.moc"
