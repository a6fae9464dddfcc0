// SPDX-License-Identifier: MIT
#include "app/salvataggio/scrittura_atomica.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// Runs scrivi_atomicamente and scrivi_tutto against the real file system, where a returned text
// means failure and nullopt success. The fixture gives each of its tests a folder of its own; a
// test prepares a target there, writes it, then compares the bytes through leggi and the folder's
// names through nomi_in, so that a leftover temporary file shows up as an extra name. Some tests
// change state of the whole process, such as the current folder or the file size limit, and put it
// back before they assert the result of the write.
std::string leggi(const fs::path& file) {
    std::ifstream ingresso(file, std::ios::binary);
    std::ostringstream testo;
    testo << ingresso.rdbuf();
    return testo.str();
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the caller's next line.
void scrivi(const fs::path& file, const std::string& testo) { std::ofstream(file, std::ios::binary) << testo; }

// A set, because directory_iterator gives the names in no fixed order. It does not descend: a file
// left in a subfolder goes unseen here.
std::set<std::string> nomi_in(const fs::path& cartella) {
    std::set<std::string> nomi;
    for (const auto& voce : fs::directory_iterator(cartella)) nomi.insert(voce.path().filename().string());
    return nomi;
}

// umask can only be read by setting it, hence the second call that puts the old value back. The
// mask belongs to the process, so no other thread should be creating files meanwhile.
mode_t maschera() {
    const mode_t m = ::umask(022);
    ::umask(m);
    return m;
}

// A fresh folder of this process and test: ctest may run several at once.
class ScritturaAtomica : public testing::Test {
protected:
    void SetUp() override {
        const auto* prova = testing::UnitTest::GetInstance()->current_test_info();
        // The process number keeps parallel runs apart, the test's name keeps apart the tests of
        // one run. A folder left by an earlier process with the same number is cleared first.
        cartella_ = fs::path(testing::TempDir()) / ("scrittura_" + std::to_string(::getpid()) + "_" + prova->name());
        fs::remove_all(cartella_);
        fs::create_directories(cartella_);
    }
    void TearDown() override {
        // A folder a test made read-only must be writable again to be removed.
        for (const auto& voce : fs::recursive_directory_iterator(cartella_)) {
            if (voce.is_directory()) fs::permissions(voce.path(), fs::perms::owner_all, fs::perm_options::add);
        }
        fs::remove_all(cartella_);
    }
    fs::path cartella_;
};

TEST_F(ScritturaAtomica, NewAndReplacedFilesHoldTheBytesWithTheRightPermissions) {
    // The length is given because the bytes contain a NUL: 8 before it, the NUL itself and 13
    // after make 22. Without it the string would end after 8.
    const std::string dati("\x89PNG\r\n\x1a\n\0 and the rest", 22);

    const fs::path nuovo = cartella_ / "nuovo.png";
    ASSERT_EQ(scrivi_atomicamente(nuovo.string(), dati), std::nullopt);
    EXPECT_EQ(leggi(nuovo), dati);
    struct stat stato {};
    ASSERT_EQ(::stat(nuovo.c_str(), &stato), 0);
    // With a mask of 022 this expects 0644, with 077 it expects 0600: what a plain open with mode
    // 0666 would give.
    EXPECT_EQ(stato.st_mode & 0777, 0666 & ~maschera());

    // An existing file keeps its own permissions, not the new file's defaults.
    const fs::path vecchio = cartella_ / "vecchio.png";
    scrivi(vecchio, "a longer old content than the new one, which must not show through");
    ::chmod(vecchio.c_str(), 0640);
    ASSERT_EQ(scrivi_atomicamente(vecchio.string(), dati), std::nullopt);
    EXPECT_EQ(leggi(vecchio), dati);
    ASSERT_EQ(::stat(vecchio.c_str(), &stato), 0);
    EXPECT_EQ(stato.st_mode & 0777, 0640u);

    // A link stays a link; the file it names gets the bytes.
    const fs::path collegamento = cartella_ / "collegamento.png";
    // The link's text is relative, so it must be resolved from the link's own folder and not from
    // the current one.
    fs::create_symlink("vecchio.png", collegamento);
    ASSERT_EQ(scrivi_atomicamente(collegamento.string(), "through the link"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(collegamento));
    EXPECT_EQ(leggi(vecchio), "through the link");

    // A name that is not UTF-8 is kept byte for byte.
    const std::string latino = (cartella_ / "\xe9t\xe9.png").string();
    ASSERT_EQ(scrivi_atomicamente(latino, dati), std::nullopt);
    EXPECT_TRUE(nomi_in(cartella_).count("\xe9t\xe9.png"));

    // Nothing but the targets is left in the folder.
    EXPECT_EQ(nomi_in(cartella_),
              (std::set<std::string>{"nuovo.png", "vecchio.png", "collegamento.png", "\xe9t\xe9.png"}));
}

TEST_F(ScritturaAtomica, ABareNameIsWrittenInTheCurrentFolder) {
    const fs::path prima = fs::current_path();
    fs::current_path(cartella_);
    const auto errore = scrivi_atomicamente("qui.png", "here");
    // Put back before the ASSERT, which leaves the test when it fails: TearDown removes cartella_,
    // and later tests would otherwise run in a folder that is gone.
    fs::current_path(prima);
    ASSERT_EQ(errore, std::nullopt);
    EXPECT_EQ(leggi(cartella_ / "qui.png"), "here");
    EXPECT_EQ(nomi_in(cartella_), std::set<std::string>{"qui.png"});
}

// Every refused or failed write: one line, the target as it was, and no file
// left behind in the folder.
TEST_F(ScritturaAtomica, AFailedWriteLeavesTheTargetAsItWasAndNothingBehind) {
    struct Caso {
        const char* nome;
        std::function<std::string(const fs::path&)> prepara;  // gives the target
        std::string atteso;                                   // part of the reason
        // False for the cases that rest on permission bits alone, which do not stop root.
        bool vale_per_root = true;
    };
    const Caso casi[] = {
        {"missing folder", [](const fs::path& c) { return (c / "manca" / "x.png").string(); },
         "No such file or directory"},
        {"a folder",
         [](const fs::path& c) {
             fs::create_directory(c / "sotto");
             return (c / "sotto").string();
         },
         "folder"},
        {"a FIFO, which would block a writer",
         [](const fs::path& c) {
             ::mkfifo((c / "fifo").c_str(), 0600);
             return (c / "fifo").string();
         },
         "not a regular file"},
        {"a device", [](const fs::path&) { return std::string("/dev/full"); }, "not a regular file"},
        // Refused as read-only, or, for root, when no file can be made beside it.
        {"a file of /proc", [](const fs::path&) { return std::string("/proc/version"); }, ": "},
        {"a link to nothing",
         [](const fs::path& c) {
             fs::create_symlink("manca.png", c / "rotto.png");
             return (c / "rotto.png").string();
         },
         "link"},
        {"a read-only folder",
         [](const fs::path& c) {
             fs::create_directory(c / "sola_lettura");
             scrivi(c / "sola_lettura" / "x.png", "old");
             ::chmod((c / "sola_lettura").c_str(), 0555);
             return (c / "sola_lettura" / "x.png").string();
         },
         "Permission denied", false},
        {"a read-only file in a writable folder",
         [](const fs::path& c) {
             scrivi(c / "protetto.png", "old");
             ::chmod((c / "protetto.png").c_str(), 0444);
             return (c / "protetto.png").string();
         },
         "it cannot be written: Permission denied", false},
        {"an empty name", [](const fs::path&) { return std::string(); }, "empty"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        if (!caso.vale_per_root && ::geteuid() == 0) continue;  // root writes anywhere
        const std::string file = caso.prepara(cartella_);
        // Taken afresh for each case and after prepara, since the cases share one folder and what
        // earlier ones made is still there.
        const auto prima_nomi = nomi_in(cartella_);
        std::error_code e;
        // Also decides whether the target may be read at all: leggi would block on the FIFO and
        // never reach an end on /dev/full. With the error code, a missing file or an empty name
        // gives false instead of throwing.
        const bool esisteva = fs::is_regular_file(file, e);
        const std::string prima = esisteva ? leggi(file) : "";

        const auto errore = scrivi_atomicamente(file, std::string(5000, 'x'));
        ASSERT_TRUE(errore);
        EXPECT_NE(errore->find(caso.atteso), std::string::npos) << *errore;
        EXPECT_EQ(errore->find('\n'), std::string::npos) << *errore;
        if (esisteva) {
            EXPECT_EQ(leggi(file), prima);
        }
        EXPECT_EQ(nomi_in(cartella_), prima_nomi);
        // The folder exists only once its case has been prepared, and never for root. It needs its
        // own look because nomi_in does not descend, and a temporary file would be made there,
        // beside x.png.
        if (fs::is_directory(cartella_ / "sola_lettura")) {
            EXPECT_EQ(nomi_in(cartella_ / "sola_lettura"), std::set<std::string>{"x.png"});
        }
    }
}

// A file size limit fails the write half way, as a full disk does, with no
// privilege needed to set it up.
TEST_F(ScritturaAtomica, AWriteCutShortByTheSizeLimitLeavesTheOldFileWhole) {
    const fs::path file = cartella_ / "x.png";
    scrivi(file, "the old picture");

    struct rlimit prima {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &prima), 0);
    struct rlimit stretto = prima;
    // Only the soft limit is lowered. The hard one stays, so a process without privileges can
    // raise the soft one again afterwards.
    stretto.rlim_cur = 4096;
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG: of the
    // 100000 bytes the first 4096 fit, and the next write reports the error.
    const auto vecchio_segnale = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &stretto), 0);
    const auto errore = scrivi_atomicamente(file.string(), std::string(100000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, vecchio_segnale);

    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find("writing failed: File too large"), std::string::npos) << *errore;
    EXPECT_EQ(leggi(file), "the old picture");
    EXPECT_EQ(nomi_in(cartella_), std::set<std::string>{"x.png"});
}

// Writers racing for one name, and a reader beside them: whatever the reader
// opens is one writer's whole file, and so is the file at the end.
TEST_F(ScritturaAtomica, ParallelWritersEachLeaveAWholeFile) {
    const fs::path file = cartella_ / "stesso.png";
    constexpr int scrittori = 6, giri = 10;
    std::vector<std::string> contenuti;
    // Each writer has its own letter and length, from 300000 times 'a' to 305000 times 'f', so a
    // mixture of two writers or a file cut short matches none of them.
    for (int i = 0; i < scrittori; ++i) contenuti.push_back(std::string(300000 + i * 1000, static_cast<char>('a' + i)));
    const std::set<std::string> interi(contenuti.begin(), contenuti.end());

    std::atomic<bool> fine = false;
    std::atomic<int> errori = 0, letture_spezzate = 0;
    std::thread lettore([&] {
        while (!fine) {
            std::error_code e;
            // Before the first rename there is no file, and leggi would return an empty string
            // that counts as a broken read.
            if (!fs::exists(file, e)) continue;
            if (!interi.count(leggi(file))) ++letture_spezzate;
        }
    });
    std::vector<std::thread> fili;
    for (int i = 0; i < scrittori; ++i) {
        // The index is copied, as the loop changes it while the thread runs.
        fili.emplace_back([&, i] {
            for (int g = 0; g < giri; ++g) {
                if (scrivi_atomicamente(file.string(), contenuti[static_cast<std::size_t>(i)])) ++errori;
            }
        });
    }
    for (auto& f : fili) f.join();
    // Set only after the writers have ended, so the reader overlaps them all, and before the
    // reader is joined, which would otherwise never return.
    fine = true;
    lettore.join();

    EXPECT_EQ(errori, 0);
    EXPECT_EQ(letture_spezzate, 0);
    EXPECT_TRUE(interi.count(leggi(file)));
    EXPECT_EQ(nomi_in(cartella_), std::set<std::string>{"stesso.png"});
}

// Root writing a user's file (sudo with the user's folders) gives it back
// with the user's owner, group and permissions: the user can still read it.
TEST_F(ScritturaAtomica, AnotherUsersFileKeepsItsOwnerAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
    constexpr uid_t nessuno = 65534;  // nobody:nogroup on Debian
    const fs::path file = cartella_ / "quorvane.conf";
    scrivi(file, "[General]\n");
    ASSERT_EQ(::chown(file.c_str(), nessuno, nessuno), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);

    ASSERT_EQ(scrivi_atomicamente(file.string(), "[General]\nnight=true\n"), std::nullopt);
    struct stat stato {};
    ASSERT_EQ(::stat(file.c_str(), &stato), 0);
    EXPECT_EQ(stato.st_uid, nessuno);
    EXPECT_EQ(stato.st_gid, nessuno);
    EXPECT_EQ(stato.st_mode & 07777, 0600u);
    EXPECT_EQ(leggi(file), "[General]\nnight=true\n");
}

// A hard link is refused, saying so, and both names keep the one old file.
TEST_F(ScritturaAtomica, AHardLinkIsRefusedAndStaysOneFile) {
    const fs::path file = cartella_ / "quorvane.conf", altro = cartella_ / "copia.conf";
    scrivi(file, "old");
    fs::create_hard_link(file, altro);
    const auto errore = scrivi_atomicamente(file.string(), "new");
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find("2 hard links"), std::string::npos) << *errore;
    EXPECT_EQ(leggi(file), "old");
    EXPECT_EQ(fs::hard_link_count(file), 2u);
    EXPECT_EQ(nomi_in(cartella_), (std::set<std::string>{"quorvane.conf", "copia.conf"}));
}

// What a killed writer left beside the target goes with the next write: a
// file of ours, of a process that is gone, untouched for a minute. A live
// writer's file, a fresh one and anyone else's stay.
TEST_F(ScritturaAtomica, ANewFileLeftByAKilledWriterGoesWithTheNextWrite) {
    const pid_t figlio = ::fork();
    if (figlio == 0) ::_exit(0);
    ASSERT_GT(figlio, 0);
    ::waitpid(figlio, nullptr, 0);  // a process number that is gone
    const std::string morto = std::to_string(figlio), vivo = std::to_string(::getppid());
    struct Caso {
        std::string source, nome;
        bool vecchio, resta;
    };
    const Caso casi[] = {
        {"a gone writer's, a minute old", ".x.png." + morto + "-0badf00d.tmp", true, false},
        {"a gone writer's, fresh", ".x.png." + morto + "-0badf00e.tmp", false, true},
        {"a live writer's, old", ".x.png." + vivo + "-0badf00d.tmp", true, true},
        {"another target's", ".y.png." + morto + "-0badf00d.tmp", true, true},
        {"not our pattern", ".x.png." + morto + "-notours.tmp", true, true},
    };
    for (const Caso& c : casi) {
        scrivi(cartella_ / c.nome, "half");
        if (c.vecchio)
            fs::last_write_time(cartella_ / c.nome, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    ASSERT_EQ(scrivi_atomicamente((cartella_ / "x.png").string(), "new"), std::nullopt);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(fs::exists(cartella_ / c.nome), c.resta);
    }
}

TEST(ScritturaSuDescrittore, AllBytesReachAPipeAndAFullDeviceFails) {
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const std::string dati(200000, 'p');  // more than a pipe holds: the reader must run alongside
    std::string letti;
    std::thread lettore([&] {
        char blocco[4096];
        // read returns 0 only when the pipe is empty and its write end closed. That end must
        // therefore be closed before the join, or the thread waits forever.
        ssize_t n;
        while ((n = ::read(tubo[0], blocco, sizeof blocco)) > 0) letti.append(blocco, static_cast<std::size_t>(n));
    });
    // EXPECT and not ASSERT: leaving here would destroy a thread still joinable, which ends the
    // program.
    EXPECT_EQ(scrivi_tutto(tubo[1], dati), std::nullopt);
    ::close(tubo[1]);
    lettore.join();
    ::close(tubo[0]);
    EXPECT_EQ(letti, dati);

    // The device opens normally but fails each write with ENOSPC, so the error has to come from
    // the write itself.
    const int pieno = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(pieno, 0);
    const auto errore = scrivi_tutto(pieno, "x");
    ::close(pieno);
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find("No space left on device"), std::string::npos) << *errore;
}

}  // namespace
}  // namespace quorvane
