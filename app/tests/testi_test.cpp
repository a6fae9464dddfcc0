// SPDX-License-Identifier: MIT
// The seam between the form's Italian source texts and the window's language:
// a model composed in the language the view gives, its parts in their places;
// the whole captions handed to the view as written, for the view to show in
// its language, and read back as written.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/form1.h"
#include "app/nomi_accessibili.h"
#include "app/tabella_controlli.h"
#include "app/testi.h"
#include "testing/orologio_fisso.h"
#include "testing/vista_memoria.h"

namespace quorvane {
namespace {

// A language of a few texts, the rest left as written.
class Dizionario : public Traduttore {
public:
    std::string testo(std::string_view sorgente) const override {
        const auto trovato = voci.find(std::string(sorgente));
        return trovato == voci.end() ? std::string(sorgente) : trovato->second;
    }
    std::map<std::string, std::string> voci = {
        {"longitudine di %1 (dal fuso)", "longitude of %1 (from the zone)"},
        {"%1, avanti di %2", "%1, forward %2"},
        {"minuti", "minutes"},
        {"%2 prima di %1", "%2 before %1"},
    };
};

class VistaTradotta : public prova::VistaMemoria {
public:
    const Traduttore& traduttore() const override { return dizionario; }
    Dizionario dizionario;
};

TEST(Componi, EachPartTakesItsPlaceInTheTranslatedModel) {
    const Dizionario d;
    struct Caso {
        const char* source;
        const Traduttore& traduttore;
        std::string_view modello;
        std::initializer_list<std::string_view> parti;
        std::string atteso;
    };
    const Caso casi[] = {
        {"Italian, as written",
         senza_traduzione(),
         "longitudine di %1 (dal fuso)",
         {"Rome"},
         "longitudine di Rome (dal fuso)"},
        {"translated", d, "longitudine di %1 (dal fuso)", {"Rome"}, "longitude of Rome (from the zone)"},
        {"the parts in another order", d, "%2 prima di %1", {"a", "b"}, "b before a"},
        {"a part that holds %1 is not read again",
         d,
         "longitudine di %1 (dal fuso)",
         {"%1"},
         "longitude of %1 (from the zone)"},
        {"a sign with no part for it stays", senza_traduzione(), "100% di %1, %3", {"x"}, "100% di x, %3"},
        {"a sign at the end", senza_traduzione(), "%1%", {"5"}, "5%"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(componi(c.traduttore, c.modello, c.parti), c.atteso);
    }
}

// The form composes Label30's caption and the step buttons' names in the
// view's language; the time base it writes and reads as the source, which
// the view translates as it shows it, so that Ora Sol / Ora Leg still switches.
TEST(Testi, TheFormComposesInTheViewsLanguageAndHandsWholeCaptionsAsWritten) {
    prova::OrologioFisso orologio(LetturaOrologio{"9.05.03", "15/06/2000"});
    VistaTradotta vista;
    Form1 form(vista, orologio);
    vista.collega(form);
    ImpostazioniAvvio avvio;
    avvio.longitudine = "12.5";
    avvio.citta_longitudine = "Rome";
    form.imposta_avvio(avvio);
    form.Form_Load();
    EXPECT_EQ(vista.didascalia(Etichetta::citta_longitudine), "longitude of Rome (from the zone)");
    EXPECT_EQ(vista.didascalia(Etichetta::base_oraria), didascalia_ora_solare);
    form.clic("Command1");
    EXPECT_EQ(vista.didascalia(Etichetta::base_oraria), didascalia_ora_legale);
    EXPECT_EQ(form.stato().luogo.correzione_legale(), -1);
    EXPECT_EQ(nome_accessibile(*trova_controllo("Command21"), vista.traduttore()).nome, "minutes, forward 1");
    EXPECT_EQ(nome_accessibile(*trova_controllo("Command21")).nome, "minuti, avanti di 1");
}

}  // namespace
}  // namespace quorvane
