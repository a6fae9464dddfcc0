// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/tabella_controlli.h"
#include "app/tests/lettura_disegno.h"
#include "astro/testo_campo.h"
#include "entry/passi.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

using Testi6 = std::array<std::string, 6>;

// The cast relies on Unita and Campo numbering the date and time units in the same order;
// reordering either one would make the tests look at the wrong field.
Campo campo_di(Unita unita) { return static_cast<Campo>(static_cast<int>(unita)); }

// An instant from which no step of any button carries into another unit.
void istante_lontano_dai_riporti(prova::VistaMemoria& vista) {
    // In the order of Campo from year to seconds, since the loop turns the index straight into a
    // field.
    const char* testi[] = {"2000", "6", "15", "12", "30", "30"};
    for (int i = 0; i < 6; ++i) vista.incolla(static_cast<Campo>(i), testi[i]);
}

// Presses each step button once on a fresh form and checks all six fields, so a step that also
// disturbs another unit is caught.
TEST(Passi, EveryButtonMovesItsUnitAndRecomputes) {
    for (const PulsantePasso& pulsante : pulsanti_passo) {
        SCOPED_TRACE(pulsante.nome);
        prova::FormDiProva prova;
        prova.avvia();
        istante_lontano_dai_riporti(prova.vista);
        const Testi6 prima = campi_data_ora(prova.vista);

        prova.vista.premi(pulsante.nome);
        const Testi6 dopo = campi_data_ora(prova.vista);
        for (int i = 0; i < 6; ++i) {
            // Only the button's own unit may move, by its signed quantity. Values are compared,
            // not texts, because a pasted "6" may come back as " 6" after the write.
            const double atteso =
                valore_campo(prima[i]) + (static_cast<Campo>(i) == campo_di(pulsante.unita) ? pulsante.quantita : 0);
            EXPECT_EQ(valore_campo(dopo[i]), atteso) << "Text" << i + 1;
        }
        EXPECT_EQ(prova.form.stato().istante.anno, valore_campo(dopo[0]));
        // A field's check clears the star and the readouts, so finding them here shows that the
        // recompute came after the last field was written.
        EXPECT_TRUE(centro_stella(prova.vista.registrazione()));
        EXPECT_FALSE(letture_vuote(prova.vista));
    }
}

// Covers steps that cross a boundary. One minute after 23:59:20 on 31 December 2023 is 0:00:20 on
// 1 January 2024: five fields change and the seconds stay.
TEST(Passi, CarriesUpToTheYearAndFromEmptyFields) {
    struct Caso {
        const char* source;
        Testi6 prima;
        const char* pulsante;
        Testi6 dopo;
    };
    const Caso casi[] = {
        {"minute > at 23:59 on 31 December",
         {"2023", "12", "31", "23", "59", "20"},
         "Command21",
         {" 2024", " 1", " 1", " 0", " 0", " 20"}},
        {"second < at 0:00:00 on 1 January",
         {"2024", "1", "1", "0", "0", "0"},
         "Command22",
         {" 2023", " 12", " 31", " 23", " 59", " 59"}},
        // The write-back gives " 0" to every field; the month and day checks raise theirs to "1".
        {"minute > with every field empty", {"", "", "", "", "", ""}, "Command21", {" 0", "1", "1", " 0", " 1", " 0"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        prova::FormDiProva prova;
        prova.avvia();
        // Pasted as they are, so the empty row really starts from fields without text.
        for (int i = 0; i < 6; ++i) prova.vista.incolla(static_cast<Campo>(i), c.prima[i]);
        prova.vista.premi(c.pulsante);
        // An exact comparison of texts, leading spaces included, unlike the numeric one in the
        // test above.
        EXPECT_EQ(campi_data_ora(prova.vista), c.dopo);
        EXPECT_TRUE(centro_stella(prova.vista.registrazione()));
    }
}

// Follows each automatic run through its life: the click that starts it, two ticks, the click that
// stops it, and a late tick.
TEST(Passi, AutoRunStartsStepsTickByTickAndStops) {
    for (const CorsaAutomatica& corsa : corse_automatiche) {
        SCOPED_TRACE(corsa.pulsante);
        prova::FormDiProva prova;
        prova.avvia();
        istante_lontano_dai_riporti(prova.vista);
        // Pasting the instant has cleared the picture; this recompute draws it again, so the
        // surface copied below is a complete one.
        prova.vista.premi("Command34");
        const Testi6 inizio = campi_data_ora(prova.vista);
        const SuperficieRegistrata disegno = prova.vista.registrazione();

        // The click starts the run and moves nothing.
        prova.vista.premi(corsa.pulsante);
        EXPECT_TRUE(prova.vista.timer_attivo(corsa.timer));
        EXPECT_EQ(campi_data_ora(prova.vista), inizio);
        EXPECT_TRUE(prova.vista.registrazione() == disegno);
        for (const CorsaAutomatica& altra : corse_automatiche) {
            // The button of the running timer stays enabled because the same button must also stop
            // the run.
            EXPECT_EQ(prova.vista.pulsante_abilitato(altra.pulsante), altra.timer == corsa.timer) << altra.pulsante;
            // A disabled button takes no click: no second run can start.
            if (altra.pulsante != corsa.pulsante) prova.vista.premi(altra.pulsante);
        }
        // Checked after the clicks on the other five buttons, so it also proves that none of them
        // started its timer.
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(prova.vista.timer_attivo(n), n == corsa.timer);

        // Two ticks, two steps, each ending in a full cycle. A seconds run moves
        // the minute and keeps the seconds.
        const Campo campo = corsa.unita == Unita::secondi ? Campo::minuti : campo_di(corsa.unita);
        // A seconds run is followed in the minutes field, so its quantity is converted: 60 seconds
        // would be one minute a tick.
        const double passo = corsa.unita == Unita::secondi ? corsa.quantita / 60 : corsa.quantita;
        for (int tick = 1; tick <= 2; ++tick) {
            prova.form.pulisci();
            prova.vista.scatta(corsa.timer);
            // Measured from the start and not from the previous tick, so the second tick must
            // stand exactly two steps away.
            EXPECT_EQ(valore_campo(prova.vista.testo(campo)),
                      valore_campo(inizio[static_cast<int>(campo)]) + tick * passo);
            // Holds for every run, whatever its unit.
            EXPECT_EQ(valore_campo(prova.vista.testo(Campo::secondi)), valore_campo(inizio[5]));
            EXPECT_TRUE(centro_stella(prova.vista.registrazione()));
        }

        // The second click stops it where the last tick left the instant.
        const Testi6 fine = campi_data_ora(prova.vista);
        prova.vista.premi(corsa.pulsante);
        EXPECT_FALSE(prova.vista.timer_attivo(corsa.timer));
        for (const CorsaAutomatica& altra : corse_automatiche)
            EXPECT_TRUE(prova.vista.pulsante_abilitato(altra.pulsante)) << altra.pulsante;
        // A tick that arrives after the stop must change nothing.
        prova.vista.scatta(corsa.timer);
        EXPECT_EQ(campi_data_ora(prova.vista), fine);
    }
}

}  // namespace
}  // namespace quorvane
