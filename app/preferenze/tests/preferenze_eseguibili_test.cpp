// SPDX-License-Identifier: MIT
// Both real programs with a preferences file: a bad one ends each with one
// line and status 2 and is left as it was; a good one is read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "testing/cartella_temporanea.h"
#include "testing/esecuzione_programma.h"

namespace quorvane {
namespace {

// Runs the built programs through a shell against preferences files written for the occasion, and
// judges them by exit status, output and the file left behind. The text goes to a temporary file
// with scrivi, the command names that file with --config or lets the program find it under
// XDG_CONFIG_HOME, and attendi_rifiuto holds the run to the form of a refusal. The last test takes
// the good path with quorvane-calc alone: it compares a run fed by the file with one given the
// same values as options.
std::string scrivi(const std::string& nome, const std::string& testo) {
    const std::string percorso = prova::temporaneo(nome).string();
    std::ofstream(percorso, std::ios::binary) << testo;
    return percorso;
}

// The window with no display: had it reached Qt it would end with status 1
// and the display's line, so a status 2 with the file's line shows that the
// file was judged before anything of Qt started.
const char* const programmi[] = {QUORVANE, QUORVANE_CALC};
// Ends as an env prefix, so what is appended must be further NAME=value pairs or the command. xcb
// names Qt's X11 plugin, which needs a display; a platform such as offscreen inherited from the
// caller would let the window start.
const std::string senza_schermo = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb";

// Seeks only the first 20 characters of the path, so the check does not depend on how the rest of
// it is shown.
void attendi_rifiuto(const std::string& comando, const std::string& percorso, const std::string& parte) {
    const prova::Esecuzione e = prova::esegui_shell(comando);
    EXPECT_EQ(e.stato, 2) << e.errori;
    EXPECT_EQ(prova::righe(e.errori), 1) << e.errori;
    EXPECT_NE(e.errori.find("preferences '" + percorso.substr(0, 20)), std::string::npos) << e.errori;
    EXPECT_NE(e.errori.find(parte), std::string::npos) << e.errori;
    EXPECT_EQ(e.uscita, "");
}

TEST(PreferenzeEseguibili, ABadFileIsOneLineAndStatusTwoAndIsKept) {
    struct Caso {
        const char* source;
        std::string testo;
        std::string parte;
    };
    // The garbage has an explicit length because its first byte is NUL, which would end a plain C
    // string at once. The megabyte is 1048576 bytes, sixteen times the 65536 allowed.
    const Caso casi[] = {
        {"an unknown key", "colour=red\n", "line 1: key 'colour' is not a preference"},
        {"a bad value", "[General]\nlongitude=east\n", "line 2: key 'longitude': longitude 'east' is not a number"},
        {"binary garbage", std::string("\0\x01\x02\xff", 4), "line 1: not text"},
        {"a megabyte", std::string(1 << 20, 'x'), "more than a preferences file's 64 KiB"},
    };
    for (const char* programma : programmi) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(programma) + ": " + c.source);
            // Written anew in each round, so the second program does not depend on what the first
            // one left.
            const std::string percorso = scrivi("eseguibile.conf", c.testo);
            attendi_rifiuto(
                senza_schermo + " " + prova::tra_apici(programma) + " --config " + prova::tra_apici(percorso), percorso,
                c.parte);
            EXPECT_EQ(prova::leggi_file(percorso), c.testo) << "the file is left as it was";
            std::filesystem::remove(percorso);
        }
        SCOPED_TRACE(programma);
        // The default place: a folder there.
        const auto xdg = prova::temporaneo("xdg_cartella");
        // Makes a folder with the file's own name: the path exists, yet it cannot be read as a
        // file.
        std::filesystem::create_directories(xdg / "quorvane" / "quorvane.conf");
        // Without --config the program has to work out the path from XDG_CONFIG_HOME. The
        // assignment comes after the env prefix, so env sets it for that run.
        attendi_rifiuto(
            senza_schermo + " XDG_CONFIG_HOME=" + prova::tra_apici(xdg.string()) + " " + prova::tra_apici(programma),
            (xdg / "quorvane" / "quorvane.conf").string(), "is a folder, not a file");
        std::filesystem::remove_all(xdg);
    }
}

TEST(PreferenzeEseguibili, AnUnreadableFileGivesTheSystemsReason) {
    // The content is valid, which leaves the permissions as the one reason to refuse it.
    const std::string percorso = scrivi("illeggibile.conf", "longitude=12.5\n");
    ::chmod(percorso.c_str(), 0);
    // Root reads any file: the programs then run as nobody.
    const std::string utente = ::geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
    // A build folder below a private home is out of reach for nobody, and the programs would then
    // fail for a reason that has nothing to do with preferences. A missing setpriv also gives a
    // status other than 0 and skips the test.
    if (!utente.empty() && prova::esegui_shell(utente + "test -x " + prova::tra_apici(QUORVANE_CALC)).stato != 0)
        GTEST_SKIP() << "nobody cannot run the programs from this build folder";
    for (const char* programma : programmi) {
        SCOPED_TRACE(programma);
        attendi_rifiuto(
            senza_schermo + " " + utente + prova::tra_apici(programma) + " --config " + prova::tra_apici(percorso),
            percorso, ": cannot be read: Permission denied");
    }
    std::filesystem::remove(percorso);
}

// Keys that qualify an option not in force wait in the file: the run goes on
// as without them, and the next run with the option uses them. A wrong value
// among them is still the file's fault, named with its line.
TEST(PreferenzeEseguibili, KeysOfAnOptionNotInForceWaitForItInBothPrograms) {
    const std::string in_attesa =
        "[General]\ngps-wait=10\ngps-server=127.0.0.1:1\npressure=1000\ntemperature=5\nlegal=true\n";
    const std::string percorso = scrivi("in_attesa.conf", in_attesa);
    const std::string con_file = " --config " + prova::tra_apici(percorso);
    const std::string istante = " --date 2025-07-15 --time 21:30:00";
    for (const char* programma : programmi) {
        SCOPED_TRACE(programma);
        const bool finestra = std::string(programma) == QUORVANE;
        const std::string davanti = senza_schermo + " " + prova::tra_apici(programma) + con_file;
        // The window passes the file and its options, and stops only at the display.
        const prova::Esecuzione senza = prova::esegui_shell(davanti + (finestra ? "" : istante));
        EXPECT_EQ(senza.stato, finestra ? 1 : 0) << senza.errori;
        if (finestra) {
            EXPECT_NE(senza.errori.find("cannot open the display"), std::string::npos) << senza.errori;
        } else {
            EXPECT_EQ(senza.errori, "");
        }
        // With --gps, the file's server is the one asked (and refuses).
        const prova::Esecuzione gps = prova::esegui_shell(davanti + (finestra ? "" : istante) + " --gps");
        EXPECT_NE(gps.errori.find("127.0.0.1:1"), std::string::npos) << gps.errori;
    }
    // quorvane-calc: the air with a latitude; legal time with a zone, as its
    // --legal would be without one.
    const std::string calc = prova::tra_apici(QUORVANE_CALC) + istante + " --json";
    const prova::Esecuzione aria = prova::esegui_shell(calc + con_file + " --latitude 45");
    ASSERT_EQ(aria.stato, 0) << aria.errori;
    EXPECT_NE(aria.uscita.find("\"pressure_hpa\": 1000"), std::string::npos) << aria.uscita;
    EXPECT_NE(aria.uscita.find("\"temperature_c\": 5"), std::string::npos) << aria.uscita;
    EXPECT_EQ(prova::esegui_shell(calc + con_file + " --zone 1").uscita,
              prova::esegui_shell(calc + " --no-config --zone 1 --legal").uscita);
    EXPECT_EQ(prova::leggi_file(percorso), in_attesa);

    const std::string sbagliato = scrivi("in_attesa.conf", "[General]\ngps-wait=soon\n");
    for (const char* programma : programmi) {
        SCOPED_TRACE(programma);
        attendi_rifiuto(senza_schermo + " " + prova::tra_apici(programma) + con_file, sbagliato,
                        "line 2: key 'gps-wait': ");
    }
    std::filesystem::remove(percorso);
}

// A user who may write another's file but not give a new one its owner is
// refused, in one line, and the file stays as it was, the owner's: here
// nobody writing root's open file, through the window's screenshot.
TEST(PreferenzeEseguibili, AFileWhoseOwnerCannotBeKeptIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
    const std::string come = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
    if (prova::esegui_shell(come + "test -x " + prova::tra_apici(QUORVANE)).stato != 0)
        GTEST_SKIP() << "nobody cannot run the programs from this build folder";
    const prova::CartellaTemporanea cartella("proprietario");
    const auto aperta = cartella / "aperta";
    std::filesystem::create_directories(aperta / "cache");
    for (const auto& c : {aperta, aperta / "cache"}) ::chmod(c.c_str(), 0777);
    const auto file = aperta / "x.png";
    std::ofstream(file) << "old";
    ::chmod(file.c_str(), 0666);
    const prova::Esecuzione e =
        prova::esegui_shell(come + "env -u DISPLAY QT_QPA_PLATFORM=offscreen XDG_CACHE_HOME=" +
                            prova::tra_apici((aperta / "cache").string()) + " " + prova::tra_apici(QUORVANE) +
                            " --no-config --screenshot " + prova::tra_apici(file.string()));
    EXPECT_EQ(e.stato, 1) << e.errori;
    EXPECT_NE(e.errori.find("cannot give the new file the old one's owner (user 0, group 0): Operation not permitted"),
              std::string::npos)
        << e.errori;
    EXPECT_EQ(prova::leggi_file(file), "old");
    std::set<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(aperta)) nomi.insert(voce.path().filename().string());
    EXPECT_EQ(nomi, (std::set<std::string>{"cache", "x.png"}));
}

TEST(PreferenzeEseguibili, QuorvaneCalcReadsTheDefaultFileAndTheCommandLineWins) {
    const auto xdg = prova::temporaneo("xdg_calc");
    std::filesystem::create_directories(xdg / "quorvane");
    std::ofstream(xdg / "quorvane" / "quorvane.conf") << "[General]\nlongitude=12.5\nzone=1\nlegal=true\n";
    // The date and the time are fixed, since two runs by the clock would not print the same
    // output.
    const std::string davanti = "XDG_CONFIG_HOME=" + prova::tra_apici(xdg.string()) + " " +
                                prova::tra_apici(QUORVANE_CALC) + " --date 2025-07-15 --time 21:30:00 --json";
    const prova::Esecuzione dal_file = prova::esegui_shell(davanti);
    // --no-config keeps a preferences file of whoever runs the tests out of the run used for
    // comparison.
    const prova::Esecuzione a_mano =
        prova::esegui_shell(prova::tra_apici(QUORVANE_CALC) +
                            " --no-config --date 2025-07-15 --time 21:30:00 --json --longitude 12.5 --zone 1 --legal");
    ASSERT_EQ(dal_file.stato, 0) << dal_file.errori;
    // The same but for where the longitude came from.
    std::string atteso = a_mano.uscita;
    const std::string dall_opzione = "\"longitude_source\": \"option\"";
    const std::size_t fonte = atteso.find(dall_opzione);
    // Must stop the test here: replace with npos as its position would throw.
    ASSERT_NE(fonte, std::string::npos) << atteso;
    atteso.replace(fonte, dall_opzione.size(), "\"longitude_source\": \"file\"");
    EXPECT_EQ(dal_file.uscita, atteso);
    // Here the longitude is an option in both runs, so the outputs match without any replacement.
    // The file's legal=true still holds under --zone 0, which is why the other run gives --legal
    // by hand.
    const prova::Esecuzione sopra = prova::esegui_shell(davanti + " --longitude 0 --zone 0");
    const prova::Esecuzione zero = prova::esegui_shell(prova::tra_apici(QUORVANE_CALC) +
                                                       " --no-config --date 2025-07-15 --time 21:30:00 --json "
                                                       "--longitude 0 --zone 0 --legal");
    EXPECT_EQ(sopra.uscita, zero.uscita);
    std::filesystem::remove_all(xdg);
}

}  // namespace
}  // namespace quorvane
