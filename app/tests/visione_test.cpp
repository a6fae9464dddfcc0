// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/tests/lettura_disegno.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

constexpr const char* superiore = "Transito al Meridiano Superiore";
constexpr const char* inferiore = "Transito al Meridiano Inferiore";

// One started form goes through the options in turn, and each picture is compared with the upright
// one captured first, not with the previous step, so an error that built up from click to click
// would show.
TEST(Visione, EveryOptionMovesOnlyTheStarAndOnlyTheReversedOneSwapsTheCaptions) {
    prova::FormDiProva prova;
    prova.avvia();
    const StatoForm& s = prova.form.stato();
    const Punto diritta = *centro_stella(prova.vista.registrazione());
    const Letture6 letture_diritta = letture(prova.vista);

    struct Caso {
        const char* opzione;
        // Factors of 1 or -1 on the upright offset: (300, -400) becomes (-300, -400) under Option2
        // and (-300, 400) under Option3.
        double segno_x, segno_y;  // the star's offset from the centre, against the upright view
        const char *alto, *basso;
    };
    // Back to Option1 last: the upright picture returns.
    const Caso casi[] = {
        {"Option2", -1, 1, superiore, inferiore},
        {"Option3", -1, -1, inferiore, superiore},
        {"Option2", -1, 1, superiore, inferiore},
        {"Option1", 1, 1, superiore, inferiore},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.opzione);
        prova.vista.premi(c.opzione);
        const std::optional<Punto> stella = centro_stella(prova.vista.registrazione());
        ASSERT_TRUE(stella);
        // Mirroring is about the reticle's centre, so the centre is subtracted on both sides
        // before the sign applies.
        EXPECT_NEAR(stella->x - s.geometria.centro_x, c.segno_x * (diritta.x - s.geometria.centro_x), 0.01);
        EXPECT_NEAR(stella->y - s.geometria.centro_y, c.segno_y * (diritta.y - s.geometria.centro_y), 0.01);
        EXPECT_EQ(prova.vista.didascalia(Etichetta::transito_alto), c.alto);
        EXPECT_EQ(prova.vista.didascalia(Etichetta::transito_basso), c.basso);
        // The view changes the drawing alone: the six readouts must stay equal to the upright
        // ones.
        EXPECT_EQ(letture(prova.vista), letture_diritta);
    }
}

TEST(Visione, WithNoOptionChosenThePictureIsUpright) {
    // Only before start-up can no option be selected.
    prova::FormDiProva senza, diritta;
    // Selecting raises no Click, so both forms draw through the same calcola_posizione() call
    // below.
    diritta.vista.seleziona_opzione(Visione::Radrizzata);
    for (prova::FormDiProva* prova : {&senza, &diritta}) {
        prova->vista.incolla(Campo::anno, "2010");
        prova->form.calcola_posizione();
    }
    // Without this, two pictures both lacking the star could still compare equal.
    EXPECT_TRUE(centro_stella(senza.vista.registrazione()));
    EXPECT_TRUE(senza.vista.registrazione() == diritta.vista.registrazione());
    EXPECT_EQ(senza.vista.didascalia(Etichetta::transito_alto), superiore);
}

}  // namespace
}  // namespace quorvane
