// SPDX-License-Identifier: MIT
#include "app/preferenze/preferenze.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/calc/opzioni.h"
#include "testing/esecuzione_programma.h"
#include "testing/esito.h"

namespace quorvane {
namespace {

using Argomenti = std::vector<std::string>;

// Binary mode and operator<< on a std::string put the bytes on disk unchanged, embedded NULs, CR
// LF and ill-formed UTF-8 included, which the cases below depend on. The stream is a temporary,
// closed at the end of its statement, so the file is complete before the path is returned. A name
// used again replaces the earlier file.
std::string scrivi(const std::string& nome, const std::string& testo) {
    const std::string percorso = prova::temporaneo(nome).string();
    std::ofstream(percorso, std::ios::binary) << testo;
    return percorso;
}

// The environment comes in as an argument, so the cases need not touch the process's own
// variables.
TEST(PercorsoPreferenze, XdgConfigHomeWhenAbsoluteElseTheHomesConfig) {
    struct Caso {
        const char* source;
        AmbientePreferenze ambiente;
        std::optional<std::string> atteso;
    };
    // An empty or relative XDG_CONFIG_HOME counts as unset: "conf" with home "/home/a" gives the
    // path under /home/a/.config, not one that depends on the current folder. With neither folder
    // the result is nullopt, not a path made from nothing.
    const Caso casi[] = {
        {"XDG_CONFIG_HOME set", {"/x/conf", "/home/a"}, "/x/conf/quorvane/quorvane.conf"},
        {"XDG_CONFIG_HOME unset", {std::nullopt, "/home/a"}, "/home/a/.config/quorvane/quorvane.conf"},
        {"XDG_CONFIG_HOME empty", {"", "/home/a"}, "/home/a/.config/quorvane/quorvane.conf"},
        {"XDG_CONFIG_HOME relative", {"conf", "/home/a"}, "/home/a/.config/quorvane/quorvane.conf"},
        {"no home at all", {std::nullopt, std::nullopt}, std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(percorso_preferenze(c.ambiente), c.atteso);
    }
}

TEST(FilePreferenze, ReadsCommentsTheGroupQuotesAndCrLf) {
    // A byte-order mark first, as some editors write it: read past, and kept.
    const std::string percorso = scrivi("buono.conf",
                                        "\xef\xbb\xbf# my place\r\n"
                                        "[General]\r\n"
                                        "; Rome\n"
                                        "  longitude = 12.5  \n"
                                        "tz=\"Europe/Rome\"\n"
                                        "\n"
                                        "night=true\n");
    const auto letto = leggi_file_preferenze(percorso, false);
    ASSERT_FALSE(prova::errore_di(letto)) << *prova::errore_di(letto);
    const FilePreferenze& file = prova::valore_di(letto);
    // Only key lines become entries: the two comments, the group header and the blank line give
    // none, though they still count in riga.
    ASSERT_EQ(file.voci.size(), 3u);
    EXPECT_EQ(file.voci[0].chiave, "longitude");
    // The blanks before the key, around the '=' and after the value are gone; on the next key the
    // quotes are gone too.
    EXPECT_EQ(file.voci[0].valore, "12.5");
    EXPECT_EQ(file.voci[0].riga, 4);
    EXPECT_EQ(file.trova("tz")->valore, "Europe/Rome");
    EXPECT_EQ(file.trova("night")->riga, 7);
    // Writing the text back keeps the mark and the comment but ends the CR LF lines with a plain
    // LF. Only the first two lines are compared here.
    EXPECT_TRUE(testo_aggiornato(file, {{"view", "2"}}, {}).starts_with("\xef\xbb\xbf# my place\n[General]\n"));
}

// Each bad file: one line that names the file, and the line and the key where it has them.
TEST(FilePreferenze, ABadFileIsNamedWithItsLineAndKey) {
    struct Caso {
        const char* source;
        std::string testo;
        std::string atteso;  // a part of the message past the file's name
    };
    // Many cases have no [General], so a key is judged the same without the header. Byte positions
    // count from 1 within the line: "longitude=" is 10 bytes, so the overlong form after it starts
    // at byte 11. The binary case gives its length, 10, because a plain literal would end at the
    // first NUL. Some literals are split so that a hex escape does not take in the next character:
    // "\x7f" joined to "ELF" would read the E as a hex digit.
    const Caso casi[] = {
        {"an unknown key", "[General]\nlongitude=12\ncolour=red\n", ", line 3: key 'colour' is not a preference"},
        {"a longitude out of range", "longitude=200\n",
         ", line 1: key 'longitude': longitude '200' is out of range -180..180"},
        {"a zone that is no number", "zone=one\n", ", line 1: key 'zone': zone 'one' is not a number"},
        {"a switch that is neither true nor false", "\nnight=yes\n",
         ", line 2: key 'night': 'yes' must be true or false"},
        {"a view beyond 3", "view=4\n", ", line 1: key 'view': view '4' must be 1, 2 or 3"},
        {"a pole that is neither", "pole=east\n", ", line 1: key 'pole': pole 'east' must be north, south or auto"},
        {"a reticle of no maker's", "reticle=square\n",
         ", line 1: key 'reticle': reticle 'square' must be plain, clock, circles or stars"},
        {"a language the window has not", "lang=fr\n", ", line 1: key 'lang': language 'fr' must be it, en or system"},
        {"an unknown zone", "tz=Europe/Atlantis\n", ", line 1: key 'tz': unknown time zone 'Europe/Atlantis'"},
        {"a pressure out of range", "pressure=2000\n", ", line 1: key 'pressure': pressure '2000' is out of range"},
        {"tz with zone", "zone=1\ntz=Europe/Rome\n", ", line 2: key 'tz' cannot go with key 'zone' (line 1)"},
        {"a key twice", "view=1\nview=2\n", ", line 2: key 'view' is given again (first on line 1)"},
        {"another group", "[Window]\nview=1\n", ", line 1: the group '[Window]' is not known"},
        {"a line with no '='", "longitude 12\n", ", line 1: 'longitude 12' is not key=value"},
        {"binary garbage",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10) +
             "\xff\xfe\n",
         ", line 1: not text"},
        {"a megabyte", std::string(1 << 20, '#'), " is 1048576 bytes long, more than a preferences file's 64 KiB"},
        // Ill-formed UTF-8 (RFC 3629): named with its line and byte, never quoted.
        {"an overlong '/'", "view=1\nlongitude=\xc0\xaf\n", ", line 2: not UTF-8 text (byte 11 of the line)"},
        {"an overlong three-byte form", "tz=\xe0\x80\xaf\n", ", line 1: not UTF-8 text (byte 4 of the line)"},
        {"a surrogate", "tz=Europe/\xed\xa0\x80\n", ", line 1: not UTF-8 text (byte 11 of the line)"},
        {"beyond U+10FFFF", "tz=\xf4\x90\x80\x80\n", ", line 1: not UTF-8 text (byte 4 of the line)"},
        {"a cut sequence", "tz=Rom\xc3\n", ", line 1: not UTF-8 text (byte 7 of the line)"},
        {"a byte-order mark past the start", "view=1\n\xef\xbb\xbfview=2\n",
         ", line 2: key '?view' is not a preference"},
        // What a value holds that would break or reorder the line is shown as '?'.
        {"a right-to-left override in a value",
         "longitude=1\xe2\x80\xae"
         "2\n",
         ", line 1: key 'longitude': longitude '1?2' is not a number"},
        {"an isolate in a value",
         "zone=\xe2\x81\xa7"
         "1\n",
         ", line 1: key 'zone': zone '?1' is not a number"},
        {"a tab in a value", "view=1\t2\n", ", line 1: key 'view': view '1?2' must be 1, 2 or 3"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const std::string percorso = scrivi("cattivo.conf", c.testo);
        // The true marks the file as one that must exist; the missing-file checks at the end of
        // this test show both values of the flag.
        const auto letto = leggi_preferenze({percorso, true});
        ASSERT_TRUE(prova::errore_di(letto));
        const std::string errore = *prova::errore_di(letto);
        // rfind from position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(errore.rfind("preferences '", 0), 0u) << errore;
        EXPECT_NE(errore.find(c.atteso), std::string::npos) << errore;
        // The message has to stay on one line whatever the file holds, since a value from the file
        // may be quoted in it.
        EXPECT_EQ(errore.find('\n'), std::string::npos) << errore;
    }

    // A folder can stand where the file should be; it has to be told apart from a file that is
    // missing.
    const std::string cartella = prova::temporaneo("cartella.conf").string();
    std::filesystem::create_directories(cartella);
    const auto letto = leggi_preferenze({cartella, true});
    ASSERT_TRUE(prova::errore_di(letto));
    EXPECT_NE(prova::errore_di(letto)->find("is a folder, not a file"), std::string::npos);
    std::filesystem::remove(cartella);

    const auto mancante = leggi_preferenze({prova::temporaneo("mancante.conf").string(), true});
    ASSERT_TRUE(prova::errore_di(mancante));
    EXPECT_NE(prova::errore_di(mancante)->find("does not exist"), std::string::npos);
    // The same kind of missing path, now with the flag false: absence is no error, so a user who
    // never saved preferences can still run the program.
    const auto predefinito = leggi_preferenze({prova::temporaneo("mancante.conf").string(), false});
    EXPECT_FALSE(prova::errore_di(predefinito)) << "the default file need not exist";
}

// Gives each test a configuration folder of its own and an environment that points at it, so the
// user's real preferences play no part. A test first writes the default file with file(), then
// calls leggi() with a command line and checks the options or the error that comes back.
class ConPreferenze : public testing::Test {
protected:
    // The quorvane folder has to be there before file() is called: an ofstream creates a file but
    // not its parent folders.
    void SetUp() override {
        cartella_ = prova::temporaneo("xdg");
        std::filesystem::create_directories(cartella_ / "quorvane");
        ambiente_.xdg_config_home = cartella_.string();
    }
    // GoogleTest runs this also after a failed ASSERT in the test body, so no file is left for the
    // next test.
    void TearDown() override { std::filesystem::remove_all(cartella_); }

    // Replaces the whole file at each call, so a test can change the preferences halfway through.
    void file(const std::string& testo) { std::ofstream(cartella_ / "quorvane" / "quorvane.conf") << testo; }

    // quorvane-calc's reading of the command line after the file's.
    std::variant<Opzioni, std::string> leggi(const Argomenti& argomenti) {
        // con_preferenze puts the file's keys and the given arguments into one argument list, or
        // returns an error, which is passed on before any parsing.
        auto riga = con_preferenze(argomenti, opzioni_calc(), ambiente_);
        if (auto* errore = std::get_if<std::string>(&riga)) return *errore;
        // The views built on the next line point into the strings held by riga, so riga has to
        // stay alive and unchanged while they are parsed.
        const auto& testi = std::get<RigaConPreferenze>(riga).argomenti;
        return analizza_opzioni(std::vector<std::string_view>(testi.begin(), testi.end()));
    }

    std::filesystem::path cartella_;
    AmbientePreferenze ambiente_;
};

TEST_F(ConPreferenze, TheFileStandsBeforeTheCommandLineWhichOverridesIt) {
    // dial and lang are the window's: quorvane-calc passes them by.
    file("[General]\nlongitude=12.5\ntz=Europe/Rome\nnight=true\nview=2\npole=south\ndial=true\nlang=en\n");
    // With an empty command line, the values checked below can only have come from the file.
    const auto da_file = leggi({});
    ASSERT_FALSE(prova::errore_di(da_file)) << *prova::errore_di(da_file);
    const OpzioniComuni& c = prova::valore_di(da_file).comuni;
    EXPECT_EQ(c.longitudine, "12.5");
    EXPECT_EQ(c.fuso_iana, "Europe/Rome");
    EXPECT_TRUE(c.notte);
    EXPECT_EQ(c.visione, Visione::SemiRadrizzata);
    EXPECT_EQ(c.polo, Polo::sud);

    // Both ways of giving a value are tried, and "-74" is taken as the longitude, not as another
    // option.
    const auto sopra = leggi({"--longitude", "-74", "--view=3"});
    ASSERT_FALSE(prova::errore_di(sopra)) << *prova::errore_di(sopra);
    EXPECT_EQ(prova::valore_di(sopra).comuni.longitudine, "-74");
    EXPECT_EQ(prova::valore_di(sopra).comuni.visione, Visione::Rovesciata);
    EXPECT_EQ(prova::valore_di(leggi({"--pole", "north"})).comuni.polo, Polo::nord);

    // The zone given by hand sets the file's rules aside, and the other way round.
    const auto a_mano = leggi({"--zone", "1", "--legal"});
    ASSERT_FALSE(prova::errore_di(a_mano)) << *prova::errore_di(a_mano);
    EXPECT_FALSE(prova::valore_di(a_mano).comuni.fuso_iana);
    // This replaces the earlier file, so its tz is gone. Now --tz has to push out both zone and
    // legal: a zone's rules and a fixed offset cannot stand together, as the same pair within one
    // file is an error.
    file("zone=-5\nlegal=true\n");
    const auto regole = leggi({"--tz", "America/New_York"});
    ASSERT_FALSE(prova::errore_di(regole)) << *prova::errore_di(regole);
    EXPECT_FALSE(prova::valore_di(regole).comuni.fuso);
    EXPECT_FALSE(prova::valore_di(regole).comuni.legale);
}

TEST_F(ConPreferenze, NoConfigAndConfigChooseTheFileAndHelpReadsNone) {
    // The bad value works as a probe: a run that reads this file fails, so a run without an error
    // shows that the file was passed over.
    file("longitude=oops\n");
    EXPECT_TRUE(prova::errore_di(leggi({})));
    const auto nessuno = leggi({"--no-config"});
    ASSERT_FALSE(prova::errore_di(nessuno)) << *prova::errore_di(nessuno);
    EXPECT_FALSE(prova::valore_di(nessuno).comuni.longitudine);
    EXPECT_FALSE(prova::errore_di(leggi({"--help"})));

    const std::string altro = scrivi("altro.conf", "longitude=-3\n");
    // The default file is still the bad one, so success also shows that --config replaces it and
    // does not add to it.
    for (const Argomenti& a : {Argomenti{"--config", altro}, Argomenti{"--config=" + altro}}) {
        const auto letto = leggi(a);
        ASSERT_FALSE(prova::errore_di(letto)) << *prova::errore_di(letto);
        EXPECT_EQ(prova::valore_di(letto).comuni.longitudine, "-3");
    }
    // A file named by hand must exist, unlike the default one.
    const auto mancante = leggi({"--config", prova::temporaneo("nessuno.conf").string()});
    ASSERT_TRUE(prova::errore_di(mancante));
    EXPECT_NE(prova::errore_di(mancante)->find("does not exist"), std::string::npos);
    // Naming a file and asking for none contradict each other; a --config with no value after it
    // is refused too.
    EXPECT_TRUE(prova::errore_di(leggi({"--config", altro, "--no-config"})));
    EXPECT_TRUE(prova::errore_di(leggi({"--config"})));
}

TEST(TestoAggiornato, SetsAndRemovesKeysAndKeepsEveryOtherLine) {
    const std::string percorso = scrivi("aggiorna.conf",
                                        "# my place\n"
                                        "[General]\n"
                                        "longitude=12.5\n"
                                        "; the zone\n"
                                        "zone=1\n"
                                        "pressure=990\n");
    const auto letto = leggi_file_preferenze(percorso, false);
    ASSERT_FALSE(prova::errore_di(letto));
    // The second argument holds the keys to set, the third those to remove. longitude is already
    // in the file and changes on its own line; tz is new and goes at the end; the zone line goes
    // while the comment above it stays; pressure is in neither list and is untouched.
    const std::string testo =
        testo_aggiornato(prova::valore_di(letto), {{"longitude", "-74"}, {"tz", "America/New_York"}}, {"zone"});
    EXPECT_EQ(testo,
              "# my place\n"
              "[General]\n"
              "longitude=-74\n"
              "; the zone\n"
              "pressure=990\n"
              "tz=America/New_York\n");

    // With nothing read, the group header is written first, and removing a key that is not there
    // has no effect.
    const FilePreferenze vuoto;
    EXPECT_EQ(testo_aggiornato(vuoto, {{"view", "2"}}, {"zone"}), "[General]\nview=2\n");
}

}  // namespace
}  // namespace quorvane
