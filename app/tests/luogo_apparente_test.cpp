// SPDX-License-Identifier: MIT
// The window with the apparent place: the star and the six readouts from
// Polaris's apparent place of date, a caption under the reticle saying so,
// and nothing guessed for a year outside the place's range.

#include <gtest/gtest.h>

#include <cmath>

#include "app/tests/lettura_disegno.h"
#include "astro/luogo_apparente.h"
#include "astro/polare_hipparcos.h"
#include "astro/scale_tempo.h"
#include "display/letture.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

ImpostazioniAvvio apparente(std::string longitudine, std::string fuso, bool legale) {
    ImpostazioniAvvio a;
    a.longitudine = std::move(longitudine);
    a.fuso = std::move(fuso);
    a.legale = legale;
    a.luogo_apparente = true;
    return a;
}

// The place the window must show, from the instant written by hand.
LuogoApparente atteso(double anno, double mese, double giorno, double ore, double minuti, double fuso, bool legale,
                      double longitudine) {
    const auto scale = scale_tempo({anno, mese, giorno, ore, minuti, 0}, {longitudine, fuso, legale});
    return luogo_apparente(polare_hipparcos(), *scale, longitudine);
}

TEST(FinestraApparente, StarAndReadoutsComeFromTheApparentPlace) {
    struct Caso {
        const char* source;
        LetturaOrologio orologio;
        ImpostazioniAvvio avvio;
        LuogoApparente luogo;
    };
    const Caso casi[] = {
        {"Rome, a summer evening in legal time",
         {"21.30.00", "15/07/2025"},
         apparente("12.5", "1", true),
         atteso(2025, 7, 15, 21, 30, 1, true, 12.5)},
        {"New York, a winter night",
         {"23.05.00", "02/01/1901"},
         apparente("-74", "-5", false),
         atteso(1901, 1, 2, 23, 5, -5, false, -74)},
        {"Greenwich, 2150",
         {"0.00.00", "01/01/2150"},
         apparente("0", "0", false),
         atteso(2150, 1, 1, 0, 0, 0, false, 0)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        prova::FormDiProva prova(c.orologio);
        prova.form.imposta_avvio(c.avvio);
        prova.avvia();

        StatoForm mostrato = prova.form.stato();
        EXPECT_NEAR(mostrato.stella.angolo_orario, c.luogo.angolo_orario, 1e-9);
        EXPECT_NEAR(mostrato.stella.declinazione, c.luogo.declinazione, 1e-12);

        PostoPolare luogo = mostrato.stella;
        luogo.ascensione_retta = c.luogo.ascensione_retta;
        luogo.declinazione = c.luogo.declinazione;
        luogo.distanza_polare = c.luogo.distanza_polare;
        const Letture l = calcola_letture(luogo);
        EXPECT_EQ(letture(prova.vista), (Letture6{l.ascensione_hms, l.ascensione_gradi, l.distanza_dms,
                                                  l.distanza_gradi, l.declinazione_dms, l.declinazione_gradi}));

        luogo.angolo_orario = c.luogo.angolo_orario;
        const PosizioneStella dove = posizione_stella(mostrato.geometria, luogo.angolo_orario, Visione::Radrizzata);
        const std::optional<Punto> stella = centro_stella(prova.vista.registrazione());
        ASSERT_TRUE(stella);
        EXPECT_NEAR(stella->x, dove.x, 1);
        EXPECT_NEAR(stella->y, dove.y, 1);
        EXPECT_EQ(prova.vista.didascalia(Etichetta::luogo_apparente), didascalia_luogo_apparente);
    }
}

// The longitude turns the star about the pole and leaves the readouts as they were.
TEST(FinestraApparente, LongitudeMovesTheStarAndNotTheReadouts) {
    prova::FormDiProva prova({"21.30.00", "15/07/2025"});
    prova.form.imposta_avvio(apparente("0", "1", true));
    prova.avvia();
    const Letture6 prima = letture(prova.vista);
    const double angolo_prima = prova.form.stato().stella.angolo_orario;
    prova.vista.imposta(Campo::longitudine, "12.5");
    prova.form.clic("Command34");
    EXPECT_EQ(letture(prova.vista), prima);
    EXPECT_NEAR(prova.form.stato().stella.angolo_orario, std::fmod(angolo_prima + 12.5, 360.0), 1e-9);
}

// Outside 1800..2200 the window shows no place at all until the year is back in range.
TEST(FinestraApparente, AYearOutsideTheRangeShowsNoStarAndSaysWhy) {
    prova::FormDiProva prova({"21.30.00", "15/07/1750"});
    prova.form.imposta_avvio(apparente("12.5", "1", false));
    prova.avvia();
    EXPECT_TRUE(letture_vuote(prova.vista));
    EXPECT_FALSE(centro_stella(prova.vista.registrazione()));
    EXPECT_EQ(prova.vista.didascalia(Etichetta::luogo_apparente), didascalia_fuori_anni());
    EXPECT_NE(didascalia_fuori_anni().find("1800"), std::string::npos);
    EXPECT_NE(didascalia_fuori_anni().find("2200"), std::string::npos);

    prova.vista.imposta(Campo::anno, " 1850");
    prova.form.clic("Command34");
    EXPECT_FALSE(letture_vuote(prova.vista));
    EXPECT_TRUE(centro_stella(prova.vista.registrazione()));
    EXPECT_EQ(prova.vista.didascalia(Etichetta::luogo_apparente), didascalia_luogo_apparente);
}

// Without the option the window is the method's: the same picture and
// readouts as a window never told of the option, and no caption written.
TEST(FinestraApparente, WithoutTheOptionNothingChanges) {
    prova::FormDiProva senza({"21.30.00", "15/07/2025"});
    senza.form.imposta_avvio({"12.5", "1", true, Visione::Radrizzata});
    senza.avvia();
    prova::FormDiProva metodo({"21.30.00", "15/07/2025"});
    metodo.avvia();
    metodo.vista.imposta(Campo::longitudine, "12.5");
    metodo.vista.imposta(Campo::fuso, "1");
    metodo.form.clic("Command1");  // legal time, then the recompute
    EXPECT_EQ(letture(senza.vista), letture(metodo.vista));
    EXPECT_EQ(senza.form.stato().stella.angolo_orario, metodo.form.stato().stella.angolo_orario);
    EXPECT_EQ(senza.vista.didascalia(Etichetta::luogo_apparente), "");
}

}  // namespace
}  // namespace quorvane
