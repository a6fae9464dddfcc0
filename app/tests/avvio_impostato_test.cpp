// SPDX-License-Identifier: MIT
// Start-up with what the command line gives: the longitude, the zone, the
// time base and the view before the first recompute, and the zone of the
// clock's time zone at each clock reading.

#include <gtest/gtest.h>

#include <vector>

#include "app/tests/lettura_disegno.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

// A time zone with fixed answers, by the date of the reading; it notes what it was asked.
class FusoDiProva : public FusoOrologio {
public:
    FusoOrario al_momento(const LetturaOrologio& lettura) const override {
        chieste.push_back(lettura);
        return lettura.data.substr(3, 2) == "01" ? inverno : estate;
    }
    std::optional<ApprodoPasso> dopo_passo(const IstanteOrologio&, const FusoOrario&, const IstanteOrologio&,
                                           bool) const override {
        return std::nullopt;
    }
    FusoOrario estate{1, true}, inverno{1, false};
    mutable std::vector<LetturaOrologio> chieste;
};

// What the first picture shows: the star's place and the readouts.
struct Esito {
    double angolo_orario, x, y;
    Letture6 letture;
};

Esito esito(const prova::FormDiProva& prova) {
    const std::optional<Punto> stella = centro_stella(prova.vista.registrazione());
    EXPECT_TRUE(stella);
    return {prova.form.stato().stella.angolo_orario, stella ? stella->x : 0, stella ? stella->y : 0,
            letture(prova.vista)};
}

// Started with the settings, the first picture is the one that the default
// start-up shows once the same settings are typed and pressed by hand.
TEST(AvvioImpostato, TheFirstPictureIsThatOfTheSettingsEnteredByHand) {
    struct Caso {
        const char* nome;
        ImpostazioniAvvio avvio;
        const char* premuto;  // the view option pressed by hand, or nullptr
    };
    const Caso casi[] = {
        {"Rome in summer", {"12.5", "1", true, Visione::Radrizzata}, nullptr},
        {"New York in winter, reversed", {"-74", "-5", false, Visione::Rovesciata}, "Option3"},
        {"India, left and right exchanged", {"77.2", "5.5", false, Visione::SemiRadrizzata}, "Option2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::FormDiProva impostata({"21.30.00", "15/07/2025"});
        impostata.form.imposta_avvio(c.avvio);
        impostata.avvia();
        EXPECT_EQ(impostata.vista.testo(Campo::longitudine), c.avvio.longitudine);
        EXPECT_EQ(impostata.vista.testo(Campo::fuso), c.avvio.fuso);
        EXPECT_EQ(impostata.vista.didascalia(Etichetta::base_oraria), c.avvio.legale ? "Ora Legale" : "Ora Solare");
        EXPECT_EQ(impostata.form.stato().luogo.correzione_legale(), c.avvio.legale ? -1 : 0);
        EXPECT_EQ(impostata.vista.opzione(), c.avvio.visione);

        prova::FormDiProva a_mano({"21.30.00", "15/07/2025"});
        a_mano.avvia();
        a_mano.vista.incolla(Campo::longitudine, c.avvio.longitudine);
        a_mano.vista.incolla(Campo::fuso, c.avvio.fuso);
        if (c.avvio.legale) a_mano.vista.premi("Command1");
        a_mano.vista.premi(c.premuto ? c.premuto : "Command34");

        const Esito atteso = esito(a_mano), visto = esito(impostata);
        EXPECT_EQ(visto.angolo_orario, atteso.angolo_orario);
        EXPECT_EQ(visto.x, atteso.x);
        EXPECT_EQ(visto.y, atteso.y);
        EXPECT_EQ(visto.letture, atteso.letture);
        EXPECT_EQ(impostata.vista.didascalia(Etichetta::transito_alto),
                  a_mano.vista.didascalia(Etichetta::transito_alto));
    }
}

TEST(AvvioImpostato, TheClocksZoneSetsZoneAndTimeBaseAtStartUpAndOnAdesso) {
    FusoDiProva fuso;
    prova::FormDiProva prova({"21.30.00", "15/07/2025"});
    ImpostazioniAvvio avvio;
    avvio.longitudine = "12.5";
    avvio.fuso_orologio = &fuso;
    prova.form.imposta_avvio(avvio);
    prova.avvia();
    ASSERT_EQ(fuso.chieste.size(), 1u);
    EXPECT_EQ(fuso.chieste[0].ora, "21.30.00");
    EXPECT_EQ(fuso.chieste[0].data, "15/07/2025");
    EXPECT_EQ(prova.vista.testo(Campo::fuso), "1");
    EXPECT_EQ(prova.vista.didascalia(Etichetta::base_oraria), "Ora Legale");
    EXPECT_EQ(prova.form.stato().luogo.correzione_legale(), -1);
    EXPECT_TRUE(centro_stella(prova.vista.registrazione()));

    // The same picture as the zone and the time base given by hand.
    prova::FormDiProva a_mano({"21.30.00", "15/07/2025"});
    a_mano.form.imposta_avvio({"12.5", "1", true, Visione::Radrizzata});
    a_mano.avvia();
    EXPECT_EQ(prova.form.stato().stella.angolo_orario, a_mano.form.stato().stella.angolo_orario);

    // Winter: "adesso" reads the clock, and the zone's rules again.
    prova.orologio.lettura = {"8.00.00", "10/01/2026"};
    prova.vista.premi("Command33");
    ASSERT_EQ(fuso.chieste.size(), 2u);
    EXPECT_EQ(fuso.chieste[1].data, "10/01/2026");
    EXPECT_EQ(prova.vista.testo(Campo::fuso), "1");
    EXPECT_EQ(prova.vista.didascalia(Etichetta::base_oraria), "Ora Solare");
    EXPECT_EQ(prova.form.stato().luogo.correzione_legale(), 0);

    // The button still switches the time base by hand, and asks nothing.
    prova.vista.premi("Command1");
    EXPECT_EQ(prova.vista.didascalia(Etichetta::base_oraria), "Ora Legale");
    EXPECT_EQ(fuso.chieste.size(), 2u);
}

// The zone's offset goes into Text9 as a user would type it.
TEST(AvvioImpostato, TheZonesOffsetIsWrittenAsTyped) {
    const std::pair<double, const char*> casi[] = {
        {0, "0"}, {1, "1"}, {-5, "-5"}, {5.5, "5.5"}, {5.75, "5.75"}, {-3.5, "-3.5"}, {-0.5, "-0.5"}, {12, "12"},
    };
    for (const auto& [ore, testo] : casi) {
        SCOPED_TRACE(testo);
        FusoDiProva fuso;
        fuso.estate = {ore, false};
        prova::FormDiProva prova({"21.30.00", "15/07/2025"});
        ImpostazioniAvvio avvio;
        avvio.fuso_orologio = &fuso;
        prova.form.imposta_avvio(avvio);
        prova.avvia();
        EXPECT_EQ(prova.vista.testo(Campo::fuso), testo);
    }
}

}  // namespace
}  // namespace quorvane
