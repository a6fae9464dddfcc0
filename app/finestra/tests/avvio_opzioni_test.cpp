// SPDX-License-Identifier: MIT
// The window started with the command line's options, as the program starts
// it: the fields, the time base, the view and the colours of the first picture.

#include <QtTest>

#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/tests/banco_finestra.h"
#include "display/qt/colore_qt.h"
#include "testing/esito.h"

using namespace quorvane;

namespace {

// Feeds sample argument lists to leggi_opzioni_finestra and checks the window that starts from the
// result. A row of casi holds the arguments beside the widget texts, view and palette they must
// lead to. opzioni_data hands opzioni a row index; opzioni parses the row, applies the settings
// through the callback given to Banco, then compares controls, form state and one screenshot
// pixel. The callback has to act before the window starts, because the first picture is already
// computed from those settings.
struct Caso {
    const char* nome;
    std::vector<std::string> argomenti;
    const char *longitudine, *fuso, *base;
    Visione visione;
    const char* transito_alto;
    Tavolozza tavolozza;
};

// clang-format off
const Caso casi[] = {
    {"no options", {}, "0", "0", "Ora Solare", Visione::Radrizzata, "Transito al Meridiano Superiore",
     Tavolozza::progetto},
    {"Rome in summer",
     {"--longitude", "12.5", "--zone", "1", "--legal"},
     "12.5", "1", "Ora Legale", Visione::Radrizzata, "Transito al Meridiano Superiore", Tavolozza::progetto},
    {"New York, reversed, at night",
     {"--longitude=-74", "--zone", "-5", "--view", "3", "--night"},
     "-74", "-5", "Ora Solare", Visione::Rovesciata, "Transito al Meridiano Inferiore", Tavolozza::notte},
    {"left and right exchanged, Qt's options beside",
     {"-style", "Fusion", "--view", "2", "--zone", "5.5"},
     "0", "5.5", "Ora Solare", Visione::SemiRadrizzata, "Transito al Meridiano Superiore", Tavolozza::progetto},
};
// clang-format on

}  // namespace

class AvvioOpzioniTest : public QObject {
    Q_OBJECT

private slots:
    void opzioni_data() {
        QTest::addColumn<int>("indice");
        // Passing an index keeps the column a plain int, so Caso need not travel through Qt's
        // metatype system.
        for (std::size_t i = 0; i < std::size(casi); ++i) QTest::newRow(casi[i].nome) << static_cast<int>(i);
    }

    void opzioni() {
        QFETCH(int, indice);
        const Caso& c = casi[indice];
        const auto esito = leggi_opzioni_finestra(c.argomenti);
        // A failing QVERIFY returns from the method, so valore_di is read only after a parse
        // without error.
        QVERIFY(!prova::errore_di(esito));
        Banco banco({"21.30.00", "15/07/2025"}, {1024, 768}, [&](Finestra& f) {
            f.form().imposta_avvio(impostazioni_avvio(prova::valore_di(esito).comuni));
            if (prova::valore_di(esito).comuni.notte) f.imposta_tavolozza(Tavolozza::notte);
        });
        QCOMPARE(banco.testo("Text8"), QString(c.longitudine));
        QCOMPARE(banco.testo("Text9"), QString(c.fuso));
        QCOMPARE(banco.testo("Label21"), QString(c.base));
        // Against 0.0 QCOMPARE's relative tolerance shrinks to nothing, so the solar rows need an
        // exact zero.
        QCOMPARE(banco.finestra().form().stato().luogo.correzione_legale(),
                 QString(c.base) == "Ora Legale" ? -1.0 : 0.0);
        // Checking all three views also proves that the two not asked for are unselected.
        for (const Visione v : {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata})
            QCOMPARE(banco.finestra().opzione_selezionata(v), v == c.visione);
        QCOMPARE(banco.testo("Label10"), QString(c.transito_alto));
        QCOMPARE(banco.finestra().tavolozza(), c.tavolozza);
        // The date and time from the clock, and a first picture with its readouts.
        QCOMPARE(banco.testo("Text1"), QString(" 2025"));
        QVERIFY(!banco.testo("Label6").isEmpty());
        QCOMPARE(QApplication::focusWidget(), banco.controllo("Command3"));

        // The star where the form put it for these settings, in the colours shown.
        const StatoForm& s = banco.finestra().form().stato();
        // The view comes from the row, not the window, so a star drawn for another view is missed.
        const PosizioneStella p = posizione_stella(s.geometria, s.stella.angolo_orario, c.visione);
        const QImage schermata = banco.schermata();
        const ScalaProgetto& scala = banco.finestra().scala();
        const double dpr = schermata.devicePixelRatio();
        // pixelColor counts device pixels: with a ratio of 2, a scaled x of 300.4 reads column
        // 600.
        const QColor stella =
            schermata.pixelColor(QPoint(static_cast<int>(scala.x(p.x) * dpr), static_cast<int>(scala.y(p.y) * dpr)));
        const Colore atteso = in_tavolozza(colore_stella(), c.tavolozza);
        QCOMPARE(stella, colore_qt(atteso));
    }
};

QUORVANE_TEST_FINESTRA(AvvioOpzioniTest)
#include "avvio_opzioni_test.moc"
