// SPDX-License-Identifier: MIT
// Pictures written by the real program: whole or not at all, and never a
// false success.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <set>

#include "testing/esecuzione_programma.h"

namespace quorvane {
namespace {

using prova::Esecuzione;
using prova::esegui_shell;
using prova::tra_apici;
namespace fs = std::filesystem;

const std::string calc = tra_apici(QUORVANE_CALC) + " --date 2025-06-15 --time 22:30:00";

std::set<std::string> nomi_in(const fs::path& cartella) {
    std::set<std::string> nomi;
    for (const auto& voce : fs::directory_iterator(cartella)) nomi.insert(voce.path().filename().string());
    return nomi;
}

QSize dimensione_png(const std::string& dati) {
    QImage immagine;
    if (!immagine.loadFromData(reinterpret_cast<const uchar*>(dati.data()), static_cast<int>(dati.size()), "PNG"))
        return {};
    return immagine.size();
}

void fallita_in_una_riga(const Esecuzione& e, const std::string& motivo) {
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(e.uscita, "") << "nothing is printed after a failed picture";
    EXPECT_EQ(prova::righe(e.errori), 1) << e.errori;
    EXPECT_EQ(e.errori.rfind("quorvane-calc: cannot write the picture to ", 0), 0u) << e.errori;
    EXPECT_NE(e.errori.find(motivo), std::string::npos) << e.errori;
}

class ScritturaPng : public testing::Test {
protected:
    void SetUp() override {
        cartella_ = prova::temporaneo(testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(cartella_);
        fs::create_directories(cartella_);
    }
    void TearDown() override { fs::remove_all(cartella_); }
    fs::path cartella_;
};

TEST_F(ScritturaPng, AFailedWriteExitsOneAndLeavesTheOldFileAndNoOther) {
    const fs::path vecchio = cartella_ / "vecchio.png";
    std::ofstream(vecchio) << "the old picture";
    ::mkfifo((cartella_ / "fifo").c_str(), 0600);
    struct Caso {
        const char* nome;
        std::string prima, file, motivo;
    };
    const Caso casi[] = {
        {"a full device", "", "/dev/full", "not a regular file"},
        {"a file of /proc", "", "/proc/version", ": "},  // refused as read-only, or no file beside it
        {"a missing folder", "", (cartella_ / "manca" / "x.png").string(), "No such file or directory"},
        {"a FIFO, which would block a writer", "", (cartella_ / "fifo").string(), "not a regular file"},
        {"a folder", "", cartella_.string(), "folder"},
        // The size limit fails the write half way, as a nearly full disk does.
        {"a write cut short", "trap '' XFSZ; ulimit -f 4;", vecchio.string(), "File too large"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Esecuzione e = esegui_shell(caso.prima + calc + " --png " + tra_apici(caso.file));
        fallita_in_una_riga(e, caso.motivo);
        EXPECT_EQ(prova::leggi_file(vecchio), "the old picture");
        EXPECT_EQ(nomi_in(cartella_), (std::set<std::string>{"vecchio.png", "fifo"}));
    }
}

// A real small file system, full or read-only, mounted in a mount namespace of
// the test's own, so that it needs no privilege where user namespaces are open.
TEST_F(ScritturaPng, AFullDiskAndAReadOnlyFolderFailAndKeepTheOldFile) {
    const std::string prova_montaggio =
        "unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs " + tra_apici(cartella_.string()) + "' 2>/dev/null";
    if (std::system(prova_montaggio.c_str()) != 0) GTEST_SKIP() << "no mount namespace here (unshare -rm)";

    struct Caso {
        const char* nome;
        std::string preparazione;  // run as root of the namespace, in the mounted folder
        std::string motivo;
    };
    const std::string d = tra_apici(cartella_.string());
    const Caso casi[] = {
        // 8 KB hold the old file's page and less than the 12 KB picture.
        {"full", "mount -t tmpfs -o size=8k tmpfs " + d + " && echo old >" + d + "/x.png", "No space left on device"},
        {"read-only",
         // Read-only through a bind mount: a user namespace may not remount the tmpfs itself.
         "mount -t tmpfs tmpfs " + d + " && echo old >" + d + "/x.png && mount --bind " + d + " " + d +
             " && mount -o remount,bind,ro " + d,
         "Read-only file system"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The script prints the old file and the folder after the program: the
        // namespace, and the file system with it, end with the script.
        const std::string copione = caso.preparazione + " && cd " + d + " && { " + calc +
                                    " --png x.png; stato=$?; cat x.png; ls -A; exit $stato; }";
        const Esecuzione e = esegui_shell("unshare -rm sh -c " + tra_apici(copione));
        EXPECT_EQ(e.stato, 1);
        EXPECT_EQ(prova::righe(e.errori), 1) << e.errori;
        EXPECT_NE(e.errori.find(caso.motivo), std::string::npos) << e.errori;
        EXPECT_EQ(e.uscita, "old\nx.png\n") << "the old file, and nothing else, is left";
    }
}

TEST_F(ScritturaPng, ParallelWritersOfOnePathAllLeaveADecodablePicture) {
    const fs::path file = cartella_ / "stesso.png";
    std::string comando;
    for (int i = 0; i < 6; ++i) {
        comando += "( " + calc + " --size 2048x2048 --png " + tra_apici(file.string()) + " >/dev/null; echo $? ) & ";
    }
    const Esecuzione e = esegui_shell(comando + "wait");
    EXPECT_EQ(e.uscita, "0\n0\n0\n0\n0\n0\n") << e.errori;
    EXPECT_EQ(e.errori, "");
    EXPECT_EQ(dimensione_png(prova::leggi_file(file)), QSize(2048, 2048));
    EXPECT_EQ(nomi_in(cartella_), std::set<std::string>{"stesso.png"});
}

TEST_F(ScritturaPng, DashSendsThePictureAloneDownAPipe) {
    const std::string comando = calc + " --size 320x240 --png - 2>" + tra_apici((cartella_ / "errori").string());
    FILE* tubo = ::popen(comando.c_str(), "r");
    ASSERT_NE(tubo, nullptr);
    std::string dati;
    char blocco[4096];
    for (std::size_t n; (n = std::fread(blocco, 1, sizeof blocco, tubo)) > 0;) dati.append(blocco, n);
    const int stato = ::pclose(tubo);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    EXPECT_EQ(dimensione_png(dati), QSize(320, 240)) << "the readouts would make the stream undecodable";
    EXPECT_EQ(prova::leggi_file(cartella_ / "errori"), "");
}

TEST_F(ScritturaPng, AFileNameThatIsNotUtf8IsKeptByteForByte) {
    const std::string nome = "\xe9t\xe9.png";
    const Esecuzione e = esegui_shell("cd " + tra_apici(cartella_.string()) + " && " + calc + " --png " +
                                      tra_apici(nome) + " >/dev/null");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(nomi_in(cartella_), std::set<std::string>{nome});
    EXPECT_EQ(dimensione_png(prova::leggi_file(cartella_ / nome)), QSize(1024, 768));
}

// Closed by the caller, standard input, output and error still hold their
// numbers: the picture being written cannot take one, and a closed output
// fails as a write, as the window's does.
TEST_F(ScritturaPng, ClosedStandardDescriptorsAreNoOtherFilesStandIns) {
    for (const char* argomenti : {" --png -", ""}) {
        SCOPED_TRACE(argomenti);
        const Esecuzione e = esegui_shell(calc + argomenti + " >&-");
        EXPECT_EQ(e.stato, 1);
        EXPECT_EQ(prova::righe(e.errori), 1) << e.errori;
        EXPECT_NE(e.errori.find("standard output: "), std::string::npos) << e.errori;
        EXPECT_NE(e.errori.find("Bad file descriptor"), std::string::npos) << e.errori;
    }
    const fs::path file = cartella_ / "chiusi.png";
    const Esecuzione e = esegui_shell(calc + " --png " + tra_apici(file.string()) + " <&- 2>&-");
    EXPECT_EQ(e.stato, 0);
    EXPECT_NE(e.uscita.find("Hour angle"), std::string::npos) << e.uscita;
    EXPECT_EQ(dimensione_png(prova::leggi_file(file)), QSize(1024, 768));
}

// The picture is larger than a pipe holds: the reader stops while the program
// still writes, and that ends it as it ends a series.
TEST_F(ScritturaPng, AReaderThatStopsEndsTheProgramWithSuccess) {
    for (const std::string comando : {calc + " --size 4096x4096 --png - | head -c 100", calc + " --help | true"}) {
        SCOPED_TRACE(comando);
        const Esecuzione e = esegui_shell("bash -c " + tra_apici(comando + " >/dev/null; exit ${PIPESTATUS[0]}"));
        EXPECT_FALSE(e.segnale);
        EXPECT_EQ(e.stato, 0);
        EXPECT_EQ(e.errori, "");
    }
}

}  // namespace
}  // namespace quorvane
