// SPDX-License-Identifier: MIT
// The window looking south: sigma Octantis computed, its readouts, the
// captions that name the south pole and the star, the picture mirrored left to
// right in every view, and the descriptions for assistive technology.

#include <gtest/gtest.h>

#include "app/descrizione_immagine.h"
#include "app/tabella_controlli.h"
#include "app/tests/lettura_disegno.h"
#include "display/letture.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

ImpostazioniAvvio avvio(Polo polo, Visione visione, std::string longitudine = "0") {
    ImpostazioniAvvio a;
    a.polo = polo;
    a.visione = visione;
    a.longitudine = std::move(longitudine);
    return a;
}

const Visione viste[] = {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata};

TEST(PoloSud, CaptionsAndReadoutsAreSigmaOctantiss) {
    prova::FormDiProva prova({"22.30.00", "15/06/2025"});
    prova.form.imposta_avvio(avvio(Polo::sud, Visione::Radrizzata));
    prova.avvia();

    EXPECT_EQ(prova.vista.didascalia(Etichetta::polo_sopra), "Polo Sud Vero");
    EXPECT_EQ(prova.vista.didascalia(Etichetta::polo_sotto), "Polo Sud Vero");
    EXPECT_EQ(prova.vista.didascalia(Etichetta::nome_ascensione), "A. R.   sigma Ottante");
    EXPECT_EQ(prova.vista.didascalia(Etichetta::nome_declinazione), "Decl.   sigma Ottante");
    EXPECT_EQ(prova.vista.didascalia(Etichetta::transito_alto), "Transito al Meridiano Superiore");
    EXPECT_EQ(prova.vista.didascalia(Etichetta::transito_basso), "Transito al Meridiano Inferiore");
    EXPECT_EQ(prova.vista.descrizione_controllo("Command34"), "calcola e disegna la posizione di sigma Ottante");

    // sigma Octantis of June 2025: precession so near the pole carries its
    // right ascension by some 53 s of time a year, from 21h 08.8m at J2000.0
    // to near 21h 29m; some 1.15 degrees from the south pole, declination negative.
    const StatoForm& s = prova.form.stato();
    EXPECT_NEAR(s.stella.ascensione_retta / 15, 21.49, 0.02);
    EXPECT_NEAR(s.stella.distanza_polare, 1.15, 0.01);
    EXPECT_NEAR(s.stella.declinazione, -88.85, 0.01);
    EXPECT_EQ(s.stella.distanza_polare, 90 + s.stella.declinazione);
    const Letture l = calcola_letture(s.stella);
    EXPECT_EQ(letture(prova.vista), (Letture6{l.ascensione_hms, l.ascensione_gradi, l.distanza_dms, l.distanza_gradi,
                                              l.declinazione_dms, l.declinazione_gradi}));
    EXPECT_EQ(l.ascensione_hms.substr(0, 3), "21h");
    EXPECT_EQ(l.declinazione_dms.substr(0, 5), "-88°");  // the sign apart, the degrees counted from 0
    EXPECT_EQ(l.declinazione_gradi.substr(0, 3), "-88");
}

// The south's labels line up with the north's: the same spaces after the
// abbreviation, so that the star's name starts at the same place.
TEST(PoloSud, LabelsKeepTheNorthernSpacing) {
    for (const DidascaliaPolo& d : testi_polo(Polo::sud).didascalie) {
        const std::string_view nord = trova_controllo(nome_controllo(d.etichetta))->didascalia;
        SCOPED_TRACE(std::string(nord));
        const std::string_view prefisso = nord.substr(0, nord.find("stella Polare"));
        if (prefisso.size() == nord.size()) continue;  // "Polo Nord Vero"
        EXPECT_TRUE(d.testo.starts_with(prefisso));
        EXPECT_EQ(d.testo.substr(prefisso.size()), "sigma Ottante");
    }
}

// At a table of hour angles (the longitude turns it) and in each view the
// southern star stands where the northern one would, mirrored left to right
// about the reticle's centre; the transit captions, the readouts' hour angle
// and the description follow.
TEST(PoloSud, PictureIsTheNorthernOneMirroredInEveryView) {
    for (const char* longitudine : {"0", "45", "97.5", "-120", "180"}) {
        for (Visione v : viste) {
            SCOPED_TRACE(testing::Message() << "longitude " << longitudine << ", view " << static_cast<int>(v));
            prova::FormDiProva sud({"22.30.00", "15/06/2025"}), nord({"22.30.00", "15/06/2025"});
            sud.form.imposta_avvio(avvio(Polo::sud, v, longitudine));
            nord.form.imposta_avvio(avvio(Polo::nord, v, longitudine));
            sud.avvia();
            nord.avvia();

            // The northern picture of the southern star's hour angle, mirrored.
            const StatoForm& s = sud.form.stato();
            const PosizioneStella come_nord = posizione_stella(s.geometria, s.stella.angolo_orario, v, Polo::nord);
            const std::optional<Punto> stella = centro_stella(sud.vista.registrazione());
            ASSERT_TRUE(stella);
            EXPECT_NEAR(stella->x, 2 * s.geometria.centro_x - come_nord.x, 1);
            EXPECT_NEAR(stella->y, come_nord.y, 1);
            EXPECT_EQ(sud.vista.didascalia(Etichetta::transito_alto), nord.vista.didascalia(Etichetta::transito_alto));
            EXPECT_EQ(sud.vista.didascalia(Etichetta::transito_basso),
                      nord.vista.didascalia(Etichetta::transito_basso));
            EXPECT_EQ(sud.vista.descrizione(), descrizione_stella(s.stella.angolo_orario, v, Polo::sud));
            EXPECT_TRUE(sud.vista.descrizione().starts_with("sigma Ottante alle "));
        }
    }
}

// Upright, six hours after the upper transit the southern star is on the
// right (west): it turns clockwise, and the dial reads 3:00.
TEST(PoloSud, DescriptionReadsTheMirroredDial) {
    EXPECT_EQ(descrizione_stella(90, Visione::Radrizzata, Polo::sud),
              "sigma Ottante alle 3:00 del reticolo, visione radrizzata");
    EXPECT_EQ(descrizione_stella(90, Visione::Radrizzata, Polo::nord),
              "stella Polare alle 9:00 del reticolo, visione radrizzata");
    EXPECT_EQ(descrizione_stella(90, Visione::Radrizzata), descrizione_stella(90, Visione::Radrizzata, Polo::nord));
    // --dial's caption reads the same dial and names the same star.
    EXPECT_EQ(didascalia_quadrante(90, Visione::Radrizzata, Polo::sud),
              "sigma Ottante alle 3:00 \u00b7 angolo orario 6h 0m");
    EXPECT_EQ(didascalia_quadrante(90, Visione::Radrizzata, Polo::nord),
              "stella Polare alle 9:00 \u00b7 angolo orario 6h 0m");
    EXPECT_EQ(didascalia_quadrante(90, Visione::Rovesciata), didascalia_quadrante(90, Visione::Rovesciata, Polo::nord));
}

}  // namespace
}  // namespace quorvane
