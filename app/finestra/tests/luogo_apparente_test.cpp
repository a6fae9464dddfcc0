// SPDX-License-Identifier: MIT
// The window started with --apparent: the star and the readouts from the
// apparent place, and the small caption under the reticle, in the colours
// shown; without the option there is no such caption at all. quorvane-calc's
// picture of the same instant puts the star where the window does.

#include <QtTest>

#include "app/calc/calcolo.h"
#include "app/calc/immagine.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/tests/banco_finestra.h"
#include "astro/polare_hipparcos.h"
#include "display/letture.h"
#include "display/qt/colore_qt.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

using namespace quorvane;

namespace {

// The window as the program starts it with these arguments.
std::function<void(Finestra&)> con_opzioni(std::vector<std::string> argomenti) {
    return [argomenti = std::move(argomenti)](Finestra& f) {
        const auto esito = leggi_opzioni_finestra(argomenti);
        QVERIFY(!prova::errore_di(esito));
        f.form().imposta_avvio(impostazioni_avvio(prova::valore_di(esito).comuni));
        if (prova::valore_di(esito).comuni.notte) f.imposta_tavolozza(Tavolozza::notte);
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
        // Just above the lower transit's caption, clear of the star's circle,
        // centred on the reticle, and its caption shown whole on one line.
        const QRect basso = banco.etichetta("Label17")->geometry();
        const QRect sua = didascalia->geometry();
        QVERIFY(sua.bottom() < basso.top());
        QVERIFY(sua.top() > banco.etichetta("Label18")->geometry().bottom());
        QVERIFY(sua.bottom() < banco.finestra().height());
        QVERIFY(std::abs(sua.center().x() - banco.finestra().width() / 2) <= 2);
        QVERIFY(didascalia->fontMetrics().horizontalAdvance(didascalia->text()) <= sua.width());
    }

    void star_and_readouts_from_the_apparent_place() {
        Banco metodo({"21.30.00", "15/07/2025"}, {1024, 768}, con_opzioni({"--longitude", "12.5"}));
        Banco apparente({"21.30.00", "15/07/2025"}, {1024, 768}, con_opzioni({"--apparent", "--longitude", "12.5"}));
        QVERIFY(apparente.testo("Label6") != metodo.testo("Label6"));
        QVERIFY(apparente.testo("Label8") != metodo.testo("Label8"));
        const StatoForm& s = apparente.finestra().form().stato();
        QCOMPARE(apparente.testo("Label6").toStdString(), calcola_letture(s.stella).ascensione_gradi);
        const PosizioneStella p = posizione_stella(s.geometria, s.stella.angolo_orario, Visione::Radrizzata);
        const QColor stella =
            apparente.schermata().pixelColor(QPoint(static_cast<int>(p.x / 15), static_cast<int>(p.y / 15)));
        const Colore atteso = colore_stella();
        QCOMPARE(stella, colore_qt(atteso));
    }

    // quorvane-calc's picture of the same instant, zone, longitude, view and
    // size draws the star where the window draws it: with --apparent at the
    // apparent place, without it at the method's (here 4 pixels apart).
    void the_calc_picture_puts_the_star_where_the_window_does() {
        struct Caso {
            const char* nome;
            std::vector<std::string> opzioni;
            Visione visione;
        };
        const Caso casi[] = {
            {"apparent, upright", {"--apparent", "--view", "1"}, Visione::Radrizzata},
            {"apparent, reversed", {"--apparent", "--view", "3"}, Visione::Rovesciata},
            {"method, mirrored", {"--view", "2"}, Visione::SemiRadrizzata},
        };
        for (const Caso& caso : casi) {
            std::vector<std::string> finestra = {"--zone", "0", "--longitude", "12.5"};
            finestra.insert(finestra.end(), caso.opzioni.begin(), caso.opzioni.end());
            Banco banco({"22.00.00", "30/04/2024"}, {1024, 768}, con_opzioni(finestra));
            const QImage schermata = banco.schermata();

            std::vector<std::string_view> calc = {"--date", "2024-04-30", "--time", "22:00:00"};
            calc.insert(calc.end(), finestra.begin(), finestra.end());
            const auto esito = analizza_opzioni(calc);
            QVERIFY2(!prova::errore_di(esito), caso.nome);
            auto istante = calcola_istante(prova::valore_di(esito), prova::OrologioFisso{}, 0);
            QVERIFY2(std::holds_alternative<Calcolo>(istante), caso.nome);
            Calcolo& c = std::get<Calcolo>(istante);
            SerieApparente serie(polare_hipparcos());
            if (prova::valore_di(esito).comuni.apparente)
                QVERIFY2(!aggiungi_apparente(c, serie, std::nullopt), caso.nome);
            const QImage immagine = disegna_immagine(richiesta_immagine(c, caso.visione, 1024, 768, false));

            // The star disk, pixel by pixel, around where the window drew it,
            // but for what the window's own controls cover (Label25's box
            // hides the top of the star at this instant).
            QRegion controlli;
            for (const QWidget* w : banco.finestra().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible()) controlli += w->geometry();
            const StatoForm& s = banco.finestra().form().stato();
            const PosizioneStella p = posizione_stella(s.geometria, s.stella.angolo_orario, caso.visione);
            const QPoint centro(static_cast<int>(p.x / 15), static_cast<int>(p.y / 15));
            const QColor giallo(255, 255, 0);
            QVERIFY2(schermata.pixelColor(centro) == giallo, caso.nome);
            int gialli = 0;
            for (int y = centro.y() - 30; y <= centro.y() + 30; ++y) {
                for (int x = centro.x() - 30; x <= centro.x() + 30; ++x) {
                    if (controlli.contains(QPoint(x, y))) continue;
                    const bool nella_finestra = schermata.pixelColor(x, y) == giallo;
                    gialli += nella_finestra;
                    QVERIFY2(nella_finestra == (immagine.pixelColor(x, y) == giallo),
                             qPrintable(QStringLiteral("%1: %2,%3").arg(caso.nome).arg(x).arg(y)));
                }
            }
            QVERIFY2(gialli > 50, caso.nome);
        }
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
