// SPDX-License-Identifier: MIT
// --pole auto: the hemisphere of the latitude in force, from the observer's,
// the city's or the zone's principal city's (tzdata's own zone1970.tab), the
// caption that says why, and Ctrl+S that does not freeze the choice.
#include "app/citta/polo_automatico.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/preferenze/salva_preferenze.h"

namespace quorvane {
namespace {

// Follows the automatic pole from parsed arguments to the choice, its caption and the saved
// preferences. This helper puts --pole auto before the arguments of each case, so the options it
// returns are marked automatic. It returns a value and so cannot use ASSERT: a refused line is
// recorded as a failure, then std::get throws and ends the test. The walk over the whole list
// skips the parser and fills the options by hand.
OpzioniComuni leggi(std::vector<std::string> argomenti) {
    argomenti.insert(argomenti.begin(), {"--pole", "auto"});
    RigaComando riga(opzioni_comuni());
    EXPECT_FALSE(riga.analizza(argomenti_in_byte(argomenti)));
    auto letto = leggi_opzioni_comuni(riga);
    EXPECT_TRUE(std::holds_alternative<OpzioniComuni>(letto)) << std::get<std::string>(letto);
    return std::get<OpzioniComuni>(letto);
}

TEST(PoloAutomatico, TheLatitudeInForceChoosesAndTheCaptionSaysWhy) {
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        const char* zona;
        Polo polo;
        const char* didascalia;
    };
    // Rows set the sources against each other. Sydney without --apparent goes through the city's
    // branch, Ushuaia with it through the observer's, and both must name the city. In the
    // zone1970.tab rows the sign of the first number decides: -3352 is 33°52' south, +0152 is
    // 1°52' north.
    const Caso casi[] = {
        {"--latitude",
         {"--latitude", "-33.9"},
         "Europe/Rome",
         Polo::sud,
         "σ Ottante: latitudine -33.9°, a sud dell'equatore"},
        {"--latitude wins over the city",
         {"--latitude", "10", "--city", "Sydney"},
         "",
         Polo::nord,
         "Polare: latitudine 10°, a nord dell'equatore"},
        {"the city", {"--city", "Sydney"}, "", Polo::sud, "σ Ottante: Sydney è a sud dell'equatore"},
        {"the city's with --apparent",
         {"--city", "Ushuaia", "--apparent"},
         "",
         Polo::sud,
         "σ Ottante: Ushuaia è a sud dell'equatore"},
        {"the city wins over the zone",
         {"--city", "Milan", "--tz", "Australia/Sydney"},
         "Australia/Sydney",
         Polo::nord,
         "Polare: Milan è a nord dell'equatore"},
        {"zone1970.tab: Australia/Sydney -3352+15113",
         {},
         "Australia/Sydney",
         Polo::sud,
         "σ Ottante: Sydney è a sud dell'equatore"},
        {"zone1970.tab: Pacific/Kiritimati +0152-15720",
         {},
         "Pacific/Kiritimati",
         Polo::nord,
         "Polare: Kiritimati è a nord dell'equatore"},
        {"zone1970.tab: America/Argentina/Ushuaia",
         {},
         "America/Argentina/Ushuaia",
         Polo::sud,
         "σ Ottante: Ushuaia è a sud dell'equatore"},
        {"a zone of no city", {}, "UTC", Polo::nord, "Polare: nessuna latitudine nota, il nord"},
        {"no zone at all", {}, "", Polo::nord, "Polare: nessuna latitudine nota, il nord"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const OpzioniComuni o = leggi(c.argomenti);
        EXPECT_TRUE(o.polo_automatico);
        // The zone is handed over separately, not read from the options, so a row with --tz
        // repeats its name in the zona column.
        const PoloScelto scelto = polo_automatico(o, c.zona);
        EXPECT_EQ(scelto.polo, c.polo);
        EXPECT_EQ(didascalia_polo_automatico(scelto), c.didascalia);
    }
}

// Every city of the list: the pole of its own hemisphere.
TEST(PoloAutomatico, EveryCityOfTheListGetsTheHemisphereOfItsLatitude) {
    int sud = 0;
    for (int i = 0; i < numero_citta(); ++i) {
        const Citta c = citta_numero(i);
        OpzioniComuni o;
        o.polo_automatico = true;
        // With no observer set, the city's branch decides, and the empty zone below leaves nothing
        // to fall back on.
        o.citta = OpzioniComuni::LuogoCitta{c};
        const Polo atteso = c.latitudine < 0 ? Polo::sud : Polo::nord;
        ASSERT_EQ(polo_automatico(o, "").polo, atteso) << c.descrizione() << " " << c.latitudine;
        sud += atteso == Polo::sud;
    }
    // Guards against a loop that proves nothing: an empty list, or one without southern cities,
    // would pass every check above.
    EXPECT_GT(sud, 1000) << "the list's southern cities";
}

TEST(PoloAutomatico, CtrlSNeitherWritesNorTakesOutThePoleThatAutoChose) {
    // A key counts as named in either list, the entries to write or those to take out, because
    // both would change what the file says about the pole.
    const auto nomina = [](const VociDaSalvare& v, const char* chiave) {
        return std::any_of(v.imposte.begin(), v.imposte.end(), [&](const auto& i) { return i.chiave == chiave; }) ||
               std::find(v.tolte.begin(), v.tolte.end(), chiave) != v.tolte.end();
    };
    OpzioniComuni sud = leggi({"--latitude", "-30"});
    // Stores the computed pole in the options while they are still marked automatic, so saving has
    // a concrete south before it and must still leave the key alone.
    sud.polo = polo_automatico(sud, "").polo;
    ASSERT_EQ(sud.polo, Polo::sud);
    EXPECT_FALSE(nomina(voci_da_salvare(sud), "pole"));

    // The same south without --pole auto: here the key has to appear, which also shows that the
    // search can find it.
    OpzioniComuni scelto;
    scelto.polo = Polo::sud;
    const VociDaSalvare voci = voci_da_salvare(scelto);
    EXPECT_TRUE(nomina(voci, "pole")) << "a pole the user chose is kept";
}

}  // namespace
}  // namespace quorvane
