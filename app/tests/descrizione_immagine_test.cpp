// SPDX-License-Identifier: MIT
#include "app/descrizione_immagine.h"

#include <gtest/gtest.h>

#include <limits>

#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

// The dial reads 12 at the top of the picture, clockwise: the upper transit
// stands at the top in the upright view, and six hours of hour angle later
// the star is at the left; the mirrored view puts it at the right, the
// reversed one turns the picture half round.
TEST(DescrizioneStella, TheClockReadingOfEachView) {
    struct Caso {
        const char* source;
        double angolo_orario;
        Visione visione;
        const char* attesa;
    };
    const Caso casi[] = {
        {"upper transit, upright", 0, Visione::Radrizzata, "stella Polare alle 12:00 del reticolo, visione radrizzata"},
        {"six hours on, upright: left", 90, Visione::Radrizzata,
         "stella Polare alle 9:00 del reticolo, visione radrizzata"},
        {"six hours on, mirrored: right", 90, Visione::SemiRadrizzata,
         "stella Polare alle 3:00 del reticolo, visione semi-radrizzata"},
        {"upper transit, reversed: bottom", 0, Visione::Rovesciata,
         "stella Polare alle 6:00 del reticolo, visione rovesciata"},
        {"one hour before the transit, upright", -15, Visione::Radrizzata,
         "stella Polare alle 12:30 del reticolo, visione radrizzata"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(descrizione_stella(c.angolo_orario, c.visione), c.attesa);
    }
    EXPECT_EQ(descrizione_stella(std::numeric_limits<double>::quiet_NaN(), Visione::Radrizzata),
              descrizione_reticolo_vuoto());
}

// The form tells the window what the picture shows after every recompute,
// and that the star is gone when a field's check or "imposta" clears it.
TEST(DescrizioneStella, FollowsEveryRecomputeAndEveryClear) {
    prova::FormDiProva prova;
    prova.avvia();
    const std::string all_avvio = prova.vista.descrizione();
    EXPECT_EQ(all_avvio, descrizione_stella(prova.form.stato().stella.angolo_orario, Visione::Radrizzata));

    prova.vista.premi("Command24");  // an hour on
    EXPECT_NE(prova.vista.descrizione(), all_avvio);
    EXPECT_EQ(prova.vista.descrizione(),
              descrizione_stella(prova.form.stato().stella.angolo_orario, Visione::Radrizzata));

    prova.vista.premi("Option3");
    EXPECT_EQ(prova.vista.descrizione(),
              descrizione_stella(prova.form.stato().stella.angolo_orario, Visione::Rovesciata));

    prova.vista.digita(Campo::minuti, "1");
    EXPECT_EQ(prova.vista.descrizione(), descrizione_reticolo_vuoto());
    prova.vista.premi("Command34");
    EXPECT_NE(prova.vista.descrizione(), descrizione_reticolo_vuoto());
    prova.vista.premi("Command25");  // "imposta"
    EXPECT_EQ(prova.vista.descrizione(), descrizione_reticolo_vuoto());
}

}  // namespace
}  // namespace quorvane
