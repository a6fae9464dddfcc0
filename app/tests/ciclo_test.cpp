// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/tests/lettura_disegno.h"
#include "astro/testo_campo.h"
#include "display/letture.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

// Runs whole compute cycles on the form with a view held in memory, then reads back the captions,
// the state and the recorded drawing. Each test starts the form with avvia, puts texts into the
// fields and presses Command34 to compute. Typing in a field, or leaving it with a text that needs
// correcting, takes the star away until the next computation, so the tests of those steps compute
// first to have a star to lose. The six texts of an instant are given from the year down to the
// seconds.
void scrivi_istante(prova::VistaMemoria& vista, const std::array<const char*, 6>& testi) {
    const Campo campi[] = {Campo::anno, Campo::mese, Campo::giorno, Campo::ore, Campo::minuti, Campo::secondi};
    for (std::size_t i = 0; i < 6; ++i) vista.incolla(campi[i], testi[i]);
}

TEST(Ciclo, LettureDiIstantiNoti_NelleEtichetteGiuste) {
    struct Caso {
        const char* source;
        std::array<const char*, 6> istante;
        double ar, distanza, declinazione;  // decimal degrees, nine decimals as printed
        const char *ar_hms, *distanza_dms, *declinazione_dms;
    };
    // clang-format off
    const Caso casi[] = {
        {"epoch 2000-01-01 00:00:00", {"2000", "1", "1", "0", "0", "0"}, 37.952934467,
         .735911117, 89.264088883, "2h    31m    49s", "0\u00b0    44'    9''",
         "89\u00b0    15'    51''"},
        {"2025-06-15 22:30:00", {"2025", "6", "15", "22", "30", "0"}, 46.276808635, .630651829,
         89.369348171, "3h    5m    6s", "0\u00b0    37'    50''", "89\u00b0    22'    10''"},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        prova::FormDiProva prova;
        prova.avvia();
        scrivi_istante(prova.vista, c.istante);
        prova.vista.premi("Command34");
        const prova::VistaMemoria& v = prova.vista;
        // The tolerance is one unit of the ninth decimal, the last one printed.
        EXPECT_NEAR(valore_campo(v.didascalia(Etichetta::ascensione_gradi)), c.ar, 1e-9);
        EXPECT_NEAR(valore_campo(v.didascalia(Etichetta::distanza_gradi)), c.distanza, 1e-9);
        EXPECT_NEAR(valore_campo(v.didascalia(Etichetta::declinazione_gradi)), c.declinazione, 1e-9);
        for (Etichetta e : {Etichetta::ascensione_gradi, Etichetta::distanza_gradi, Etichetta::declinazione_gradi})
            EXPECT_TRUE(v.didascalia(e).ends_with("\u00b0"));
        // The seconds are rounded to the nearest: 37.952934467 degrees divided by 15 are
        // 2.530195631 hours, that is 2h 31m 48.70s, shown as 49s.
        EXPECT_EQ(v.didascalia(Etichetta::ascensione_hms), c.ar_hms);
        EXPECT_EQ(v.didascalia(Etichetta::distanza_dms), c.distanza_dms);
        EXPECT_EQ(v.didascalia(Etichetta::declinazione_dms), c.declinazione_dms);
    }
}

// The day and the seconds keep their fractions. 29.5 and 30.25 are exact in binary, so they can be
// compared with plain equality.
TEST(Ciclo, LeavesTheFieldValuesInTheState) {
    prova::FormDiProva prova;
    prova.avvia();
    scrivi_istante(prova.vista, {"1987", "3", "29.5", "17", "42", "30.25"});
    prova.vista.premi("Command34");
    const StatoForm& s = prova.form.stato();
    EXPECT_EQ(s.istante.anno, 1987);
    EXPECT_EQ(s.istante.mese, 3);
    EXPECT_EQ(s.istante.giorno, 29.5);
    EXPECT_EQ(s.istante.ore, 17);
    EXPECT_EQ(s.istante.minuti, 42);
    EXPECT_EQ(s.istante.secondi, 30.25);
    // Hours times 15 give degrees back; the comparison allows for the rounding of the division and
    // the product.
    EXPECT_DOUBLE_EQ(calcola_letture(s.stella).ascensione_retta_ore * 15, s.stella.ascensione_retta);
}

TEST(Ciclo, TwiceGivesTheSamePicture) {
    prova::FormDiProva prova;
    prova.avvia();
    prova.vista.premi("Command34");
    // A copy, kept for comparison while the second press draws again. If a cycle did not clear
    // first, the second recording would hold both pictures and differ.
    const SuperficieRegistrata prima = prova.vista.registrazione();
    const Letture6 letture_prima = letture(prova.vista);
    prova.vista.premi("Command34");
    EXPECT_TRUE(prova.vista.registrazione() == prima);
    EXPECT_EQ(letture(prova.vista), letture_prima);
}

// The radius is 0.495 of the height: 10800 gives 5346, where the start-up height of 11520 gave
// 5702.4. The centre stays at half of the start-up size and does not move to 9600, 5400.
TEST(Ciclo, RadiusFollowsTheHeightWhileTheCentreKeepsItsStartUpPlace) {
    prova::FormDiProva prova;
    prova.avvia();
    prova.vista.ridimensiona(19200, 10800);
    prova.vista.premi("Command34");
    const StatoForm& s = prova.form.stato();
    EXPECT_DOUBLE_EQ(s.geometria.raggio, 5346);
    EXPECT_EQ(s.geometria.centro_x, 7680);
    EXPECT_EQ(s.geometria.centro_y, 5760);
}

TEST(Ciclo, AFieldChangeRemovesTheStarUntilTheNextCycle) {
    struct Caso {
        const char* source;
        Campo campo;
        const char* digitato;
        const char* risultato;
    };
    // A month above the range is brought back to 12 and a letter is dropped, but a lone minus
    // stays while typing, since it may begin a negative number.
    const Caso casi[] = {
        {"month above 12", Campo::mese, "13", "12"},
        {"a letter in the hours", Campo::ore, "x", ""},
        {"longitude being typed", Campo::longitudine, "-", "-"},
        {"zone being typed", Campo::fuso, "-5", "-5"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        prova::FormDiProva prova;
        prova.avvia();
        // Emptied first, so that the typed characters are the whole text of the field. The
        // computation that follows works with the empty field too and draws the star that the
        // typing must remove.
        prova.vista.incolla(c.campo, "");
        prova.vista.premi("Command34");
        prova.vista.digita(c.campo, c.digitato);
        EXPECT_EQ(prova.vista.testo(c.campo), c.risultato);
        EXPECT_FALSE(centro_stella(prova.vista.registrazione()));
        // 5848 lines are the reticle alone; a star would add its own.
        EXPECT_EQ(prova.vista.registrazione().linee(), 5848u);
        EXPECT_TRUE(letture_vuote(prova.vista));
        // The next cycle draws again whatever the typing left, even empty hours or a lone minus.
        prova.vista.premi("Command34");
        EXPECT_TRUE(centro_stella(prova.vista.registrazione()));
        EXPECT_FALSE(letture_vuote(prova.vista));
    }
}

TEST(Ciclo, LeavingAFieldCorrectsItWithTheFormsState) {
    struct Caso {
        const char* source;
        Campo campo;
        const char* testo;
        const char* risultato;
        bool ridisegna;  // the star is gone afterwards: the check redrew the bare reticle
    };
    const Caso casi[] = {
        {"day 31 in April", Campo::giorno, "31", "30", true},
        {"lone minus in the longitude", Campo::longitudine, "-", "0", true},
        {"zone beyond 14", Campo::fuso, "15", "14", true},
        {"a valid year stays, and nothing is redrawn", Campo::anno, "2024", "2024", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        prova::FormDiProva prova;
        prova.avvia();
        // April in every case, because the first one needs a month of 30 days for 31 to become 30.
        prova.vista.incolla(Campo::mese, "4");
        prova.vista.incolla(c.campo, c.testo);
        // Puts a star on the picture before the field is left; without it, its absence afterwards
        // would not show that the check redrew.
        prova.vista.premi("Command34");
        prova.vista.lascia(c.campo);
        EXPECT_EQ(prova.vista.testo(c.campo), c.risultato);
        // Reads as an either-or: the star is still there exactly when no redraw is expected.
        EXPECT_NE(centro_stella(prova.vista.registrazione()).has_value(), c.ridisegna);
    }
}

}  // namespace
}  // namespace quorvane
