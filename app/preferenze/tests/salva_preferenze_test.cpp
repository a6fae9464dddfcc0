// SPDX-License-Identifier: MIT
// Ctrl+S's save, without a window: which keys, which file, a file that reads
// cleanly kept line by line, and a bad one refused and left byte for byte.
#include "app/preferenze/salva_preferenze.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/finestra/opzioni_finestra.h"
#include "testing/esecuzione_programma.h"
#include "testing/esito.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

std::string scrivi(const fs::path& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
    return percorso.string();
}

// The window's options, as a command line gives them.
OpzioniComuni opzioni(const std::vector<std::string>& argomenti) {
    const auto esito = leggi_opzioni_finestra(argomenti);
    EXPECT_FALSE(prova::errore_di(esito));
    return prova::valore_di(esito).comuni;
}

TEST(VociDaSalvare, AZoneFieldOrAZonesRulesNeverBoth) {
    const LuogoMostrato luogo{"12.5", "1", true, Visione::Rovesciata};
    const VociDaSalvare a_mano = voci_da_salvare(come_ora(opzioni({"--apparent"}), luogo, true));
    const std::vector<VocePreferenze> attese = {{"longitude", "12.5"}, {"zone", "1"},     {"legal", "true"},
                                                {"view", "3"},         {"night", "true"}, {"apparent", "true"}};
    ASSERT_EQ(a_mano.imposte.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(a_mano.imposte[i].chiave, attese[i].chiave);
        EXPECT_EQ(a_mano.imposte[i].valore, attese[i].valore);
    }
    // No observer: the latitude and its air go, as the window stands; the
    // north, the default pole, goes too.
    EXPECT_EQ(a_mano.tolte,
              (std::vector<std::string>{"tz", "pole", "latitude", "pressure", "temperature", "live", "city"}));

    // The zone's name as given ("system" stays "system"), whatever the fields show.
    const VociDaSalvare regole = voci_da_salvare(come_ora(opzioni({"--tz", "system"}), luogo, false));
    EXPECT_EQ(regole.tolte, (std::vector<std::string>{"zone", "legal", "pole", "latitude", "pressure", "temperature",
                                                      "live", "city"}));
    ASSERT_EQ(regole.imposte.size(), 5u);
    EXPECT_EQ(regole.imposte[1].chiave, "tz");
    EXPECT_EQ(regole.imposte[1].valore, "system");

    // The south is kept, after the view.
    const VociDaSalvare sud = voci_da_salvare(come_ora(opzioni({"--pole", "south"}), luogo, false));
    ASSERT_EQ(sud.imposte.size(), 7u);
    EXPECT_EQ(sud.imposte[4].chiave, "pole");
    EXPECT_EQ(sud.imposte[4].valore, "south");
    EXPECT_EQ(sud.tolte, (std::vector<std::string>{"tz", "latitude", "pressure", "temperature", "live", "city"}));
}

TEST(FileDaSalvare, TheFileReadElseTheDefaultOneAlsoWithNoConfig) {
    const AmbientePreferenze ambiente{std::nullopt, "/home/a"};
    const std::string predefinito = "/home/a/.config/quorvane/quorvane.conf";
    EXPECT_EQ(file_da_salvare({}, ambiente), predefinito);
    EXPECT_EQ(file_da_salvare({"--no-config"}, ambiente), predefinito);
    EXPECT_EQ(file_da_salvare({"--config", "/x/altro.conf", "--view", "2"}, ambiente), "/x/altro.conf");
    EXPECT_EQ(file_da_salvare({}, AmbientePreferenze{}), std::nullopt);
    EXPECT_EQ(salva_preferenze(std::nullopt, opzioni({}), {}).didascalia,
              "preferenze non salvate: nessuna cartella per le preferenze (HOME non è impostata)");
}

class Salvataggio : public ::testing::Test {
protected:
    void SetUp() override {
        casa_ = prova::temporaneo("casa_salva");
        fs::remove_all(casa_);
        fs::create_directories(casa_);
        ambiente_ = {std::nullopt, casa_.string()};
        file_ = *percorso_preferenze(ambiente_);
    }
    void TearDown() override {
        fs::permissions(casa_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(casa_);
    }
    fs::path casa_;
    AmbientePreferenze ambiente_;
    std::string file_;
};

// Live mode is kept while the window is live and taken out when it is not:
// a file that never had the key keeps none. The key starts the window live,
// and quorvane-calc, which has no such option, passes it by.
TEST_F(Salvataggio, LiveModeIsKeptAsItStands) {
    LuogoMostrato luogo{"12.5", "1", false, Visione::Radrizzata};
    luogo.tempo_reale = true;
    EXPECT_TRUE(salva_preferenze(file_, come_ora(opzioni({}), luogo, false), ambiente_).salvato);
    EXPECT_EQ(prova::leggi_file(file_),
              "[General]\nlongitude=12.5\nzone=1\nlegal=false\nview=1\nnight=false\napparent=false\nlive=true\n");
    const auto finestra = con_preferenze({}, opzioni_finestra(), ambiente_);
    ASSERT_FALSE(prova::errore_di(finestra)) << *prova::errore_di(finestra);
    EXPECT_TRUE(opzioni(prova::valore_di(finestra).argomenti).tempo_reale);
    EXPECT_TRUE(impostazioni_avvio(opzioni(prova::valore_di(finestra).argomenti)).tempo_reale);
    const auto calc = con_preferenze({}, opzioni_comuni(), ambiente_);
    ASSERT_FALSE(prova::errore_di(calc)) << *prova::errore_di(calc);
    for (const std::string& a : prova::valore_di(calc).argomenti) EXPECT_NE(a, "--live");

    luogo.tempo_reale = false;
    EXPECT_TRUE(salva_preferenze(file_, come_ora(opzioni({"--live"}), luogo, false), ambiente_).salvato);
    EXPECT_EQ(prova::leggi_file(file_),
              "[General]\nlongitude=12.5\nzone=1\nlegal=false\nview=1\nnight=false\napparent=false\n");

    scrivi(file_, "live=maybe\n");
    const auto rifiutato = con_preferenze({}, opzioni_finestra(), ambiente_);
    ASSERT_TRUE(prova::errore_di(rifiutato));
    EXPECT_NE(prova::errore_di(rifiutato)->find("key 'live': 'maybe' must be true or false"), std::string::npos)
        << *prova::errore_di(rifiutato);
}

TEST_F(Salvataggio, MakesTheFoldersThenKeepsEveryLineItDoesNotSet) {
    const LuogoMostrato luogo{"12.5", "1", true, Visione::SemiRadrizzata};
    const EsitoSalvataggio primo = salva_preferenze(file_, come_ora(opzioni({}), luogo, false), ambiente_);
    EXPECT_TRUE(primo.salvato);
    EXPECT_EQ(primo.didascalia, "preferenze salvate in ~/.config/quorvane/quorvane.conf");
    for (const fs::path& cartella : {casa_ / ".config", casa_ / ".config" / "quorvane"}) {
        struct stat info {};
        ASSERT_EQ(::stat(cartella.c_str(), &info), 0) << cartella;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << cartella;
    }
    EXPECT_EQ(prova::leggi_file(file_),
              "[General]\nlongitude=12.5\nzone=1\nlegal=true\nview=2\nnight=false\napparent=false\n");

    // A file written by hand: its comments and its blank lines stay where they
    // are; the keys set take the lines they had, and the observer's keys go
    // with the observer that the window no longer has.
    scrivi(file_, "# my garden\n[General]\nzone=2\n\n; for quorvane-calc\npressure=990\nlatitude=41.9\nlongitude=9\n");
    const EsitoSalvataggio secondo =
        salva_preferenze(file_, come_ora(opzioni({"--tz", "Europe/Rome"}), luogo, true), ambiente_);
    EXPECT_TRUE(secondo.salvato) << secondo.didascalia;
    EXPECT_EQ(prova::leggi_file(file_),
              "# my garden\n[General]\n\n; for quorvane-calc\nlongitude=12.5\n"
              "tz=Europe/Rome\nview=2\nnight=true\napparent=false\n");
    // With the observer the window started with, they are written back.
    const EsitoSalvataggio terzo = salva_preferenze(
        file_, come_ora(opzioni({"--tz", "Europe/Rome", "--latitude", "41.9", "--pressure", "990"}), luogo, true),
        ambiente_, {true, "en"});
    EXPECT_TRUE(terzo.salvato) << terzo.didascalia;
    EXPECT_EQ(prova::leggi_file(file_),
              "# my garden\n[General]\n\n; for quorvane-calc\nlongitude=12.5\n"
              "tz=Europe/Rome\nview=2\nnight=true\napparent=true\nlatitude=41.9\npressure=990\ntemperature=15\n"
              "dial=true\nlang=en\n");
    // The file reads cleanly, and starts the window as it stood.
    const auto riga = con_preferenze({}, opzioni_finestra(), ambiente_);
    ASSERT_FALSE(prova::errore_di(riga)) << *prova::errore_di(riga);
    const OpzioniComuni riletti = opzioni(prova::valore_di(riga).argomenti);
    EXPECT_EQ(riletti.longitudine, "12.5");
    EXPECT_EQ(riletti.fuso_iana, "Europe/Rome");
    EXPECT_EQ(riletti.visione, Visione::SemiRadrizzata);
    EXPECT_TRUE(riletti.notte);
    const auto finestra = leggi_opzioni_finestra(prova::valore_di(riga).argomenti);
    ASSERT_FALSE(prova::errore_di(finestra)) << *prova::errore_di(finestra);
    EXPECT_EQ(prova::valore_di(finestra).lingua, Lingua::inglese);
    EXPECT_EQ(riletti.polo, Polo::nord);

    // The south is written, and read back; saved from the north again, its line goes.
    EXPECT_TRUE(salva_preferenze(file_, come_ora(opzioni({"--pole", "south"}), luogo, false), ambiente_).salvato);
    EXPECT_NE(prova::leggi_file(file_).find("\npole=south\n"), std::string::npos) << prova::leggi_file(file_);
    const auto sud = con_preferenze({}, opzioni_finestra(), ambiente_);
    ASSERT_FALSE(prova::errore_di(sud)) << *prova::errore_di(sud);
    EXPECT_EQ(opzioni(prova::valore_di(sud).argomenti).polo, Polo::sud);
    EXPECT_TRUE(salva_preferenze(file_, come_ora(opzioni({"--pole", "north"}), luogo, false), ambiente_).salvato);
    EXPECT_EQ(prova::leggi_file(file_).find("pole"), std::string::npos) << prova::leggi_file(file_);
}

TEST_F(Salvataggio, ABadFileIsRefusedAndLeftByteForByte) {
    struct Caso {
        const char* source;
        std::string testo;
        std::string perche;
    };
    const Caso casi[] = {
        {"an unknown key", "[General]\ncolour=red\n", "line 2: key 'colour' is not a preference"},
        {"a bad value", "longitude=east\n", "line 1: key 'longitude': longitude 'east' is not a number"},
        {"binary garbage", std::string("\0\x01\x02\xff", 4), "line 1: not text"},
        {"a megabyte", std::string(1 << 20, '#'), "more than a preferences file's 64 KiB"},
        {"tz with zone", "zone=1\ntz=Europe/Rome\n", "key 'tz' cannot go with key 'zone'"},
        {"another group", "[Window]\nview=1\n", "the group '[Window]' is not known"},
    };
    fs::create_directories(fs::path(file_).parent_path());
    const OpzioniComuni ora = come_ora(opzioni({}), {"12.5", "1", false, Visione::Radrizzata}, false);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        scrivi(file_, c.testo);
        const EsitoSalvataggio esito = salva_preferenze(file_, ora, ambiente_);
        EXPECT_FALSE(esito.salvato);
        // The caption in the window's language, the program's account beside it.
        EXPECT_EQ(esito.didascalia,
                  "preferenze non salvate: ~/.config/quorvane/quorvane.conf non si legge come file di preferenze");
        EXPECT_TRUE(esito.dettaglio.starts_with("preferences '" + file_ + "'")) << esito.dettaglio;
        EXPECT_NE(esito.dettaglio.find(c.perche), std::string::npos) << esito.dettaglio;
        EXPECT_EQ(prova::leggi_file(file_), c.testo);
    }

    fs::remove(file_);
    fs::create_directories(fs::path(file_) / "dentro");
    const EsitoSalvataggio cartella = salva_preferenze(file_, ora, ambiente_);
    EXPECT_EQ(cartella.didascalia,
              "preferenze non salvate: ~/.config/quorvane/quorvane.conf non si legge: è una cartella");
    EXPECT_NE(cartella.dettaglio.find("is a folder, not a file"), std::string::npos) << cartella.dettaglio;
    EXPECT_TRUE(fs::is_directory(fs::path(file_) / "dentro"));
    fs::remove_all(file_);

    // Root reads any file.
    if (::geteuid() != 0) {
        scrivi(file_, "view=2\n");
        fs::permissions(file_, fs::perms::none);
        const EsitoSalvataggio illeggibile = salva_preferenze(file_, ora, ambiente_);
        EXPECT_EQ(illeggibile.didascalia,
                  "preferenze non salvate: ~/.config/quorvane/quorvane.conf non si legge: permesso negato");
        EXPECT_NE(illeggibile.dettaglio.find("cannot be read: Permission denied"), std::string::npos)
            << illeggibile.dettaglio;
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(prova::leggi_file(file_), "view=2\n");
    }
}

TEST_F(Salvataggio, AFieldNoOptionTakesOrAFolderThatCannotBeMadeWritesNothing) {
    fs::create_directories(fs::path(file_).parent_path());
    scrivi(file_, "view=2\n");
    const EsitoSalvataggio campo =
        salva_preferenze(file_, come_ora(opzioni({}), {"12.5x", "1", false, Visione::Radrizzata}, false), ambiente_);
    EXPECT_FALSE(campo.salvato);
    EXPECT_EQ(campo.didascalia, "preferenze non salvate: la longitudine '12.5x' non è un valore ammesso");
    const EsitoSalvataggio fuso =
        salva_preferenze(file_, come_ora(opzioni({}), {"0", "15", false, Visione::Radrizzata}, false), ambiente_);
    EXPECT_EQ(fuso.didascalia, "preferenze non salvate: il fuso '15' non è un valore ammesso");
    EXPECT_EQ(prova::leggi_file(file_), "view=2\n");

    // A file where a folder should be: no root escapes that.
    const std::string sotto_un_file = file_ + "/quorvane.conf";
    const EsitoSalvataggio cartella = salva_preferenze(sotto_un_file, opzioni({}), ambiente_);
    EXPECT_FALSE(cartella.salvato);
    EXPECT_EQ(cartella.didascalia,
              "preferenze non salvate: ~/.config/quorvane/quorvane.conf/quorvane.conf non si "
              "legge: una parte del percorso non è una cartella");
    EXPECT_NE(cartella.dettaglio.find("Not a directory"), std::string::npos) << cartella.dettaglio;
    EXPECT_EQ(prova::leggi_file(file_), "view=2\n");
}

}  // namespace
}  // namespace quorvane
