// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/tests/lettura_disegno.h"
#include "astro/angoli.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

using Testi6 = std::array<std::string, 6>;

// One hour of solar time is 1.00273791 hours of sidereal time (Meeus, ch. 12): 15.041 degrees.
constexpr double ora_in_gradi_orari = 15 * 1.00273791;

// Place and time base act on the hour angle, and through it on the star's position; the six
// readouts must come out identical, text for text.
TEST(Comandi, LongitudeZoneAndLegalTimeMoveTheStarNotTheReadouts) {
    struct Caso {
        const char* source;
        std::function<void(prova::VistaMemoria&)> azione;
        double delta_angolo_orario;  // degrees
    };
    // With a zone one hour further east, or with legal time, the same clock reading is an instant
    // one hour earlier, so the hour angle falls by 15 * 1.00273791 = 15.041 degrees. The tolerance
    // of 0.001 is fine enough to tell this from a plain 15.
    const Caso casi[] = {
        {"15 degrees east",
         [](prova::VistaMemoria& v) {
             v.incolla(Campo::longitudine, "15");
             v.lascia(Campo::longitudine);
         },
         ora_in_gradi_orari},
        {"zone one hour east",
         [](prova::VistaMemoria& v) {
             v.incolla(Campo::fuso, "1");
             v.lascia(Campo::fuso);
         },
         -ora_in_gradi_orari},
        {"legal time", [](prova::VistaMemoria& v) { v.premi("Command1"); }, -ora_in_gradi_orari},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        prova::FormDiProva prova;
        prova.avvia();
        // A reference to the form's live state: after the action it shows the new values, which is
        // why the earlier hour angle is copied out first.
        const StatoForm& s = prova.form.stato();
        const double angolo_prima = s.stella.angolo_orario;
        const Letture6 letture_prima = letture(prova.vista);

        c.azione(prova.vista);
        // Pasting into a field and leaving it does not place the star anew, so the longitude and
        // zone cases need this computation.
        prova.vista.premi("Command34");

        EXPECT_NEAR(s.stella.angolo_orario - angolo_prima, c.delta_angolo_orario, 0.001);
        EXPECT_EQ(letture(prova.vista), letture_prima);
        const std::optional<Punto> stella = centro_stella(prova.vista.registrazione());
        ASSERT_TRUE(stella);
        const double h = s.stella.angolo_orario * radianti_per_grado;
        // The star lies on a circle of 0.85 of the radius, and a growing hour angle first moves it
        // towards smaller x. With the start-up sizes that circle measures 4847.04: 0 degrees gives
        // x 7680 and y 912.96, and 90 degrees gives x 2832.96 and y 5760.
        EXPECT_NEAR(stella->x, s.geometria.centro_x - 0.85 * s.geometria.raggio * std::sin(h), 0.01);
        EXPECT_NEAR(stella->y, s.geometria.centro_y - 0.85 * s.geometria.raggio * std::cos(h), 0.01);
    }
}

TEST(Comandi, TimeBaseTogglesAndRecomputesAtEveryPress) {
    prova::FormDiProva prova;
    prova.avvia();
    struct Passo {
        const char* base;
        double correzione;
    };
    // Start-up is in solar time, so the first press goes to legal time, with a correction of -1
    // hour, and the second comes back to 0.
    for (const Passo& atteso : {Passo{"Ora Legale", -1}, Passo{"Ora Solare", 0}}) {
        SCOPED_TRACE(atteso.base);
        // Without this the star of the previous cycle would satisfy the checks below even if the
        // press drew nothing. Command34 is not pressed, as the button has to recompute by itself.
        prova.form.pulisci();
        prova.vista.premi("Command1");
        EXPECT_EQ(prova.vista.didascalia(Etichetta::base_oraria), atteso.base);
        EXPECT_EQ(prova.form.stato().luogo.correzione_legale(), atteso.correzione);
        EXPECT_TRUE(centro_stella(prova.vista.registrazione()));
        EXPECT_FALSE(letture_vuote(prova.vista));
    }
}

TEST(Comandi, NowReadsTheClockAgainKeepingLegalTimeAndTheAutoRun) {
    prova::FormDiProva prova({"9.05.03", "15/06/2000"});
    prova.avvia();
    // Three things that "adesso" must leave alone: legal time, the run of timer 1 started by
    // Command55, and a longitude entered by hand.
    prova.vista.premi("Command1");
    prova.vista.premi("Command55");
    prova.vista.incolla(Campo::longitudine, "12.5");

    // The new reading is 1 March, day before month. It reaches the fields only when Command33
    // reads the clock.
    prova.orologio.lettura = {"23.10.00", "01/03/2024"};
    prova.vista.premi("Command33");
    // Numbers that the form writes itself carry a leading space, unlike the pasted "12.5", which
    // stays as entered.
    EXPECT_EQ(campi_data_ora(prova.vista), (Testi6{" 2024", " 3", " 1", " 23", " 10", " 0"}));
    EXPECT_EQ(prova.vista.didascalia(Etichetta::base_oraria), "Ora Legale");
    EXPECT_EQ(prova.form.stato().luogo.correzione_legale(), -1);
    EXPECT_EQ(prova.vista.testo(Campo::longitudine), "12.5");
    EXPECT_EQ(prova.vista.opzione(), Visione::Radrizzata);
    EXPECT_TRUE(prova.vista.timer_attivo(1));
    EXPECT_TRUE(centro_stella(prova.vista.registrazione()));

    // The run goes on from the instant just read.
    prova.vista.scatta(1);
    // One tick of timer 1 adds a day: 1 March becomes 2. Had the run kept its old instant, the day
    // would be 16.
    EXPECT_EQ(prova.vista.testo(Campo::giorno), " 2");
}

TEST(Comandi, ResetEmptiesTheInstantAndCalculateStillDrawsYearZero) {
    prova::FormDiProva prova;
    prova.avvia();
    // Starts timer 5, which must still be running after the reset.
    prova.vista.premi("Command57");
    prova.vista.premi("Command25");

    const prova::VistaMemoria& v = prova.vista;
    const StatoForm& s = prova.form.stato();
    // Six empty texts: the reset empties the fields and does not write zeros, while longitude and
    // zone show "0".
    EXPECT_EQ(campi_data_ora(v), Testi6{});
    EXPECT_EQ(v.testo(Campo::longitudine), "0");
    EXPECT_EQ(v.testo(Campo::fuso), "0");
    EXPECT_FALSE(centro_stella(v.registrazione()));
    // The bare reticle: its 5848 lines and three circles, with no star.
    EXPECT_EQ(v.registrazione().linee(), 5848u);
    EXPECT_EQ(v.registrazione().cerchi(), 3u);
    EXPECT_TRUE(letture_vuote(v));
    EXPECT_TRUE(v.timer_attivo(5));
    // The state follows the fields: the instant is year 0 at once.
    EXPECT_EQ(s.istante.anno, 0);
    EXPECT_EQ(s.istante.giorno, 0);

    // Empty fields count as zero, so the computation goes through and draws a star, yet it must
    // not write those zeros into the fields.
    prova.vista.premi("Command34");
    EXPECT_EQ(campi_data_ora(v), Testi6{});
    EXPECT_EQ(s.istante.anno, 0);
    EXPECT_EQ(s.istante.mese, 0);
    EXPECT_EQ(s.istante.giorno, 0);
    EXPECT_EQ(s.istante.ore + s.istante.minuti + s.istante.secondi, 0);
    EXPECT_TRUE(centro_stella(v.registrazione()));
    EXPECT_FALSE(letture_vuote(v));
}

TEST(Comandi, ExitAndDoubleClickEndWithoutTouchingAnything) {
    struct Caso {
        const char* source;
        std::function<void(prova::VistaMemoria&)> azione;
    };
    const Caso casi[] = {
        {"ESCI", [](prova::VistaMemoria& v) { v.premi("Command3"); }},
        {"double-click on the surface", [](prova::VistaMemoria& v) { v.doppio_clic(); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        prova::FormDiProva prova;
        prova.avvia();
        // Leaves timer 3 running, so that the test can tell whether leaving stops it.
        prova.vista.premi("Command56");
        // The drawing and the fields are copied before the action, to show that ending clears and
        // rewrites nothing.
        const SuperficieRegistrata disegno = prova.vista.registrazione();
        const Testi6 campi = campi_data_ora(prova.vista);

        c.azione(prova.vista);
        EXPECT_EQ(prova.vista.uscite(), 1);
        EXPECT_TRUE(prova.vista.timer_attivo(3));  // nothing is stopped first
        EXPECT_TRUE(prova.vista.registrazione() == disegno);
        EXPECT_EQ(campi_data_ora(prova.vista), campi);
    }
}

TEST(Comandi, UnknownNamesAndTimersDoNothing) {
    prova::FormDiProva prova;
    prova.avvia();
    const SuperficieRegistrata disegno = prova.vista.registrazione();
    const Testi6 campi = campi_data_ora(prova.vista);
    const int cambi = prova.vista.cambi();

    // The names go straight to the form, without the view in between. The last two differ from a
    // working name only by a small initial and a trailing space, so names must match exactly.
    for (const char* nome :
         {"", "Command2", "Command41", "Command61", "Label21", "Text1", "Option4", "command34", "Command34 "})
        prova.form.clic(nome);
    // The timers run from 1 to 6: 0 and 7 are the nearest numbers outside, and -1 is a negative
    // one.
    for (int n : {0, 7, -1}) prova.form.timer(n);

    EXPECT_TRUE(prova.vista.registrazione() == disegno);
    EXPECT_EQ(campi_data_ora(prova.vista), campi);
    EXPECT_EQ(prova.vista.cambi(), cambi);
    EXPECT_EQ(prova.vista.uscite(), 0);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(prova.vista.timer_attivo(n));
}

}  // namespace
}  // namespace quorvane
