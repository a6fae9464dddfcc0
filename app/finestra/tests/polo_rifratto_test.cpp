// SPDX-License-Identifier: MIT
// The window started with --latitude: the star where a polar scope aligned on
// the refracted pole shows it, at the observed place that quorvane-calc
// computes, and a caption that says so; below the horizon no star, and the
// caption says why. Looking north and looking south.

#include <QtTest>
#include <cmath>

#include "app/calc/calcolo.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/tests/banco_finestra.h"
#include "astro/stella_del_polo.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

using namespace quorvane;

namespace {

std::function<void(Finestra&)> con_opzioni(std::vector<std::string> argomenti) {
    return [argomenti = std::move(argomenti)](Finestra& f) {
        const auto esito = leggi_opzioni_finestra(argomenti);
        QVERIFY(!prova::errore_di(esito));
        ImpostazioniAvvio avvio = impostazioni_avvio(prova::valore_di(esito).comuni);
        f.form().imposta_avvio(std::move(avvio));
    };
}

// quorvane-calc's observed place for the arguments.
LuogoOsservato osservato_calc(const std::vector<std::string>& argomenti) {
    const auto esito = analizza_opzioni(std::vector<std::string_view>(argomenti.begin(), argomenti.end()));
    if (prova::errore_di(esito)) qFatal("%s", prova::errore_di(esito)->c_str());
    auto istante = calcola_istante(prova::valore_di(esito), prova::OrologioFisso{}, 0);
    Calcolo& c = std::get<Calcolo>(istante);
    SerieApparente serie(stella_del_polo(prova::valore_di(esito).comuni.polo));
    if (aggiungi_apparente(c, serie, prova::valore_di(esito).comuni.osservatore)) qFatal("refused");
    return *c.apparente->osservato;
}

// The angle of the star on the picture, degrees clockwise from the top, from
// the centre of its yellow pixels about the reticle's centre; NaN without any.
double angolo_stella(const QImage& immagine) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if ((immagine.pixel(x, y) & 0xffffff) == 0xffff00) sx += x + 0.5, sy += y + 0.5, ++n;
    if (n == 0) return std::nan("");
    const double dx = sx / n - immagine.width() / 2.0, dy = sy / n - immagine.height() / 2.0;
    return std::atan2(dx, -dy) * 180 / M_PI;
}

// The same for a star placed at that hour angle in that view, looking at that pole.
double angolo_atteso(double angolo_orario, Visione visione, Polo polo) {
    const PosizioneStella p = posizione_stella({0, 0, 1}, angolo_orario, visione, polo);
    return std::atan2(p.x, -p.y) * 180 / M_PI;
}

double differenza(double a, double b) { return std::remainder(a - b, 360.0); }

}  // namespace

class PoloRifrattoTest : public QObject {
    Q_OBJECT

private slots:
    // At 10 degrees from the equator, on the side of the pole looked at, the
    // air turns the star on the reticle by some degrees against the airless
    // sky (--pressure 0): by what quorvane-calc's observed place says, within
    // 0.1 degree, in each view. In the south the refracted pole stands at
    // minus the latitude, and the picture is mirrored.
    void the_star_moves_by_the_observed_place() {
        struct Guardato {
            Polo polo;
            const char *nome, *latitudine, *didascalia;
        };
        const Guardato poli[] = {
            {Polo::nord, "north", "10", "Polo rifratto a latitudine 10\u00b0: luogo osservato"},
            {Polo::sud, "south", "-10", "Polo rifratto a latitudine -10\u00b0: luogo osservato"},
        };
        for (const Guardato& p : poli)
            for (const Visione visione : {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata}) {
                const std::vector<std::string> istante = {"--zone",     "0",          "--longitude", "12.5",
                                                          "--latitude", p.latitudine, "--pole",      p.nome};
                const std::string vista = std::to_string(static_cast<int>(visione));
                std::vector<std::string> con_aria = istante, senza_aria = istante;
                con_aria.insert(con_aria.end(), {"--view", vista});
                senza_aria.insert(senza_aria.end(), {"--view", vista, "--pressure", "0"});
                Banco aria({"22.00.00", "30/04/2024"}, {1920, 1080}, con_opzioni(con_aria));
                Banco vuoto({"22.00.00", "30/04/2024"}, {1920, 1080}, con_opzioni(senza_aria));
                const double misurato = differenza(angolo_stella(aria.schermata()), angolo_stella(vuoto.schermata()));

                const std::vector<std::string> calc = {"--date", "2024-04-30", "--time", "22:00:00"};
                std::vector<std::string> calc_aria = calc, calc_vuoto = calc;
                calc_aria.insert(calc_aria.end(), con_aria.begin(), con_aria.end());
                calc_vuoto.insert(calc_vuoto.end(), senza_aria.begin(), senza_aria.end());
                const double atteso =
                    differenza(angolo_atteso(osservato_calc(calc_aria).angolo_orario, visione, p.polo),
                               angolo_atteso(osservato_calc(calc_vuoto).angolo_orario, visione, p.polo));
                const QByteArray caso = QStringLiteral("%1, view %2: moved %3, quorvane-calc %4 degrees")
                                            .arg(QString::fromUtf8(p.nome), QString::fromStdString(vista))
                                            .arg(misurato)
                                            .arg(atteso)
                                            .toUtf8();
                QVERIFY2(std::abs(atteso) > 1, caso.constData());
                QVERIFY2(std::abs(misurato - atteso) < 0.1, caso.constData());
                QCOMPARE(aria.testo("Label25"), QString::fromUtf8(p.didascalia));
            }
    }

    // Polaris from 34 degrees south, and sigma Octantis from 34 degrees
    // north: no star, the caption says why and names the star, and the
    // readouts still give its apparent place; the dial reads nothing.
    void below_the_horizon_no_star() {
        struct Caso {
            std::vector<std::string> argomenti;
            const char* didascalia;
        };
        const Caso casi[] = {
            {{"--latitude", "-34"}, "Polare sotto l'orizzonte: nessuna stella"},
            {{"--latitude", "-34", "--pole", "north"}, "Polare sotto l'orizzonte: nessuna stella"},
            {{"--latitude", "34", "--pole", "south"}, "sigma Ottante sotto l'orizzonte: nessuna stella"},
        };
        for (const Caso& c : casi) {
            std::vector<std::string> argomenti = {"--zone", "0", "--dial"};
            argomenti.insert(argomenti.end(), c.argomenti.begin(), c.argomenti.end());
            Banco banco({"21.30.00", "15/07/2025"}, {1024, 768}, con_opzioni(argomenti));
            QVERIFY2(std::isnan(angolo_stella(banco.schermata())), c.didascalia);
            QCOMPARE(banco.testo("Label25"), QString::fromUtf8(c.didascalia));
            QLabel* didascalia = banco.etichetta("Label25");
            QVERIFY2(
                didascalia->fontMetrics().horizontalAdvance(didascalia->text()) <= didascalia->contentsRect().width(),
                c.didascalia);
            QVERIFY(!banco.testo("Label6").isEmpty());
            QVERIFY(banco.testo("Label26").isEmpty());
            QCOMPARE(banco.finestra().accessibleDescription(), QStringLiteral("reticolo polare senza la stella"));
        }
    }
};

QUORVANE_TEST_FINESTRA(PoloRifrattoTest)
#include "polo_rifratto_test.moc"
