// SPDX-License-Identifier: MIT
// The picture program as an installation, a hostile user or a damaged disk
// would offer it: quorvane-calc runs the one beside its own file, laid out as
// installed, wherever the two are moved; refuses what it cannot trust; never
// crashes with it; and never touches the target unless the whole picture came.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/calc/tests/esecuzione_prova.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using prova::Esecuzione;

const std::vector<std::string> istante = {"--no-config", "--date", "2025-06-15", "--time", "22:30:00", "--zone", "0"};
constexpr const char* vecchio = "the old picture";

// Both programs copied into a folder of the test's, bin/ and the picture
// program where an installation puts it from there.
struct Albero {
    fs::path radice, calc, immagine, png;
    explicit Albero(const std::string& nome) : radice(prova::temporaneo(nome)) {
        fs::remove_all(radice);
        calc = radice / "bin/quorvane-calc";
        immagine = (calc.parent_path() / QUORVANE_PROGRAMMA_IMMAGINE).lexically_normal();
        png = radice / "x.png";
        fs::create_directories(calc.parent_path());
        fs::create_directories(immagine.parent_path());
        fs::copy_file(QUORVANE_CALC, calc);
        fs::copy_file(QUORVANE_CALC_IMMAGINE, immagine);
        std::ofstream(png) << vecchio;
    }
    ~Albero() { fs::remove_all(radice); }
    Esecuzione esegui(const std::vector<std::string>& altri = {}) const {
        std::vector<std::string> argomenti = istante;
        argomenti.insert(argomenti.end(), altri.begin(), altri.end());
        argomenti.insert(argomenti.end(), {"--png", png.string()});
        return prova::esegui_programma(calc.string(), argomenti);
    }
    void metti(const std::string& contenuto, fs::perms permessi = fs::perms(0755)) const {
        fs::remove(immagine);
        std::ofstream(immagine, std::ios::binary) << contenuto;
        fs::permissions(immagine, permessi);
    }
};

// One failure line: exit 1, the line names the picture program and says why,
// nothing on standard output, the target as it was.
void fallisce_con(const Esecuzione& e, const Albero& a, const std::string& motivo) {
    EXPECT_EQ(e.stato, 1) << e.errori;
    EXPECT_EQ(prova::righe(e.errori), 1) << e.errori;
    EXPECT_NE(e.errori.find("cannot run the picture program " + a.immagine.string() + ": "), std::string::npos)
        << e.errori;
    EXPECT_NE(e.errori.find(motivo), std::string::npos) << e.errori;
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(prova::leggi_file(a.png), vecchio);
}

bool png_valido(const fs::path& file) { return !QImage(QString::fromStdString(file.string()), "PNG").isNull(); }

// The copies draw as the build's programs do: an installation moved as a whole
// finds its own picture program.
TEST(ProgrammaImmagine, TheProgramBesideDrawsWhereverTheTwoAreMoved) {
    const Albero a("immagine_albero");
    const Esecuzione e = a.esegui();
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.errori, "");
    EXPECT_TRUE(png_valido(a.png));
    const fs::path spostato = a.radice.string() + "_spostato";
    fs::remove_all(spostato);
    fs::rename(a.radice, spostato);
    const Esecuzione dopo = prova::esegui_programma(
        (spostato / "bin/quorvane-calc").string(),
        {"--no-config", "--date", "2025-06-15", "--time", "22:30:00", "--zone", "0", "--png", "-"});
    fs::rename(spostato, a.radice);
    ASSERT_EQ(dopo.stato, 0) << dopo.errori;
    // The same pixels: the text chunks name the second each was made.
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(dopo.uscita), "PNG"),
              QImage(QString::fromStdString(a.png.string()), "PNG"));
}

TEST(ProgrammaImmagine, OnlyATrustedWholeProgramOfThisBuildDrawsAndNoneCrashes) {
    const Albero a("immagine_casi");
    const std::string vero = prova::leggi_file(QUORVANE_CALC_IMMAGINE);
    const fs::path cartella = a.immagine.parent_path();
    struct Caso {
        const char* source;
        std::string contenuto;
        fs::perms permessi;
        std::string motivo;
        fs::perms cartella = fs::perms(0755);
    };
    // Another build's program: the real one, handed another build's mark.
    const std::string altra_build =
        "#!/bin/sh\nshift\nexec '" + std::string(QUORVANE_CALC_IMMAGINE) + "' 0.0.1+0123456789abcdef \"$@\"\n";
    std::vector<Caso> casi = {
        {"another build's", altra_build, fs::perms(0755), "the request comes from another build (0.0.1+"},
        {"not executable", vero, fs::perms(0644), "Permission denied"},
        {"writable by others", vero, fs::perms(0757), "it is writable by others"},
        {"writable by its group", vero, fs::perms(0775), "it is writable by its group"},
        {"in a folder writable by others", vero, fs::perms(0755),
         "the folder " + cartella.string() + " is writable by others", fs::perms(0777)},
        {"empty", "", fs::perms(0755), ""},
        {"not a program", std::string(4096, 'x'), fs::perms(0755), "Exec format error"},
        {"another program, silent", "#!/bin/sh\nexit 0\n", fs::perms(0755),
         "ended (status 0) without a picture: it is not quorvane-calc's picture program"},
        {"another program, endless", "#!/bin/sh\nexec cat /dev/zero\n", fs::perms(0755), "gives more than a picture"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.source) + " (" + std::to_string(c.contenuto.size()) + " bytes)");
        a.metti(c.contenuto, c.permessi);
        fs::permissions(cartella, c.cartella);
        fallisce_con(a.esegui(), a, c.motivo);
        fs::permissions(cartella, fs::perms(0755));
    }
    fs::remove(a.immagine);
    fallisce_con(a.esegui(), a, "No such file or directory");

    // Cut anywhere (inside the header, the program headers, the loaded
    // segments, the section headers), a bit of the header that names the
    // file's kind flipped, or a bit anywhere else: the kernel or the dynamic
    // loader may refuse it, it may crash in the child, or its damage may be
    // harmless. Whatever it does there, the program draws or fails with one
    // line, leaves the target as it was, and never dies with it.
    std::vector<std::pair<std::string, std::string>> danneggiati;
    const std::size_t n = vero.size();
    for (const std::size_t lunghezza : {std::size_t{20}, std::size_t{64}, std::size_t{300}, n / 8, n / 2, n - 1})
        danneggiati.emplace_back("cut at " + std::to_string(lunghezza), vero.substr(0, lunghezza));
    for (const std::size_t byte : {4, 5, 16, 18, 39, 47}) {  // class, byte order, type, machine, phoff, shoff
        danneggiati.emplace_back("header byte " + std::to_string(byte), vero);
        danneggiati.back().second[byte] ^= 0x10;
    }
    constexpr std::size_t prove = 32;
    for (std::size_t k = 0; k < prove; ++k) {
        const std::size_t byte = 64 + k * (vero.size() - 64) / prove;
        danneggiati.emplace_back("bit " + std::to_string(k % 8) + " of byte " + std::to_string(byte), vero);
        danneggiati.back().second[byte] ^= static_cast<char>(1 << (k % 8));
    }
    int falliti = 0, caduti = 0;
    for (const auto& [nome, contenuto] : danneggiati) {
        SCOPED_TRACE(nome);
        a.metti(contenuto);
        std::ofstream(a.png) << vecchio;
        const Esecuzione e = a.esegui();
        ASSERT_TRUE(e.stato == 0 || e.stato == 1) << e.stato << " " << e.errori;
        if (e.stato == 0) {
            EXPECT_TRUE(png_valido(a.png));
        } else {
            fallisce_con(e, a, "");
            ++falliti;
            caduti += e.errori.find(": it crashed (") != std::string::npos;
        }
    }
    std::printf("%zu damaged programs: %d failed, %d of them by crashing in the child\n", danneggiati.size(), falliti,
                caduti);
}

// A picture program that another user could have put there never runs, even
// beside a copy of quorvane-calc run by root or by its owner's neighbour: the
// plant would leave a mark.
TEST(ProgrammaImmagine, AnotherUsersProgramNeverRuns) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give the plant to another user";
    const Albero a("immagine_piantato");
    const fs::path segno = a.radice / "segno.txt";
    a.metti("#!/bin/sh\ntouch '" + segno.string() + "'\n");
    ASSERT_EQ(::chown(a.immagine.c_str(), 12345, 12345), 0);
    fallisce_con(a.esegui(), a, "belongs to user 12345, neither root nor the running user");
    EXPECT_FALSE(fs::exists(segno));
    // The whole tree another user's: its folder names them first.
    ASSERT_EQ(std::system(("chown -R 12345:12345 " + prova::tra_apici(a.radice.string())).c_str()), 0);
    fallisce_con(a.esegui(), a, "belongs to user 12345");
    EXPECT_FALSE(fs::exists(segno));
}

}  // namespace
}  // namespace quorvane
