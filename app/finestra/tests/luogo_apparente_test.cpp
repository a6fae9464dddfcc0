// The window started with --apparent: the star and the readouts from the
// apparent place, and the small caption under the reticle, in the colours
// shown; without the option there is no such caption at all.

#include <QtTest>

#include "app/finestra/opzioni_finestra.h"
#include "display/letture.h"
#include "banco_finestra.h"

using namespace quorvane;

namespace {

// The window as the program starts it with these arguments.
std::function<void(Finestra&)> con_opzioni(std::vector<std::string> argomenti) {
    return [argomenti = std::move(argomenti)](Finestra& f) {
        const EsitoOpzioniFinestra esito = leggi_opzioni_finestra(argomenti);
        QVERIFY(!esito.errore);
        f.form().imposta_avvio(impostazioni_avvio(esito.opzioni.comuni));
        if (esito.opzioni.comuni.notte) f.imposta_tavolozza(Tavolozza::notte);
    };
}

}  // namespace

class LuogoApparenteTest : public QObject {
    Q_OBJECT

private slots:
    void caption_under_the_reticle() {
        Banco banco({"21.30.00", "15/07/2025"}, {1024, 768}, con_opzioni({"--apparent", "--longitude", "12.5"}));
        QLabel* didascalia = banco.etichetta("Label25");
        QVERIFY(didascalia);
        QVERIFY(didascalia->isVisible());
        QCOMPARE(didascalia->text(), QString(didascalia_luogo_apparente));
        // Under the lower transit's caption, centred on the reticle, and its
        // caption shown whole on one line.
        const QRect basso = banco.etichetta("Label17")->geometry();
        const QRect sua = didascalia->geometry();
        QVERIFY(sua.top() >= basso.bottom());
        QVERIFY(sua.bottom() < banco.finestra().height());
        QVERIFY(std::abs(sua.center().x() - banco.finestra().width() / 2) <= 2);
        QVERIFY(didascalia->fontMetrics().horizontalAdvance(didascalia->text()) <= sua.width());
    }

    void star_and_readouts_from_the_apparent_place() {
        Banco metodo({"21.30.00", "15/07/2025"}, {1024, 768}, con_opzioni({"--longitude", "12.5"}));
        Banco apparente({"21.30.00", "15/07/2025"}, {1024, 768}, con_opzioni({"--apparent", "--longitude", "12.5"}));
        QVERIFY(apparente.testo("Label6") != metodo.testo("Label6"));
        QVERIFY(apparente.testo("Label8") != metodo.testo("Label8"));
        const Osservazione& s = apparente.finestra().form().stato();
        Osservazione copia = s;
        QCOMPARE(apparente.testo("Label6").toStdString(), calcola_letture(copia).Label6);
        const PosizioneStella p = posizione_stella(geometria(s), s.angolo_orario, Visione::Radrizzata);
        const QColor stella =
            apparente.schermata().pixelColor(QPoint(static_cast<int>(p.x / 15), static_cast<int>(p.y / 15)));
        const Colore atteso = colore_stella();
        QCOMPARE(stella, QColor(atteso.r, atteso.g, atteso.b));
    }

    void a_year_outside_the_range() {
        Banco banco({"21.30.00", "15/07/1750"}, {1024, 768}, con_opzioni({"--apparent"}));
        QCOMPARE(banco.testo("Label25"), QString::fromStdString(didascalia_fuori_anni()));
        QVERIFY(banco.testo("Label6").isEmpty());
    }

    void night_vision_takes_the_caption_too() {
        Banco banco({"21.30.00", "15/07/2025"}, {1024, 768}, con_opzioni({"--apparent", "--night"}));
        QLabel* didascalia = banco.etichetta("Label25");
        QVERIFY(didascalia);
        const QPalette di_notte = didascalia->palette();
        QVERIFY(didascalia->graphicsEffect());
        banco.finestra().imposta_tavolozza(Tavolozza::progetto);
        QVERIFY(!didascalia->graphicsEffect());
        QVERIFY(didascalia->palette() != di_notte);
    }

    void without_the_option_there_is_no_caption() {
        Banco banco({"21.30.00", "15/07/2025"}, {1024, 768}, con_opzioni({"--longitude", "12.5"}));
        QVERIFY(!banco.finestra().findChild<QLabel*>(QStringLiteral("Label25")));
    }
};

QUORVANE_TEST_FINESTRA(LuogoApparenteTest)
#include "luogo_apparente_test.moc"
