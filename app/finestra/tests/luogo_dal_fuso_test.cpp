// SPDX-License-Identifier: MIT
// The window started with --tz and no longitude: the longitude field shows
// the zone's principal city's longitude, and the small caption above it,
// Label30, names the city, covering nothing at any scale and in night vision,
// until a longitude is typed. A zone of no city, or a longitude given, claims
// nothing and builds no caption.

#include <QtTest>

#include "app/finestra/didascalia.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/tests/banco_finestra.h"
#include "app/finestra/tests/didascalie_intere.h"
#include "testing/esito.h"

using namespace quorvane;

namespace {

// The window as the program starts it with these arguments: the options,
// then the longitude that the zone --tz names gives.
std::function<void(Finestra&)> con_opzioni(std::vector<std::string> argomenti) {
    return [argomenti = std::move(argomenti)](Finestra& f) {
        const auto esito = leggi_opzioni_finestra(argomenti);
        QVERIFY(!prova::errore_di(esito));
        const OpzioniComuni& comuni = prova::valore_di(esito).comuni;
        ImpostazioniAvvio avvio = impostazioni_avvio(comuni);
        if (comuni.fuso_iana) longitudine_dal_fuso(avvio, comuni, *comuni.fuso_iana);
        f.form().imposta_avvio(std::move(avvio));
        if (comuni.notte) f.imposta_tavolozza(Tavolozza::notte);
    };
}

const LetturaOrologio luglio{"21.30.00", "15/07/2025"};

}  // namespace

class LuogoDalFusoTest : public QObject {
    Q_OBJECT

private slots:
    void citta_data() {
        QTest::addColumn<QString>("zona");
        QTest::addColumn<QString>("longitudine");
        QTest::addColumn<QString>("didascalia");  // empty: no caption at all
        // tzdata's zone1970.tab: +4154+01229, +404251-0740023, +2232+08822.
        QTest::newRow("Europe/Rome") << "Europe/Rome"
                                     << "12.4833"
                                     << "longitudine di Rome (dal fuso)";
        QTest::newRow("America/New_York") << "America/New_York"
                                          << "-74.0064"
                                          << "longitudine di New York (dal fuso)";
        QTest::newRow("Asia/Kolkata") << "Asia/Kolkata"
                                      << "88.3667"
                                      << "longitudine di Kolkata (dal fuso)";
        // Links of tzdata's: their zone's city.
        QTest::newRow("US/Eastern") << "US/Eastern"
                                    << "-74.0064"
                                    << "longitudine di New York (dal fuso)";
        QTest::newRow("Asia/Calcutta") << "Asia/Calcutta"
                                       << "88.3667"
                                       << "longitudine di Kolkata (dal fuso)";
        QTest::newRow("Europe/Kiev") << "Europe/Kiev"
                                     << "30.5167"
                                     << "longitudine di Kyiv (dal fuso)";
        QTest::newRow("America/Godthab") << "America/Godthab"
                                         << "-51.7333"
                                         << "longitudine di Nuuk (dal fuso)";
        QTest::newRow("UTC, no city") << "UTC"
                                      << "0"
                                      << "";
        QTest::newRow("Etc/GMT-1, no city") << "Etc/GMT-1"
                                            << "0"
                                            << "";
    }

    void citta() {
        QFETCH(QString, zona);
        QFETCH(QString, longitudine);
        QFETCH(QString, didascalia);
        Banco banco(luglio, {1024, 768}, con_opzioni({"--tz", zona.toStdString()}));
        QCOMPARE(banco.testo("Text8"), longitudine);
        const auto* etichetta = banco.finestra().findChild<QLabel*>(QStringLiteral("Label30"));
        if (didascalia.isEmpty()) {
            QVERIFY(!etichetta);
            return;
        }
        QVERIFY(etichetta);
        QVERIFY(etichetta->isVisible());
        QCOMPARE(etichetta->text(), didascalia);
        QVERIFY(etichetta->fontMetrics().horizontalAdvance(etichetta->text()) <= etichetta->contentsRect().width());
    }

    // A longitude given (on the command line or, the same to the window, in
    // the preferences file) is the user's, whatever the zone.
    void una_longitudine_data_vince() {
        Banco banco(luglio, {1024, 768}, con_opzioni({"--tz", "Europe/Rome", "--longitude", "9.19"}));
        QCOMPARE(banco.testo("Text8"), QString("9.19"));
        QVERIFY(!banco.finestra().findChild<QLabel*>(QStringLiteral("Label30")));
    }

    // The caption stays through "adesso" and a step, and goes at the first
    // longitude typed; the recompute takes the typed one.
    void la_longitudine_digitata_toglie_la_didascalia() {
        Banco banco(luglio, {1024, 768}, con_opzioni({"--tz", "Europe/Rome"}));
        QLabel* etichetta = banco.etichetta("Label30");
        banco.clic("Command33");  // "adesso"
        banco.clic("Command31");  // the day's ">"
        QVERIFY(etichetta->isVisible());
        QCOMPARE(banco.testo("Text8"), QString("12.4833"));
        banco.digita("Text8", "12.5");
        banco.clic("Command34");  // "calcola"
        QVERIFY(!etichetta->isVisible());
        QVERIFY(etichetta->text().isEmpty());
        QCOMPARE(banco.testo("Text8"), QString("12.5"));

        Banco a_mano(luglio, {1024, 768}, con_opzioni({"--tz", "Europe/Rome", "--longitude", "12.5"}));
        a_mano.clic("Command31");
        QCOMPARE(banco.finestra().form().stato().stella.angolo_orario,
                 a_mano.finestra().form().stato().stella.angolo_orario);
    }

    void nessuna_copertura_data() { righe_aree_e_notte(); }

    // Against the same window with the same longitude given by hand: the
    // caption is all that differs, inside its own box, which no other control
    // shares; its caption whole within the box; at night red only.
    void nessuna_copertura() {
        QFETCH(QSize, area);
        QFETCH(bool, notte);
        std::vector<std::string> dal_fuso = {"--tz", "America/Argentina/Buenos_Aires"};
        std::vector<std::string> a_mano = {"--tz", "America/Argentina/Buenos_Aires", "--longitude", "-58.45"};
        if (notte) {
            dal_fuso.push_back("--night");
            a_mano.push_back("--night");
        }
        Banco banco(luglio, area, con_opzioni(dal_fuso));
        Banco senza(luglio, area, con_opzioni(a_mano));
        QCOMPARE(banco.testo("Text8"), senza.testo("Text8"));
        QLabel* etichetta = banco.etichetta("Label30");
        const QString difetto = didascalia_sola(banco.finestra(), senza.finestra(), etichetta);
        QVERIFY2(difetto.isEmpty(), qPrintable(difetto));

        QCOMPARE(etichetta->graphicsEffect() != nullptr, notte);
        if (notte) {
            const QString acceso = fuori_dal_rosso(banco.schermata(), etichetta->geometry());
            QVERIFY2(acceso.isEmpty(), qPrintable(acceso));
        }
    }

    // Ctrl+N after start-up takes the caption into night vision and back.
    void la_notte_dopo_l_avvio() {
        Banco banco(luglio, {1024, 768}, con_opzioni({"--tz", "Europe/Rome"}));
        QLabel* etichetta = banco.etichetta("Label30");
        const QPalette di_giorno = etichetta->palette();
        banco.finestra().imposta_tavolozza(Tavolozza::notte);
        QVERIFY(etichetta->graphicsEffect());
        QVERIFY(etichetta->palette() != di_giorno);
        banco.finestra().imposta_tavolozza(Tavolozza::progetto);
        QVERIFY(!etichetta->graphicsEffect());
        QCOMPARE(etichetta->palette(), di_giorno);
    }
};

QUORVANE_TEST_FINESTRA(LuogoDalFusoTest)
#include "luogo_dal_fuso_test.moc"
