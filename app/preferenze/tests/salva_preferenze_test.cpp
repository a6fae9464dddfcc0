// SPDX-License-Identifier: MIT
// Ctrl+S's save, without a window: which keys, which file, a file that reads
// cleanly kept line by line, and a bad one refused and left byte for byte.
#include "app/preferenze/salva_preferenze.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/finestra/opzioni_finestra.h"
#include "testing/esecuzione_programma.h"
#include "testing/esito.h"

// The disk made slow for the saves below: this program's own fsync, which the
// writer's calls reach, waits first, and notes what the last file it flushed was.
namespace {
std::atomic<int> fsync_lento_ms{0};
struct stat ultimo_flush {};
}  // namespace
extern "C" int fsync(int descrittore) {
    struct stat stato {};
    if (::fstat(descrittore, &stato) == 0 && S_ISREG(stato.st_mode)) ultimo_flush = stato;
    if (const int ms = fsync_lento_ms.load()) ::usleep(static_cast<useconds_t>(ms) * 1000);
    return static_cast<int>(::syscall(SYS_fsync, descrittore));
}

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// Builds the state of a window from start options and a LuogoMostrato, joins them with come_ora,
// and checks what a save makes of it. The first tests look at the lists from voci_da_salvare and
// at the path from file_da_salvare, with no file written. Those on the Salvataggio fixture call
// salva_preferenze on a file under a temporary home and compare the whole text, or the caption of
// a refusal. Two of them also close the circle: the saved file goes through con_preferenze and the
// window's option parser, and must give back the state it was saved from. Expected texts depend on
// the order of the rows in chiavi_salvate, since new keys are added in that order.
std::string scrivi(const fs::path& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
    return percorso.string();
}

// The window's options, as a command line gives them.
OpzioniComuni opzioni(const std::vector<std::string>& argomenti) {
    // The check below is an EXPECT because an ASSERT returns without a value, which a function
    // with a result does not allow.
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
    // No observer: the latitude goes, as the window stands, and its air waits
    // in the file for a run with one; the north, the default pole, goes too,
    // and so does the plain reticle.
    EXPECT_EQ(a_mano.tolte, (std::vector<std::string>{"tz", "pole", "reticle", "latitude", "live", "city", "track"}));

    // The zone's name as given ("system" stays "system"), whatever the fields show.
    const VociDaSalvare regole = voci_da_salvare(come_ora(opzioni({"--tz", "system"}), luogo, false));
    EXPECT_EQ(regole.tolte,
              (std::vector<std::string>{"zone", "legal", "pole", "reticle", "latitude", "live", "city", "track"}));
    ASSERT_EQ(regole.imposte.size(), 5u);
    EXPECT_EQ(regole.imposte[1].chiave, "tz");
    EXPECT_EQ(regole.imposte[1].valore, "system");

    // The south is kept, after the view.
    const VociDaSalvare sud = voci_da_salvare(come_ora(opzioni({"--pole", "south"}), luogo, false));
    ASSERT_EQ(sud.imposte.size(), 7u);
    EXPECT_EQ(sud.imposte[4].chiave, "pole");
    EXPECT_EQ(sud.imposte[4].valore, "south");
    EXPECT_EQ(sud.tolte, (std::vector<std::string>{"tz", "reticle", "latitude", "live", "city", "track"}));

    // A pattern is kept by its name, after the pole; the window's key changes
    // it, and Ctrl+S keeps the one shown.
    LuogoMostrato con_schema = luogo;
    con_schema.reticolo = Reticolo::stelle;
    const VociDaSalvare schema = voci_da_salvare(come_ora(opzioni({"--reticle", "clock"}), con_schema, false));
    ASSERT_EQ(schema.imposte.size(), 7u);
    EXPECT_EQ(schema.imposte[4].chiave, "reticle");
    EXPECT_EQ(schema.imposte[4].valore, "stars");
}

TEST(FileDaSalvare, TheFileReadElseTheDefaultOneAlsoWithNoConfig) {
    const AmbientePreferenze ambiente{std::nullopt, "/home/a"};
    const std::string predefinito = "/home/a/.config/quorvane/quorvane.conf";
    EXPECT_EQ(file_da_salvare({}, ambiente), predefinito);
    // --no-config stops the reading at start-up but not the save, which still goes to the default
    // place.
    EXPECT_EQ(file_da_salvare({"--no-config"}, ambiente), predefinito);
    EXPECT_EQ(file_da_salvare({"--config", "/x/altro.conf", "--view", "2"}, ambiente), "/x/altro.conf");
    // With neither an XDG folder nor a home there is no path, and salva_preferenze turns that into
    // a caption before it looks at the options.
    EXPECT_EQ(file_da_salvare({}, AmbientePreferenze{}), std::nullopt);
    EXPECT_EQ(salva_preferenze(std::nullopt, opzioni({}), {}).didascalia,
              "preferenze non salvate: nessuna cartella per le preferenze (HOME non è impostata)");
}

// Gives a test an empty home of its own. file_ is the default path under it, and neither the file
// nor its folders exist until a save or the test makes them.
class Salvataggio : public ::testing::Test {
protected:
    void SetUp() override {
        casa_ = prova::temporaneo("casa_salva");
        // Clears what an interrupted run may have left, since the tests count on a home without
        // .config.
        fs::remove_all(casa_);
        fs::create_directories(casa_);
        // No XDG folder, so the path goes through the home: .config/quorvane/quorvane.conf below
        // it. The caption can then shorten the home to "~".
        ambiente_ = {std::nullopt, casa_.string()};
        file_ = *percorso_preferenze(ambiente_);
    }
    void TearDown() override {
        // Gives the owner back the rights on the home, without which remove_all could not empty
        // it.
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
    // The place shown carries the live state; come_ora copies it over whatever the start options
    // said.
    luogo.tempo_reale = true;
    // The file does not exist yet. The save reads it as a default file, for which that is no
    // error, and starts from an empty one.
    EXPECT_TRUE(salva_preferenze(file_, come_ora(opzioni({}), luogo, false), ambiente_).salvato);
    EXPECT_EQ(prova::leggi_file(file_),
              "[General]\nlongitude=12.5\nzone=1\nlegal=false\nview=1\nnight=false\napparent=false\nlive=true\n");
    // Reads the file back with the window's own table of options, then parses the arguments that
    // come out, as a start with no options would.
    const auto finestra = con_preferenze({}, opzioni_finestra(), ambiente_);
    ASSERT_FALSE(prova::errore_di(finestra)) << *prova::errore_di(finestra);
    EXPECT_TRUE(opzioni(prova::valore_di(finestra).argomenti).tempo_reale);
    EXPECT_TRUE(impostazioni_avvio(opzioni(prova::valore_di(finestra).argomenti)).tempo_reale);
    const auto calc = con_preferenze({}, opzioni_comuni(), ambiente_);
    ASSERT_FALSE(prova::errore_di(calc)) << *prova::errore_di(calc);
    for (const std::string& a : prova::valore_di(calc).argomenti) EXPECT_NE(a, "--live");

    // The window started with --live but is no longer live. The state shown wins, so the key is
    // taken out and its line goes.
    luogo.tempo_reale = false;
    EXPECT_TRUE(salva_preferenze(file_, come_ora(opzioni({"--live"}), luogo, false), ambiente_).salvato);
    EXPECT_EQ(prova::leggi_file(file_),
              "[General]\nlongitude=12.5\nzone=1\nlegal=false\nview=1\nnight=false\napparent=false\n");

    // A value that is neither true nor false must stop the window's start, not pass as off.
    scrivi(file_, "live=maybe\n");
    const auto rifiutato = con_preferenze({}, opzioni_finestra(), ambiente_);
    ASSERT_TRUE(prova::errore_di(rifiutato));
    EXPECT_NE(prova::errore_di(rifiutato)->find("key 'live': 'maybe' must be true or false"), std::string::npos)
        << *prova::errore_di(rifiutato);
}

// The track, the same way: kept while it is drawn, and it starts the window with it.
TEST_F(Salvataggio, TheTrackIsKeptAsItStands) {
    LuogoMostrato luogo{"12.5", "1", false, Visione::Radrizzata};
    luogo.traccia = true;
    EXPECT_TRUE(salva_preferenze(file_, come_ora(opzioni({}), luogo, false), ambiente_).salvato);
    EXPECT_EQ(prova::leggi_file(file_),
              "[General]\nlongitude=12.5\nzone=1\nlegal=false\nview=1\nnight=false\napparent=false\ntrack=true\n");
    const auto finestra = con_preferenze({}, opzioni_finestra(), ambiente_);
    ASSERT_FALSE(prova::errore_di(finestra)) << *prova::errore_di(finestra);
    EXPECT_TRUE(impostazioni_avvio(opzioni(prova::valore_di(finestra).argomenti)).traccia);
    const auto calc = con_preferenze({}, opzioni_comuni(), ambiente_);
    ASSERT_FALSE(prova::errore_di(calc)) << *prova::errore_di(calc);
    for (const std::string& a : prova::valore_di(calc).argomenti) EXPECT_NE(a, "--track");

    luogo.traccia = false;
    EXPECT_TRUE(salva_preferenze(file_, come_ora(opzioni({"--track"}), luogo, false), ambiente_).salvato);
    EXPECT_EQ(prova::leggi_file(file_),
              "[General]\nlongitude=12.5\nzone=1\nlegal=false\nview=1\nnight=false\napparent=false\n");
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
    // are; the keys set take the lines they had, and the latitude goes with
    // the observer that the window no longer has; its air stays for later.
    scrivi(file_, "# my garden\n[General]\nzone=2\n\n; for quorvane-calc\npressure=990\nlatitude=41.9\nlongitude=9\n");
    const EsitoSalvataggio secondo =
        salva_preferenze(file_, come_ora(opzioni({"--tz", "Europe/Rome"}), luogo, true), ambiente_);
    EXPECT_TRUE(secondo.salvato) << secondo.didascalia;
    EXPECT_EQ(prova::leggi_file(file_),
              "# my garden\n[General]\n\n; for quorvane-calc\npressure=990\nlongitude=12.5\n"
              "tz=Europe/Rome\nview=2\nnight=true\napparent=false\n");
    // With the observer the window started with, they are written back.
    const EsitoSalvataggio terzo = salva_preferenze(
        file_,
        come_ora(opzioni({"--tz", "Europe/Rome", "--latitude", "41.9", "--pressure", "990", "--dial", "--lang", "en"}),
                 luogo, true),
        ambiente_);
    EXPECT_TRUE(terzo.salvato) << terzo.didascalia;
    EXPECT_EQ(prova::leggi_file(file_),
              "# my garden\n[General]\n\n; for quorvane-calc\npressure=990\nlongitude=12.5\n"
              "tz=Europe/Rome\nview=2\nnight=true\napparent=true\nlatitude=41.9\ntemperature=15\n"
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

// The temp files of this file's saves in its folder.
std::vector<std::string> temporanei(const fs::path& cartella) {
    std::vector<std::string> nomi;
    for (const auto& voce : fs::directory_iterator(cartella))
        if (voce.path().filename().string().starts_with(".quorvane.conf.") && voce.path().extension() == ".tmp")
            nomi.push_back(voce.path().filename().string());
    return nomi;
}

// A window's Ctrl+S in a process of its own, started at once with the others
// when the pipe `via` is closed; its status 0 when it saved.
pid_t salva_in_un_processo(SalvataggioPreferenze salvataggio, const LuogoMostrato& luogo, bool notte,
                           const int (&via)[2]) {
    const pid_t figlio = ::fork();
    if (figlio != 0) return figlio;
    ::close(via[1]);
    char c;
    while (::read(via[0], &c, 1) > 0) {
    }
    ::_exit(salvataggio.salva(luogo, notte).salvato ? 0 : 1);
}

// Two windows that opened on one file, each changing one thing, save at once
// on a slow disk: the file has both changes, whichever save came last.
TEST_F(Salvataggio, TwoWindowsSavingAtOnceKeepBothChanges) {
    const LuogoMostrato aperta{"1", "0", false, Visione::Radrizzata};
    for (const bool con_file : {true, false}) {
        SCOPED_TRACE(con_file ? "a file both windows read" : "no file when they opened");
        fs::remove_all(casa_ / ".config");
        if (con_file) {
            fs::create_directories(fs::path(file_).parent_path());
            scrivi(file_, "[General]\nlongitude=1\nzone=0\nlegal=false\nview=1\nnight=false\napparent=false\n");
        }
        SalvataggioPreferenze finestra{file_, opzioni({}), ambiente_};
        finestra.conosci(aperta, false);
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        fsync_lento_ms = 300;
        LuogoMostrato spostata = aperta;
        spostata.longitudine = "12.5";
        const pid_t prima = salva_in_un_processo(finestra, spostata, false, tubo);
        const pid_t seconda = salva_in_un_processo(finestra, aperta, true, tubo);
        ::close(tubo[0]);
        ::close(tubo[1]);
        int stato_prima = -1, stato_seconda = -1;
        ::waitpid(prima, &stato_prima, 0);
        ::waitpid(seconda, &stato_seconda, 0);
        fsync_lento_ms = 0;
        EXPECT_EQ(stato_prima, 0);
        EXPECT_EQ(stato_seconda, 0);
        const std::string testo = prova::leggi_file(file_);
        EXPECT_NE(testo.find("\nlongitude=12.5\n"), std::string::npos) << testo;
        EXPECT_NE(testo.find("\nnight=true\n"), std::string::npos) << testo;
        EXPECT_TRUE(temporanei(fs::path(file_).parent_path()).empty());
    }
}

// A save killed while it writes leaves its new file beside the old one, which
// stays whole; the next save, a minute later, removes it.
TEST_F(Salvataggio, ASaveKilledMidWayLeavesATempFileThatTheNextSaveRemoves) {
    fs::create_directories(fs::path(file_).parent_path());
    const std::string vecchio = "[General]\nview=2\n";
    scrivi(file_, vecchio);
    const LuogoMostrato luogo{"12.5", "1", false, Visione::Radrizzata};
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    fsync_lento_ms = 20000;
    const pid_t figlio = salva_in_un_processo({file_, opzioni({}), ambiente_}, luogo, false, tubo);
    fsync_lento_ms = 0;
    ::close(tubo[0]);
    ::close(tubo[1]);
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (temporanei(fs::path(file_).parent_path()).empty() && std::chrono::steady_clock::now() < fine)
        ::usleep(10000);
    ::usleep(50000);  // into its fsync
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, nullptr, 0);
    const auto lasciati = temporanei(fs::path(file_).parent_path());
    ASSERT_EQ(lasciati.size(), 1u);
    EXPECT_EQ(prova::leggi_file(file_), vecchio);

    const fs::path lasciato = fs::path(file_).parent_path() / lasciati[0];
    fs::last_write_time(lasciato, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    const EsitoSalvataggio esito = salva_preferenze(file_, come_ora(opzioni({}), luogo, false), ambiente_);
    EXPECT_TRUE(esito.salvato) << esito.didascalia;
    EXPECT_TRUE(temporanei(fs::path(file_).parent_path()).empty());
}

// A save that another holds the lock for longer than a save takes is given
// up, saying so, and the file is left as it was.
TEST_F(Salvataggio, ASaveWaitsForTheLockAndThenGivesUpSayingSo) {
    fs::create_directories(fs::path(file_).parent_path());
    scrivi(file_, "[General]\nview=2\n");
    const std::string blocco = (fs::path(file_).parent_path() / ".quorvane.conf.lock").string();
    const int altro = ::open(blocco.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(altro, 0);
    ASSERT_EQ(::flock(altro, LOCK_EX), 0);
    const EsitoSalvataggio esito =
        salva_preferenze(file_, come_ora(opzioni({}), {"12.5", "1", false, Visione::Radrizzata}, false), ambiente_);
    ::close(altro);
    EXPECT_FALSE(esito.salvato);
    EXPECT_EQ(esito.didascalia,
              "preferenze non salvate: ~/.config/quorvane/quorvane.conf si sta salvando da un altro "
              "programma: riprova");
    EXPECT_EQ(prova::leggi_file(file_), "[General]\nview=2\n");
}

// Root saving a user's file (sudo, the user's XDG_CONFIG_HOME) leaves it the
// user's, 0600 from the new file's making on; the lock file is the user's too.
// A hard link is refused, saying so.
TEST_F(Salvataggio, KeepsTheFilesOwnerAndModeAndRefusesAHardLink) {
    const fs::path cartella = fs::path(file_).parent_path();
    fs::create_directories(cartella);
    scrivi(file_, "[General]\nview=2\n");
    const OpzioniComuni ora = come_ora(opzioni({}), {"12.5", "1", false, Visione::Radrizzata}, true);
    if (::geteuid() == 0) {
        constexpr uid_t nessuno = 65534;  // nobody:nogroup on Debian
        for (const fs::path& p : {casa_ / ".config", cartella, fs::path(file_)})
            ASSERT_EQ(::chown(p.c_str(), nessuno, nessuno), 0);
        ASSERT_EQ(::chmod(file_.c_str(), 0600), 0);
        const EsitoSalvataggio esito = salva_preferenze(file_, ora, ambiente_);
        ASSERT_TRUE(esito.salvato) << esito.didascalia;
        struct stat stato {};
        ASSERT_EQ(::stat(file_.c_str(), &stato), 0);
        EXPECT_EQ(stato.st_uid, nessuno);
        EXPECT_EQ(stato.st_gid, nessuno);
        EXPECT_EQ(stato.st_mode & 07777, 0600u);
        // As the new file was flushed, before its rename.
        EXPECT_EQ(ultimo_flush.st_uid, nessuno);
        EXPECT_EQ(ultimo_flush.st_mode & 07777, 0600u);
        ASSERT_EQ(::stat((cartella / ".quorvane.conf.lock").c_str(), &stato), 0);
        EXPECT_EQ(stato.st_uid, nessuno);
        EXPECT_NE(prova::leggi_file(file_).find("night=true"), std::string::npos);

        // A first save into the user's home: the folders and the file it makes are the user's.
        fs::remove_all(casa_ / ".config");
        ASSERT_EQ(::chown(casa_.c_str(), nessuno, nessuno), 0);
        const EsitoSalvataggio primo = salva_preferenze(file_, ora, ambiente_);
        ASSERT_TRUE(primo.salvato) << primo.didascalia;
        for (const fs::path& p : {casa_ / ".config", cartella, fs::path(file_), cartella / ".quorvane.conf.lock"}) {
            SCOPED_TRACE(p.string());
            ASSERT_EQ(::stat(p.c_str(), &stato), 0);
            EXPECT_EQ(stato.st_uid, nessuno);
            EXPECT_EQ(stato.st_gid, nessuno);
        }
        ASSERT_EQ(::chown(casa_.c_str(), 0, 0), 0);
    }

    const std::string prima = prova::leggi_file(file_);
    fs::create_hard_link(file_, casa_ / "dotfiles.conf");
    const EsitoSalvataggio legato =
        salva_preferenze(file_, come_ora(opzioni({}), {"3", "1", false, Visione::Radrizzata}, false), ambiente_);
    EXPECT_FALSE(legato.salvato);
    EXPECT_NE(legato.didascalia.find("ha altri collegamenti fisici"), std::string::npos) << legato.didascalia;
    EXPECT_NE(legato.dettaglio.find("2 hard links"), std::string::npos) << legato.dettaglio;
    EXPECT_EQ(prova::leggi_file(file_), prima);
    EXPECT_EQ(fs::hard_link_count(file_), 2u);
}

}  // namespace
}  // namespace quorvane
