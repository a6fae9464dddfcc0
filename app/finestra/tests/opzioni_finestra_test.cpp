// SPDX-License-Identifier: MIT
// The window's command line, read before Qt starts.
#include "app/finestra/opzioni_finestra.h"
#include "testing/esito.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Argomenti = std::vector<std::string>;

// Qt's options stand among the window's own here, in three shapes: -platform takes the next word
// as its value, -style=Fusion carries it after the '=', and -reverse has none. The parser must
// know which take a value, or "offscreen" would be refused as a stray word.
TEST(OpzioniFinestra, OptionsAreReadAndQtsOwnArePassedOnInOrder) {
    const auto esito = leggi_opzioni_finestra(
        {"-platform", "offscreen", "--longitude", "12.5", "--zone", "1", "--legal", "-style=Fusion", "--view", "3",
         "--night", "-reverse", "--screenshot", "a b.png", "--size", "800x600", "--apparent", "--lang", "en"});
    // ASSERT rather than EXPECT, because the next line takes the value out of the result. The text
    // after << is evaluated only on failure, so the error is dereferenced only when there is one.
    ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
    const OpzioniFinestra& o = prova::valore_di(esito);
    EXPECT_EQ(o.comuni.longitudine, "12.5");
    EXPECT_EQ(o.comuni.fuso, "1");
    EXPECT_TRUE(o.comuni.legale);
    EXPECT_EQ(o.comuni.visione, Visione::Rovesciata);
    EXPECT_TRUE(o.comuni.notte);
    EXPECT_TRUE(o.comuni.apparente);
    // --apparent has to survive the step from parsed options to start-up settings, where it
    // becomes luogo_apparente.
    EXPECT_TRUE(impostazioni_avvio(o.comuni).luogo_apparente);
    // --zone gives a fixed offset and leaves the named zone of --tz unset; the two together are
    // refused further down.
    EXPECT_FALSE(o.comuni.fuso_iana);
    // Each element is one whole argument, so a space inside a file name splits nothing.
    EXPECT_EQ(o.schermata, "a b.png");
    EXPECT_EQ(o.dimensione, (DimensioneSchermo{800, 600}));
    // A two-word option stays two adjacent elements, and the window's own options that stood
    // between these four leave no trace.
    EXPECT_EQ(o.qt, (Argomenti{"-platform", "offscreen", "-style=Fusion", "-reverse"}));
    EXPECT_EQ(o.lingua, Lingua::inglese);
    // The '=' form is read as well as the two-word form used above.
    EXPECT_EQ(prova::valore_di(leggi_opzioni_finestra({"--lang=it"})).lingua, Lingua::italiano);
}

TEST(OpzioniFinestra, NoOptionsLeaveTheWindowsOwnStartUp) {
    const auto esito = leggi_opzioni_finestra({});
    ASSERT_FALSE(prova::errore_di(esito));
    const OpzioniFinestra& o = prova::valore_di(esito);
    // Unset is distinct from zero: these hold no value until an option gives one.
    EXPECT_FALSE(o.comuni.longitudine || o.comuni.fuso || o.comuni.fuso_iana);
    EXPECT_EQ(o.comuni.visione, Visione::Radrizzata);
    EXPECT_FALSE(o.comuni.legale || o.comuni.notte || o.comuni.apparente || o.comuni.aiuto || o.comuni.versione);
    EXPECT_FALSE(impostazioni_avvio(o.comuni).luogo_apparente);
    EXPECT_FALSE(o.schermata);
    EXPECT_FALSE(o.dimensione);
    EXPECT_TRUE(o.qt.empty());
    EXPECT_EQ(o.lingua, Lingua::italiano);
}

// A leading '-' does not settle whether a word is an option: what comes before it, or an '=',
// does.
TEST(OpzioniFinestra, ValuesThatLookLikeOptionsOrQtsOwn) {
    struct Caso {
        const char* nome;
        Argomenti argomenti;
        // An empty optional in a row means that the field must stay unset, so each row also
        // catches a value that lands in the wrong field.
        std::optional<std::string> longitudine, fuso, schermata;
    };
    const Caso casi[] = {
        {"negative numbers need no '='", {"--longitude", "-74", "--zone", "-5"}, "-74", "-5", {}},
        {"a file named like Qt's option, with '='", {"--screenshot=-platform"}, {}, {}, "-platform"},
        {"standard output", {"--screenshot", "-"}, {}, {}, "-"},
        {"the later option wins", {"--zone", "1", "--zone=2"}, {}, "2", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto esito = leggi_opzioni_finestra(c.argomenti);
        ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
        EXPECT_EQ(prova::valore_di(esito).comuni.longitudine, c.longitudine);
        EXPECT_EQ(prova::valore_di(esito).comuni.fuso, c.fuso);
        EXPECT_EQ(prova::valore_di(esito).schermata, c.schermata);
        // "-5", "-" and "-platform" all begin as Qt's options do; once read as values they must
        // not be passed on to Qt as well.
        EXPECT_TRUE(prova::valore_di(esito).qt.empty());
    }
}

TEST(OpzioniFinestra, HelpAndVersion) {
    EXPECT_TRUE(prova::valore_di(leggi_opzioni_finestra({"--help"})).comuni.aiuto);
    EXPECT_TRUE(prova::valore_di(leggi_opzioni_finestra({"-h"})).comuni.aiuto);
    EXPECT_TRUE(prova::valore_di(leggi_opzioni_finestra({"--version"})).comuni.versione);
    // --help is honoured whatever else the line holds.
    const auto esito = leggi_opzioni_finestra({"--view", "4", "--help"});
    // "--view 4" alone is an error, as the next test shows; with --help on the line the bad value
    // is no longer reported.
    EXPECT_FALSE(prova::errore_di(esito));
    EXPECT_TRUE(prova::valore_di(esito).comuni.aiuto);

    const std::string aiuto = testo_aiuto_finestra();
    for (const char* opzione :
         {"--longitude DEG", "--zone HOURS", "--legal", "--tz NAME|system", "--view 1|2|3", "--night", "--version",
          "--help", "--screenshot FILE", "--size WxH", "Ctrl+N", "-platform"}) {
        // A missing entry is named in the failure, and the loop goes on to the others.
        EXPECT_NE(aiuto.find(opzione), std::string::npos) << opzione;
    }
}

// One line each, naming what is wrong.
TEST(OpzioniFinestra, BadLinesAreRefusedInOneLine) {
    struct Caso {
        const char* nome;
        Argomenti argomenti;
        const char* errore;  // a part of the line
    };
    // The numeric rows separate two refusals: 180.5 and -13 parse and fall just outside their
    // ranges, while 1e999 overflows a double and "5,5" has a comma, so both are "not a number".
    // "--screenshot --night" is refused rather than writing to a file called "--night".
    const Caso casi[] = {
        {"--tz with --zone", {"--tz", "Europe/Rome", "--zone", "1"}, "--tz cannot be combined with --zone"},
        {"--tz with --legal", {"--tz", "system", "--legal"}, "--tz cannot be combined with --legal"},
        {"view 4", {"--view", "4"}, "view '4' must be 1, 2 or 3"},
        {"an infinite longitude", {"--longitude", "1e999"}, "longitude '1e999' is not a number"},
        {"a longitude out of range", {"--longitude", "180.5"}, "longitude '180.5' is out of range -180..180"},
        {"a zone out of range", {"--zone", "-13"}, "zone '-13' is out of range -12..14"},
        {"a zone with a comma", {"--zone", "5,5"}, "zone '5,5' is not a number"},
        {"--screenshot with no name", {"--screenshot"}, "--screenshot needs a file name"},
        {"--screenshot= with no name", {"--screenshot="}, "--screenshot needs a file name"},
        {"--screenshot followed by an option", {"--screenshot", "--night"}, "--screenshot needs a file name"},
        {"an unknown option", {"--lattitude", "41"}, "unknown option '--lattitude'"},
        {"a word that is no option", {"12.5"}, "unexpected argument '12.5'"},
        {"a value given to a switch", {"--night=yes"}, "option --night takes no value"},
        {"Qt's option without its value", {"-platform"}, "-platform needs a value"},
        {"a size that is no size", {"--size", "-800x600"}, "--size '-800x600' is not WIDTHxHEIGHT"},
        {"a missing value", {"--longitude"}, "option --longitude needs a value"},
        {"a language the window has not", {"--lang", "fr"}, "--lang: language 'fr' must be it, en or system"},
        {"a language in capitals", {"--lang", "EN"}, "--lang: language 'EN' must be it, en or system"},
        {"no language", {"--lang="}, "--lang: language '' must be it, en or system"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto esito = leggi_opzioni_finestra(c.argomenti);
        // Stops here if the line was accepted, since the checks below dereference the error.
        ASSERT_TRUE(prova::errore_di(esito));
        // Only a part is matched, so the message may say more around it.
        EXPECT_NE(prova::errore_di(esito)->find(c.errore), std::string::npos) << *prova::errore_di(esito);
        EXPECT_EQ(prova::errore_di(esito)->find('\n'), std::string::npos) << *prova::errore_di(esito);
    }
}

// --tz: a zone the window can keep in its zone field, or one line saying why not.
TEST(OpzioniFinestra, TheZoneOfTzIsOpenedOrRefused) {
    // The result is a variant: the opened clock, or a string with the reason for refusal.
    auto roma = apri_orologio_zona("Europe/Rome");
    // The string is fetched only when the assertion fails, that is when the variant holds it;
    // fetching it from an opened clock would throw.
    ASSERT_TRUE(std::holds_alternative<OrologioZona>(roma)) << std::get<std::string>(roma);
    EXPECT_EQ(std::get<OrologioZona>(roma).zona().nome(), "Europe/Rome");
    // The machine's own zone varies, so only its opening is checked, not its name.
    EXPECT_TRUE(std::holds_alternative<OrologioZona>(apri_orologio_zona("system")));
    // The Earth's easternmost and westernmost civil zones, as quorvane-calc takes them.
    for (const char* zona : {"Pacific/Kiritimati", "Pacific/Tongatapu", "Pacific/Apia", "Etc/GMT+12", "Etc/GMT-14"})
        EXPECT_TRUE(std::holds_alternative<OrologioZona>(apri_orologio_zona(zona))) << zona;

    struct Caso {
        const char* nome;
        const char* zona;
        const char* errore;
    };
    const Caso casi[] = {
        {"an unknown name", "Europe/Atlantis", "unknown time zone 'Europe/Atlantis'"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto esito = apri_orologio_zona(c.zona);
        // The variant must hold the string before std::get below takes a reference to it.
        ASSERT_TRUE(std::holds_alternative<std::string>(esito));
        const std::string& errore = std::get<std::string>(esito);
        EXPECT_NE(errore.find(c.errore), std::string::npos) << errore;
        EXPECT_EQ(errore.find('\n'), std::string::npos) << errore;
    }
}

}  // namespace
}  // namespace quorvane
