// SPDX-License-Identifier: MIT
#include "app/riga_comando/opzioni_comuni.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Checks how the common options go from argument strings to an OpzioniComuni or a one-line
// refusal. leggi runs two stages in order: RigaComando splits the arguments by the definitions,
// then leggi_opzioni_comuni checks the values. An error from either stage comes back as the string
// side of the variant, so a test cannot tell which stage refused. Requests for help or version go
// through opzioni_richiesta instead, without leggi.
std::variant<OpzioniComuni, std::string> leggi(const std::vector<std::string>& argomenti) {
    RigaComando riga(opzioni_comuni());
    if (auto errore = riga.analizza(argomenti_in_byte(argomenti))) return *errore;
    return leggi_opzioni_comuni(riga);
}

TEST(OpzioniComuni, BadValuesAreRefusedWithOneLine) {
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        const char* nominato;
    };
    // Out of range and not a number are told apart: 180.5 parses and then exceeds 180, while 1e999
    // is too large for a double and is reported as no number at all. The zone's range is lopsided,
    // -12..14, so -12.5 falls just below it.
    const Caso casi[] = {
        {"longitude past 180", {"--longitude", "180.5"}, "longitude '180.5' is out of range -180..180"},
        {"longitude infinite", {"--longitude", "1e999"}, "longitude '1e999' is not a number"},
        {"longitude with a comma", {"--longitude", "12,5"}, "longitude '12,5' is not a number"},
        {"longitude with blanks", {"--longitude", " 12"}, "longitude ' 12' is not a number"},
        {"zone past 12", {"--zone", "-12.5"}, "zone '-12.5' is out of range -12..14"},
        {"zone empty", {"--zone="}, "zone '' is not a number"},
        {"view 4", {"--view", "4"}, "view '4' must be 1, 2 or 3"},
        {"view 0", {"--view=0"}, "view '0' must be 1, 2 or 3"},
        {"pole in capitals", {"--pole", "South"}, "pole 'South' must be north, south or auto"},
        {"pole abbreviated", {"--pole=s"}, "pole 's' must be north, south or auto"},
        {"pole empty", {"--pole="}, "pole '' must be north, south or auto"},
        {"reticle of no maker's", {"--reticle", "square"}, "reticle 'square' must be plain, clock, circles or stars"},
        {"reticle in capitals", {"--reticle=Clock"}, "reticle 'Clock' must be plain, clock, circles or stars"},
        {"tz with zone", {"--tz", "Europe/Rome", "--zone", "1"}, "--tz cannot be combined with --zone"},
        {"tz with legal", {"--legal", "--tz=system"}, "--tz cannot be combined with --legal"},
        {"tz empty", {"--tz="}, "--tz needs a zone name"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const auto esito = leggi(c.argomenti);
        // Stops here if a bad value was accepted, since std::get below would throw on the wrong
        // alternative.
        ASSERT_TRUE(std::holds_alternative<std::string>(esito));
        const std::string& errore = std::get<std::string>(esito);
        // A substring match, so the message may carry other words around the expected ones.
        EXPECT_NE(errore.find(c.nominato), std::string::npos) << errore;
        EXPECT_EQ(errore.find('\n'), std::string::npos);
    }
}

TEST(OpzioniComuni, GoodValuesAreKeptAsGiven) {
    // -180 is the limit itself and must pass.
    const auto esito = leggi(
        {"--longitude=-180", "--zone", "+12", "--legal", "--view", "3", "--pole", "south", "--night", "--apparent"});
    // The streamed std::get runs only when the assertion fails; on success the variant holds no
    // string and it would throw.
    ASSERT_TRUE(std::holds_alternative<OpzioniComuni>(esito)) << std::get<std::string>(esito);
    const OpzioniComuni& o = std::get<OpzioniComuni>(esito);
    // Both values are compared as text: "+12" keeps the sign that a conversion to a number would
    // lose.
    EXPECT_EQ(o.longitudine, "-180");
    EXPECT_EQ(o.fuso, "+12");
    EXPECT_TRUE(o.legale);
    EXPECT_EQ(o.visione, Visione::Rovesciata);
    EXPECT_EQ(o.polo, Polo::sud);
    EXPECT_TRUE(o.notte);
    EXPECT_TRUE(o.apparente);
    EXPECT_FALSE(o.fuso_iana);

    // With no arguments the reading succeeds and gives the defaults; longitude and zones stay
    // unset, which differs from a given zero.
    const auto nulla = leggi({});
    ASSERT_TRUE(std::holds_alternative<OpzioniComuni>(nulla));
    const OpzioniComuni& n = std::get<OpzioniComuni>(nulla);
    EXPECT_FALSE(n.longitudine || n.fuso || n.fuso_iana);
    EXPECT_EQ(n.visione, Visione::Radrizzata);
    EXPECT_EQ(n.polo, Polo::nord);
    EXPECT_FALSE(n.legale || n.notte || n.apparente || n.aiuto || n.versione);

    const auto zona = leggi({"--tz", "America/New_York"});
    ASSERT_TRUE(std::holds_alternative<OpzioniComuni>(zona));
    EXPECT_EQ(std::get<OpzioniComuni>(zona).fuso_iana, "America/New_York");

    // A later --pole overrides an earlier one.
    const auto nord = leggi({"--pole=south", "--pole", "north"});
    ASSERT_TRUE(std::holds_alternative<OpzioniComuni>(nord));
    EXPECT_EQ(std::get<OpzioniComuni>(nord).polo, Polo::nord);
}

TEST(OpzioniComuni, HelpAndVersionSkipTheChecks) {
    // The view 9 ahead of --help and the --bogus after it must not hide the request.
    const auto aiuto = opzioni_richiesta(std::vector<std::string>{"--view", "9", "--help", "--bogus"});
    ASSERT_TRUE(aiuto);
    EXPECT_TRUE(aiuto->aiuto);
    EXPECT_FALSE(aiuto->versione);
    const auto versione = opzioni_richiesta(std::vector<std::string>{"--longitude=999", "--version"});
    ASSERT_TRUE(versione);
    EXPECT_TRUE(versione->versione);
    EXPECT_FALSE(versione->aiuto);
    // Without help or version the result is empty even though 9 is a bad view: refusing it is left
    // to the full reading.
    EXPECT_FALSE(opzioni_richiesta(std::vector<std::string>{"--view", "9"}));
}

TEST(OpzioniComuni, HelpTextNamesEveryCommonOption) {
    const std::vector<DefinizioneOpzione> d = opzioni_comuni();
    const std::string aiuto = testo_opzioni(d);
    // Each name includes its value's placeholder or its short form, so a change to how an option
    // is shown fails here too.
    for (const char* nome : {"--longitude DEG", "--zone HOURS", "--legal", "--tz NAME|system", "--view 1|2|3",
                             "--pole POLE", "--night", "--apparent", "--version", "-h, --help"}) {
        SCOPED_TRACE(nome);
        EXPECT_NE(aiuto.find(nome), std::string::npos) << aiuto;
    }
}

}  // namespace
}  // namespace quorvane
