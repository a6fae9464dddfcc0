// SPDX-License-Identifier: MIT
// The window started with --dial: under the reticle the star's clock reading
// and hour angle, as quorvane-calc reads them, in every view and with the
// apparent place too, and looking south; covering no control and no ring at any scale; none
// without the option.

#include <QtTest>
#include <cmath>

#include "app/calc/calcolo.h"
#include "app/calc/campi_uscita.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/tests/banco_finestra.h"
#include "astro/stella_del_polo.h"
#include "display/qt/superficie_immagine.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

using namespace quorvane;

namespace {

// The window as the program starts it with these arguments.
std::function<void(Finestra&)> con_opzioni(std::vector<std::string> argomenti) {
    return [argomenti = std::move(argomenti)](Finestra& f) {
        const auto esito = leggi_opzioni_finestra(argomenti);
        QVERIFY(!prova::errore_di(esito));
        ImpostazioniAvvio avvio = impostazioni_avvio(prova::valore_di(esito).comuni);
        f.form().imposta_avvio(std::move(avvio));
        if (prova::valore_di(esito).comuni.notte) f.imposta_tavolozza(Tavolozza::notte);
    };
}

// quorvane-calc's value of one output field for the arguments.
std::string campo_calc(const std::vector<std::string>& argomenti, std::string_view nome) {
    const auto esito = analizza_opzioni(std::vector<std::string_view>(argomenti.begin(), argomenti.end()));
    if (prova::errore_di(esito)) return "refused: " + *prova::errore_di(esito);
    auto istante = calcola_istante(prova::valore_di(esito), prova::OrologioFisso{}, 0);
    if (!std::holds_alternative<Calcolo>(istante)) return "refused";
    Calcolo& c = std::get<Calcolo>(istante);
    SerieApparente serie(stella_del_polo(prova::valore_di(esito).comuni.polo));
    if (prova::valore_di(esito).comuni.apparente && aggiungi_apparente(c, serie, std::nullopt)) return "refused";
    for (const CampoUscita& campo : campi_uscita(prova::valore_di(esito))) {
        if (nome_completo(campo) != nome) continue;
        const ValoreUscita valore = campo.valore(c);
        std::string_view appoggio;
        if (const std::string_view* testo = testo_di(valore, appoggio)) return std::string(*testo);
        if (const double* numero = std::get_if<double>(&valore)) return std::to_string(*numero);
    }
    return "no field " + std::string(nome);
}

const QSize schermi[] = {{1024, 768}, {800, 600}, {1920, 1080}, {768, 1024}, {1350, 450}, {3840, 2160}};

}  // namespace

class LetturaQuadranteTest : public QObject {
    Q_OBJECT

private slots:
    // "stella Polare alle H:MM · angolo orario Xh Ym": the reading and the hour
    // angle that quorvane-calc gives for the same instant, zone, longitude and
    // view, to the minute; with --apparent those of the apparent place; with
    // --pole south sigma Octantis's on the mirrored dial.
    void the_reading_is_quorvane_calcs() {
        struct Guardato {
            const char *polo, *stella;
        };
        const Guardato poli[] = {{"north", "stella Polare"}, {"south", "sigma Ottante"}};
        struct Istante {
            LetturaOrologio orologio;
            const char *data, *ora;
        };
        const Istante istanti[] = {
            {{"22.00.00", "30/04/2024"}, "2024-04-30", "22:00:00"},
            {{"3.15.40", "01/01/2025"}, "2025-01-01", "03:15:40"},
            {{"12.00.00", "21/06/2030"}, "2030-06-21", "12:00:00"},
            {{"18.45.10", "15/10/1995"}, "1995-10-15", "18:45:10"},
        };
        for (const Guardato& guardato : poli) {
            for (const Istante& istante : istanti) {
                for (const char* vista : {"1", "2", "3"}) {
                    for (const bool apparente : {false, true}) {
                        std::vector<std::string> comuni = {"--zone", "0",   "--longitude", "12.5",
                                                           "--view", vista, "--pole",      guardato.polo};
                        if (apparente) comuni.push_back("--apparent");
                        std::vector<std::string> finestra = comuni;
                        finestra.push_back("--dial");
                        Banco banco(istante.orologio, {1024, 768}, con_opzioni(finestra));

                        std::vector<std::string> calc = {"--date", istante.data, "--time", istante.ora};
                        calc.insert(calc.end(), comuni.begin(), comuni.end());
                        const std::string prefisso = apparente ? "apparent." : "";
                        const std::string lettura = campo_calc(calc, prefisso + "clock_reading");
                        const double angolo = std::stod(campo_calc(calc, prefisso + "hour_angle_deg"));
                        const long minuti = std::lround(angolo / 15 * 60) % (24 * 60);
                        const QString attesa =
                            QStringLiteral("%1 alle %2 \u00b7 angolo orario %3h %4m")
                                .arg(QString::fromUtf8(guardato.stella), QString::fromStdString(lettura))
                                .arg(minuti / 60)
                                .arg(minuti % 60);
                        QCOMPARE(banco.testo("Label26"), attesa);
                        // The picture's description reads the same clock.
                        QVERIFY(banco.finestra().accessibleDescription().startsWith(
                            QStringLiteral("%1 alle %2 ")
                                .arg(QString::fromUtf8(guardato.stella), QString::fromStdString(lettura))));
                    }
                }
            }
        }
    }

    // Updated at each recompute: a step of the hour moves it on.
    void follows_every_recompute() {
        Banco banco({"22.00.00", "30/04/2024"}, {1024, 768}, con_opzioni({"--dial", "--zone", "0"}));
        const QString prima = banco.testo("Label26");
        banco.clic("Command24");  // the hour's ">"
        QVERIFY(banco.testo("Label26") != prima);
        QVERIFY(banco.testo("Label26").startsWith(QStringLiteral("stella Polare alle ")));
        banco.clic("Command25");  // "imposta": no star, no reading
        QVERIFY(banco.testo("Label26").isEmpty());
    }

    // Below the reticle's outer ring at every scale and shape: over no other
    // control and no drawn pixel of the picture, its caption whole on one line.
    void covers_nothing_at_every_scale() {
        for (const QSize& schermo : schermi) {
            const QByteArray caso = QStringLiteral("%1x%2").arg(schermo.width()).arg(schermo.height()).toUtf8();
            Banco banco({"23.59.00", "30/04/2024"}, schermo, con_opzioni({"--dial", "--latitude", "10"}));
            QLabel* lettura = banco.etichetta("Label26");
            QVERIFY2(lettura && lettura->isVisible(), caso.constData());
            const QRect sua = lettura->geometry();
            for (const QWidget* w : banco.finestra().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != lettura && w->isVisible())
                    QVERIFY2(!w->geometry().intersects(sua), qPrintable(caso + " over " + w->objectName()));
            QVERIFY2(lettura->fontMetrics().horizontalAdvance(lettura->text()) <= lettura->contentsRect().width(),
                     caso.constData());
            QVERIFY2(lettura->fontMetrics().height() <= lettura->contentsRect().height() + 1, caso.constData());
            const QImage disegno = dynamic_cast<SuperficieImmagine&>(banco.finestra().superficie()).immagine();
            for (int y = sua.top(); y <= sua.bottom(); ++y)
                for (int x = sua.left(); x <= sua.right(); ++x)
                    QVERIFY2(disegno.pixel(x, y) == qRgb(0, 0, 0),
                             qPrintable(caso + QStringLiteral(": the picture drawn at %1,%2").arg(x).arg(y)));
        }
    }

    void without_the_option_there_is_none() {
        Banco banco({"22.00.00", "30/04/2024"}, {1024, 768}, con_opzioni({"--apparent", "--latitude", "10"}));
        QVERIFY(!banco.finestra().findChild<QLabel*>(QStringLiteral("Label26")));
    }
};

QUORVANE_TEST_FINESTRA(LetturaQuadranteTest)
#include "lettura_quadrante_test.moc"
