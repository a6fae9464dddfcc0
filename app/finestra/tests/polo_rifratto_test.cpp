// SPDX-License-Identifier: MIT
// The window started with --latitude: the star where a polar scope aligned on
// the refracted pole shows it, at the observed place that quorvane-calc
// computes, and a caption that says so; below the horizon no star, and the
// caption says why.

#include <QtTest>
#include <cmath>

#include "app/calc/calcolo.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/tests/banco_finestra.h"
#include "astro/polare_hipparcos.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

using namespace quorvane;

namespace {

std::function<void(Finestra&)> con_opzioni(std::vector<std::string> argomenti) {
    return [argomenti = std::move(argomenti)](Finestra& f) {
        const auto esito = leggi_opzioni_finestra(argomenti);
        QVERIFY(!prova::errore_di(esito));
        ImpostazioniAvvio avvio = impostazioni_avvio(prova::valore_di(esito).comuni);
        avvio.lettura_quadrante = prova::valore_di(esito).lettura_quadrante;
        f.form().imposta_avvio(std::move(avvio));
    };
}

// quorvane-calc's observed place for the arguments.
LuogoOsservato osservato_calc(const std::vector<std::string>& argomenti) {
    const auto esito = analizza_opzioni(std::vector<std::string_view>(argomenti.begin(), argomenti.end()));
    if (prova::errore_di(esito)) qFatal("%s", prova::errore_di(esito)->c_str());
    auto istante = calcola_istante(prova::valore_di(esito), OrologioFisso{}, 0);
    Calcolo& c = std::get<Calcolo>(istante);
    SerieApparente serie(polare_hipparcos());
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

// The same for a star placed at that hour angle in that view.
double angolo_atteso(double angolo_orario, Visione visione) {
    const PosizioneStella p = posizione_stella({0, 0, 1}, angolo_orario, visione);
    return std::atan2(p.x, -p.y) * 180 / M_PI;
}

double differenza(double a, double b) { return std::remainder(a - b, 360.0); }

}  // namespace

class PoloRifrattoTest : public QObject {
    Q_OBJECT

private slots:
    // At 10 degrees north the air turns the star on the reticle by some
    // degrees against the airless sky (--pressure 0): by what quorvane-calc's
    // observed place says, within 0.1 degree, in each view.
    void the_star_moves_by_the_observed_place() {
        const std::vector<std::string> istante = {"--zone", "0", "--longitude", "12.5", "--latitude", "10"};
        for (const Visione visione : {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata}) {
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
            const double atteso = differenza(angolo_atteso(osservato_calc(calc_aria).angolo_orario, visione),
                                             angolo_atteso(osservato_calc(calc_vuoto).angolo_orario, visione));
            const QByteArray caso = QStringLiteral("view %1: moved %2, quorvane-calc %3 degrees")
                                        .arg(QString::fromStdString(vista))
                                        .arg(misurato)
                                        .arg(atteso)
                                        .toUtf8();
            QVERIFY2(std::abs(atteso) > 1, caso.constData());
            QVERIFY2(std::abs(misurato - atteso) < 0.1, caso.constData());
            QCOMPARE(aria.testo("Label25"), QString::fromStdString(didascalia_polo_rifratto(10)));
            QCOMPARE(aria.testo("Label25"), QString::fromUtf8("Polo rifratto a latitudine 10\u00b0: luogo osservato"));
        }
    }

    // Polaris from 34 degrees south: no star, the caption says why, and the
    // readouts still give its apparent place; the dial reads nothing.
    void below_the_horizon_no_star() {
        Banco banco({"21.30.00", "15/07/2025"}, {1024, 768},
                    con_opzioni({"--latitude", "-34", "--zone", "0", "--dial"}));
        QVERIFY(std::isnan(angolo_stella(banco.schermata())));
        QCOMPARE(banco.testo("Label25"), QString::fromUtf8(didascalia_sotto_orizzonte));
        QLabel* didascalia = banco.etichetta("Label25");
        QVERIFY(didascalia->fontMetrics().horizontalAdvance(didascalia->text()) <= didascalia->contentsRect().width());
        QVERIFY(!banco.testo("Label6").isEmpty());
        QVERIFY(banco.testo("Label26").isEmpty());
        QCOMPARE(banco.finestra().accessibleDescription(), QStringLiteral("reticolo polare senza la stella"));
    }
};

QUORVANE_TEST_FINESTRA(PoloRifrattoTest)
#include "polo_rifratto_test.moc"
