// SPDX-License-Identifier: MIT
// The window started with --pole south: the captions that name the south pole
// and sigma Octantis, whole on one line like the north's, the descriptions for
// assistive technology, and the readouts of sigma Octantis.

#include <QtTest>

#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/tests/banco_finestra.h"
#include "testing/esito.h"

using namespace quorvane;

namespace {

// Gives Banco a function that sets up the window's form from command-line words. The words are
// moved into the closure, which may outlive this call. QVERIFY returns from the closure alone: a
// bad line marks the test failed, and the form is left without these settings.
std::function<void(Finestra&)> con_opzioni(std::vector<std::string> argomenti) {
    return [argomenti = std::move(argomenti)](Finestra& f) {
        const auto esito = leggi_opzioni_finestra(argomenti);
        QVERIFY(!prova::errore_di(esito));
        f.form().imposta_avvio(impostazioni_avvio(prova::valore_di(esito).comuni));
    };
}

}  // namespace

// Each slot opens a window of its own and shares nothing with the other, so their order does not
// matter. With Q_OBJECT in a .cpp, the moc output has to be included at the end.
class PoloSudTest : public QObject {
    Q_OBJECT

private slots:
    void captions_and_descriptions_name_the_south() {
        Banco banco({"22.30.00", "15/06/2025"}, {1024, 768}, con_opzioni({"--pole", "south", "--view", "2"}));
        QCOMPARE(banco.testo("Label9"), QStringLiteral("Polo Sud Vero"));
        QCOMPARE(banco.testo("Label18"), QStringLiteral("Polo Sud Vero"));
        QCOMPARE(banco.testo("Label3"), QStringLiteral("A. R.   sigma Ottante"));
        QCOMPARE(banco.testo("Label5"), QStringLiteral("Decl.   sigma Ottante"));
        // These three captions name neither a pole nor a star.
        QCOMPARE(banco.testo("Label4"), QStringLiteral("Distanza dal Polo"));
        QCOMPARE(banco.testo("Label10"), QStringLiteral("Transito al Meridiano Superiore"));
        QCOMPARE(banco.testo("Label17"), QStringLiteral("Transito al Meridiano Inferiore"));
        QCOMPARE(banco.pulsante("Command34")->accessibleDescription(),
                 QStringLiteral("calcola e disegna la posizione di sigma Ottante"));
        // The description is checked at its two ends only: the star's name first, the view chosen
        // by --view 2 last.
        QVERIFY2(banco.finestra().accessibleDescription().startsWith(QStringLiteral("sigma Ottante alle ")),
                 qPrintable(banco.finestra().accessibleDescription()));
        QVERIFY(banco.finestra().accessibleDescription().endsWith(QStringLiteral("visione semi-radrizzata")));
        // Only the leading figures are compared, enough to tell sigma Octantis from Polaris; both
        // declinations must carry the minus sign.
        QVERIFY(banco.testo("Label22").startsWith(QStringLiteral("21h")));
        QVERIFY(banco.testo("Label24").startsWith(QStringLiteral("-88°")));
        QVERIFY(banco.testo("Label8").startsWith(QStringLiteral("-88.")));
        // Each caption of one line shows whole on it, as the north's do.
        for (const char* nome : {"Label3", "Label5", "Label9", "Label18"}) {
            QLabel* e = banco.etichetta(nome);
            // One pixel of slack is allowed: in a box 100 wide, a text of 101 passes and one of
            // 102 fails.
            QVERIFY2(e->fontMetrics().horizontalAdvance(e->text()) <= e->contentsRect().width() + 1, nome);
        }
    }

    // The north is asked for by name here, so this covers the explicit option and not the default.
    void north_keeps_its_captions() {
        Banco banco({"22.30.00", "15/06/2025"}, {1024, 768}, con_opzioni({"--pole", "north"}));
        QCOMPARE(banco.testo("Label9"), QStringLiteral("Polo Nord Vero"));
        QCOMPARE(banco.testo("Label3"), QStringLiteral("A. R.   stella Polare"));
        QCOMPARE(banco.testo("Label5"), QStringLiteral("Decl.   stella Polare"));
        QCOMPARE(banco.pulsante("Command34")->accessibleDescription(),
                 QStringLiteral("calcola e disegna la posizione della stella Polare"));
        QVERIFY(banco.finestra().accessibleDescription().startsWith(QStringLiteral("stella Polare alle ")));
    }
};

QUORVANE_TEST_FINESTRA(PoloSudTest)
#include "polo_sud_test.moc"
