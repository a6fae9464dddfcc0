// SPDX-License-Identifier: MIT
// The picture module as a hostile user or a damaged disk would offer it: the
// program loads it from the one place it was built for, refuses what it
// cannot trust or what is not whole, never crashes, and never claims a
// picture it did not write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/calc/tests/esecuzione_prova.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using prova::Esecuzione;

const std::vector<std::string> istante = {"--date", "2025-06-15", "--time", "22:30:00", "--zone", "0"};

std::vector<std::string> con_png(const fs::path& file) {
    std::vector<std::string> argomenti = istante;
    argomenti.insert(argomenti.end(), {"--png", file.string()});
    return argomenti;
}

// An ordinary user to run the program as: this one, or nobody when the tests
// run as root. Nothing when root cannot become nobody here.
std::optional<std::string> utente_comune() {
    if (::geteuid() != 0) return "";
    const std::string come = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    if (std::system((come + " true 2>/dev/null").c_str()) != 0) return std::nullopt;
    return come;
}

// A scratch folder of this process's that the ordinary user can write.
fs::path cartella_comune(const std::string& nome) {
    const fs::path cartella = prova::temporaneo(nome);
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    if (::geteuid() == 0) {
        EXPECT_EQ(::chown(cartella.c_str(), 65534, 65534), 0);
    }
    return cartella;
}

// One failure line: exit 1, the whole line names the file, and says why.
void fallisce_con(const Esecuzione& e, const std::string& file, const std::string& motivo) {
    EXPECT_EQ(e.stato, 1) << e.errori;
    EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
    EXPECT_NE(e.errori.find("cannot load the picture module " + file + ": "), std::string::npos) << e.errori;
    EXPECT_NE(e.errori.find(motivo), std::string::npos) << e.errori;
}

bool png_valido(const fs::path& file) { return !QImage(QString::fromStdString(file.string()), "PNG").isNull(); }

// The old search looked in <program folder>/../lib/quorvane/moduli and beside
// the program. A module planted in both places next to a copy of each program
// never runs: the build's program draws with the module it was built with,
// the installed one fails naming its own place, the install's library folder.
TEST(ModuloImmagine, APlantedModuleNeverRuns) {
    const auto utente = utente_comune();
    if (!utente) GTEST_SKIP() << "root cannot run the program as nobody here (setpriv)";
    struct Caso {
        const char* programma;
        const char* sorgente;
    };
    for (const Caso c :
         {Caso{"the build's program", QUORVANE_CALC}, Caso{"the installed program", QUORVANE_CALC_INSTALLATO}}) {
        SCOPED_TRACE(c.programma);
        const fs::path radice = cartella_comune("modulo_piantato");
        fs::create_directories(radice / "bin");
        fs::create_directories(radice / "lib/quorvane/moduli");
        fs::copy_file(c.sorgente, radice / "bin/quorvane-calc");
        for (const fs::path& dove : {radice / "bin", radice / "lib/quorvane/moduli"})
            fs::copy_file(QUORVANE_MODULO_ESTRANEO, dove / "quorvane-calc-immagine.so");
        const fs::path segno = radice / "segno.txt", png = radice / "x.png";
        // The planter is the running user, so the plants are as trusted as
        // anything of the user's: only the place the program looks in protects it.
        ASSERT_EQ(std::system(("chown -R --reference=" + radice.string() + " " + radice.string()).c_str()), 0);

        const Esecuzione e = prova::esegui_programma((radice / "bin/quorvane-calc").string(), con_png(png),
                                                     "QUORVANE_SEGNO=" + segno.string() + " " + *utente);
        EXPECT_FALSE(fs::exists(segno)) << prova::leggi_file(segno);
        if (c.sorgente == std::string(QUORVANE_CALC)) {
            EXPECT_EQ(e.stato, 0) << e.errori;
            EXPECT_TRUE(png_valido(png));
        } else if (!fs::exists(QUORVANE_FILE_MODULO_INSTALLATO)) {
            fallisce_con(e, QUORVANE_FILE_MODULO_INSTALLATO, "No such file or directory");
            EXPECT_FALSE(fs::exists(png));
            EXPECT_EQ(e.uscita, "");
        }
        fs::remove_all(radice);
    }
}

// The program built for the tests loads the module from its folder
// prova_modulo/moduli, where each case puts its own. One test, so that no two
// cases use the folder at once.
class ModuloInProva : public ::testing::Test {
protected:
    const fs::path cartella = fs::path(QUORVANE_CALC_PROVA).parent_path() / "moduli";
    const fs::path file = cartella / "quorvane-calc-immagine.so";
    std::string vero = prova::leggi_file(QUORVANE_MODULO);

    void metti(const std::string& contenuto, fs::perms permessi = fs::perms(0644)) {
        fs::remove_all(cartella);
        fs::create_directories(cartella);
        fs::permissions(cartella, fs::perms(0755));
        std::ofstream(file, std::ios::binary) << contenuto;
        fs::permissions(file, permessi);
    }
    Esecuzione esegui(const fs::path& png, const std::string& utente) {
        fs::remove(png);
        return prova::esegui_programma(QUORVANE_CALC_PROVA, con_png(png), utente);
    }
    void TearDown() override { fs::remove_all(cartella); }
};

TEST_F(ModuloInProva, OnlyAWholeTrustedModuleOfThisBuildDrawsAndNoneCrashes) {
    const auto utente = utente_comune();
    if (!utente) GTEST_SKIP() << "root cannot run the program as nobody here (setpriv)";
    const fs::path png = cartella_comune("modulo_in_prova") / "x.png";

    metti(vero);
    const Esecuzione normale = esegui(png, *utente);
    EXPECT_EQ(normale.stato, 0) << normale.errori;
    EXPECT_TRUE(png_valido(png));

    struct Caso {
        const char* nome;
        std::string contenuto;
        fs::perms permessi;
        std::string motivo;
        fs::perms cartella = fs::perms(0755);
    };
    const std::size_t n = vero.size();
    std::vector<Caso> casi = {
        {"another build's module", prova::leggi_file(QUORVANE_MODULO_ALTRA_BUILD), fs::perms(0644), "another build"},
        {"unreadable", vero, fs::perms(0), "Permission denied"},
        {"writable by others", vero, fs::perms(0646), "it is writable by others"},
        {"writable by its group", vero, fs::perms(0664), "it is writable by its group"},
        {"in a folder writable by others", vero, fs::perms(0644),
         "the folder " + cartella.string() + " is writable by others", fs::perms(0777)},
        {"empty", "", fs::perms(0644), "it is empty"},
        {"not ELF", std::string(4096, 'x'), fs::perms(0644), "not an ELF file"},
    };
    // Cut anywhere: inside the header, the program headers, the loaded
    // segments (the old SIGBUS), the section headers at the end.
    for (const std::size_t lunghezza : {std::size_t{20}, std::size_t{64}, std::size_t{300}, n / 8, n / 2, n - 1})
        casi.push_back({"cut", vero.substr(0, lunghezza), fs::perms(0644), "cut short"});
    // One bit of the header that names the file's kind.
    for (const std::size_t byte : {4, 5, 16, 18, 39, 47})  // class, byte order, type, machine, phoff, shoff
        casi.push_back({"header bit", vero, fs::perms(0644), ""}), casi.back().contenuto[byte] ^= 0x10;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " (" + std::to_string(c.contenuto.size()) + " bytes)");
        metti(c.contenuto, c.permessi);
        fs::permissions(cartella, c.cartella);
        const Esecuzione e = esegui(png, *utente);
        fallisce_con(e, file.string(), c.motivo);
        EXPECT_FALSE(fs::exists(png));
    }
    if (::geteuid() == 0) {
        metti(vero);
        ASSERT_EQ(::chown(file.c_str(), 12345, 12345), 0);
        fallisce_con(esegui(png, *utente), file.string(), "belongs to user 12345, neither root nor the running user");
    }

    // A bit flipped anywhere else may pass every check of the file: the module
    // then runs in a child, and whatever the flip does there, the program
    // draws or fails with one line, and never dies with it.
    constexpr std::size_t prove = 48;
    int falliti = 0, caduti = 0;
    for (std::size_t k = 0; k < prove; ++k) {
        std::string girato = vero;
        const std::size_t byte = 64 + k * (vero.size() - 64) / prove;
        girato[byte] ^= static_cast<char>(1 << (k % 8));
        SCOPED_TRACE("bit " + std::to_string(k % 8) + " of byte " + std::to_string(byte));
        metti(girato);
        const Esecuzione e = esegui(png, *utente);
        ASSERT_TRUE(e.stato == 0 || e.stato == 1) << e.stato << " " << e.errori;
        if (e.stato == 0) {
            EXPECT_TRUE(png_valido(png));
        } else {
            // A flip in the module's own code may fail any of its steps, the
            // writing of the picture included: one line all the same.
            EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
            EXPECT_TRUE(e.errori.starts_with("quorvane-calc: cannot load the picture module " + file.string() + ": ") ||
                        e.errori.starts_with("quorvane-calc: cannot write the picture to "))
                << e.errori;
            ++falliti;
            caduti += e.errori.find(": it crashed (") != std::string::npos;
        }
    }
    std::printf("%zu flipped modules: %d failed, %d of them by crashing in the child\n", prove, falliti, caduti);
}

}  // namespace
}  // namespace quorvane
