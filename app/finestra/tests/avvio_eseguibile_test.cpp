// SPDX-License-Identifier: MIT
// The window's program started as a user starts it, with and without a display:
// it either runs or ends with one line that says why, never with an abort.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sstream>

#include "testing/esecuzione_programma.h"

namespace quorvane {
namespace {

using prova::Esecuzione;
using prova::esegui_shell;
using prova::tra_apici;
namespace fs = std::filesystem;

// No display of any kind, and no platform asked for. A private runtime folder,
// as a user's session has one: without it Qt writes a warning of its own.
std::string senza_schermo_() {
    const fs::path esecuzione =
        fs::path(::testing::TempDir()) / ("quorvane_avvio_runtime_" + std::to_string(::getuid()));
    fs::create_directories(esecuzione);
    fs::permissions(esecuzione, fs::perms::owner_all, fs::perm_options::replace);
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR XDG_RUNTIME_DIR=" +
           tra_apici(esecuzione.string()) + " ";
}
const std::string senza_schermo = senza_schermo_();

std::string quorvane(const std::string& argomenti = "") { return tra_apici(QUORVANE) + " " + argomenti; }

void una_riga(const Esecuzione& e) {
    EXPECT_FALSE(e.segnale) << e.errori;
    EXPECT_EQ(prova::righe(e.errori), 1) << e.errori;
    EXPECT_LT(e.errori.size(), 200u) << e.errori;
}

TEST(AvvioFinestra, WithoutADisplayTheWindowEndsWithOneLine) {
    const std::string usa_schermata = ": set DISPLAY, or use --screenshot\n";
    struct Caso {
        const char* nome;
        std::string ambiente, argomenti;
        std::string dopo;  // what the line says after "cannot open the display "
    };
    const Caso casi[] = {
        {"DISPLAY unset", senza_schermo, "", "(DISPLAY is not set)" + usa_schermata},
        {"no server on the display", senza_schermo + "DISPLAY=:7391", "", "':7391'" + usa_schermata},
        {"no server on Qt's -display", senza_schermo, "-display :7392", "':7392'" + usa_schermata},
        {"an unknown platform", senza_schermo + "QT_QPA_PLATFORM=bogus", "", "on platform 'bogus'" + usa_schermata},
        {"an unknown platform as Qt's option", senza_schermo, "-platform bogus", "on platform 'bogus'" + usa_schermata},
        {"a screenshot on a platform named by the user", senza_schermo + "QT_QPA_PLATFORM=xcb",
         "--screenshot " + tra_apici(prova::temporaneo("mai.png").string()),
         "(DISPLAY is not set): set DISPLAY, or name no platform for a screenshot\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Esecuzione e = esegui_shell(caso.ambiente + " " + quorvane(caso.argomenti));
        EXPECT_EQ(e.stato, 1);
        una_riga(e);
        EXPECT_EQ(e.errori, "quorvane: cannot open the display " + caso.dopo);
        EXPECT_EQ(e.uscita, "");
    }
    EXPECT_FALSE(fs::exists(prova::temporaneo("mai.png")));
}

TEST(AvvioFinestra, AScreenshotNeedsNoDisplayAndKeepsTheNameByteForByte) {
    const fs::path cartella = prova::temporaneo("schermata");
    fs::create_directories(cartella);
    const std::string nome = "\xe9t\xe9.png";  // Latin-1, not UTF-8

    const Esecuzione e = esegui_shell("cd " + tra_apici(cartella.string()) + " && " + senza_schermo +
                                      quorvane("--screenshot " + tra_apici(nome)));
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita, "screenshot: " + (cartella / nome).string() + "\n");
    const std::string letto = prova::leggi_file(cartella / nome);
    QImage decodificata;
    EXPECT_TRUE(
        decodificata.loadFromData(reinterpret_cast<const uchar*>(letto.data()), static_cast<int>(letto.size()), "PNG"));
    EXPECT_EQ(decodificata.size(), QSize(1024, 768));
    fs::remove_all(cartella);
}

// A TZ that names no zone is Universal Time to the C library and to Qt: one
// warning, unless --tz gives the window a zone of its own; the window still runs.
TEST(AvvioFinestra, ATzThatNamesNoZoneGetsOneWarningLine) {
    const std::string file = tra_apici(prova::temporaneo("tz.png").string());
    struct Caso {
        const char* nome;
        std::string ambiente, argomenti;
        bool avvertito;
    };
    const Caso casi[] = {
        {"the system's clock", "TZ=CEST ", "", true},
        {"--tz system", "TZ=CEST ", "--tz system ", true},
        {"a zone of its own", "TZ=CEST ", "--tz Europe/Rome ", false},
        {"a POSIX rule", "TZ=CET-1CEST,M3.5.0,M10.5.0/3 ", "", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Esecuzione e = esegui_shell(senza_schermo + c.ambiente + quorvane(c.argomenti + "--screenshot " + file));
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_EQ(e.errori, c.avvertito ? "quorvane: warning: TZ 'CEST' names no time zone and is no POSIX rule: its "
                                          "clock is taken as Universal Time; set TZ to a zone such as Europe/Rome, "
                                          "or give --tz\n"
                                        : "");
    }
    fs::remove(prova::temporaneo("tz.png"));
}

TEST(AvvioFinestra, AScreenshotToDashIsThePictureAloneDownAPipe) {
    const Esecuzione e = esegui_shell(senza_schermo + quorvane("--screenshot -") + " | cat");
    EXPECT_EQ(e.errori, "");
    QImage immagine;
    EXPECT_TRUE(immagine.loadFromData(reinterpret_cast<const uchar*>(e.uscita.data()),
                                      static_cast<int>(e.uscita.size()), "PNG"))
        << "the \"screenshot:\" line would make the stream undecodable";
    EXPECT_EQ(immagine.size(), QSize(1024, 768));
}

TEST(AvvioFinestra, AScreenshotThatCannotBeWrittenLeavesTheOldFileAndSaysWhy) {
    const fs::path cartella = prova::temporaneo("schermata_fallita");
    fs::create_directories(cartella);
    const fs::path vecchio = cartella / "vecchio.png";
    std::ofstream(vecchio) << "the old picture";

    struct Caso {
        const char* nome;
        std::string prima;  // shell words before the program
        std::string file;
        std::string motivo;
        bool solo_nostre = true;  // every line on stderr is the program's own
    };
    const Caso casi[] = {
        {"a device", "", "/dev/full", "not a regular file"},
        {"a missing folder", "", (cartella / "manca" / "x.png").string(), "No such file or directory"},
        // The size limit fails the write half way, as a full disk would. It
        // binds every file the process writes: a font cache being rebuilt
        // meanwhile may say so too, so only the program's own lines are counted.
        {"a write cut short", "trap '' XFSZ; ulimit -f 8;", vecchio.string(), "File too large", false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Esecuzione e =
            esegui_shell(caso.prima + senza_schermo + quorvane("--screenshot " + tra_apici(caso.file)));
        EXPECT_EQ(e.stato, 1);
        if (caso.solo_nostre) {
            una_riga(e);
        } else {
            EXPECT_FALSE(e.segnale);
            std::istringstream righe(e.errori);
            int nostre = 0;
            for (std::string riga; std::getline(righe, riga);) nostre += riga.rfind("quorvane:", 0) == 0;
            EXPECT_EQ(nostre, 1) << e.errori;
        }
        EXPECT_NE(e.errori.find("quorvane: cannot write the screenshot to"), std::string::npos) << e.errori;
        EXPECT_NE(e.errori.find(caso.motivo), std::string::npos) << e.errori;
        EXPECT_EQ(e.uscita, "");
        EXPECT_EQ(prova::leggi_file(vecchio), "the old picture");
        std::size_t voci = 0;
        for ([[maybe_unused]] const auto& v : fs::directory_iterator(cartella)) ++voci;
        EXPECT_EQ(voci, 1u) << "a temporary file was left behind";
    }
    fs::remove_all(cartella);
}

TEST(AvvioFinestra, AScaleFactorQtCannotDrawWithIsRefusedInOneLine) {
    const fs::path file = prova::temporaneo("scala.png");
    struct Caso {
        const char* fattore;
        bool accettato;
        std::string dimensione = "";  // --size, when given
    };
    // Each side of the window times the factor: the picture Qt must paint.
    const Caso casi[] = {
        {"0", false},           {"-1", false},  {"abc", false},
        {"inf", false},         {"nan", false}, {"100", false},
        {"1.5", true},          {"", true},     {"3", false, "8192x8192"},  // 24576 x 24576 pixels
        {"9.5", false},                                                     // the design size, 9728 x 7296 pixels
        {"2", true, "640x480"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.fattore) + " " + caso.dimensione);
        const std::string dimensione = caso.dimensione.empty() ? "" : "--size " + caso.dimensione + " ";
        const Esecuzione e = esegui_shell(senza_schermo + "QT_SCALE_FACTOR=" + tra_apici(caso.fattore) + " " +
                                          quorvane(dimensione + "--screenshot " + tra_apici(file.string())));
        if (caso.accettato) {
            EXPECT_EQ(e.stato, 0) << e.errori;
            continue;
        }
        EXPECT_EQ(e.stato, 1);
        una_riga(e);
        EXPECT_EQ(e.errori.rfind("quorvane: QT_SCALE_FACTOR", 0), 0u) << e.errori;
    }
    fs::remove(file);
}

// Help and version need no display.
TEST(AvvioFinestra, HelpAndVersionNeedNoDisplay) {
    const Esecuzione versione = esegui_shell(senza_schermo + quorvane("--version"));
    EXPECT_EQ(versione.stato, 0);
    EXPECT_EQ(versione.uscita, std::string("quorvane ") + QUORVANE_VERSIONE + "\n");
    EXPECT_EQ(versione.errori, "");

    const Esecuzione aiuto = esegui_shell(senza_schermo + quorvane("-h"));
    EXPECT_EQ(aiuto.stato, 0);
    EXPECT_EQ(aiuto.uscita.rfind("Usage: quorvane [OPTION]...\n", 0), 0u) << aiuto.uscita;
    for (const char* opzione : {"--longitude", "--zone", "--legal", "--tz", "--view", "--night", "--screenshot"})
        EXPECT_NE(aiuto.uscita.find(opzione), std::string::npos) << opzione;
    EXPECT_EQ(aiuto.errori, "");
}

TEST(AvvioFinestra, BadOptionsAndAFailedUsageSayWhyInOneLine) {
    struct Caso {
        const char* nome;
        std::string argomenti, uscita;
        int stato;
        std::string errore;  // a part of the line
    };
    const Caso casi[] = {
        {"--screenshot= with no name", "--screenshot=", "", 2, "--screenshot needs a file name"},
        {"--screenshot with no name", "--screenshot", "", 2, "--screenshot needs a file name"},
        {"an unknown option, quoted short", "--" + std::string(100000, 'x'), "", 2, "unknown option '--xxx"},
        {"the usage to a full device", "--help", "/dev/full", 1, "No space left on device"},
        {"the version to a full device", "--version", "/dev/full", 1, "No space left on device"},
        {"--tz with --zone", "--tz Europe/Rome --zone 1", "", 2, "--tz cannot be combined with --zone"},
        {"view 4", "--view 4", "", 2, "view '4' must be 1, 2 or 3"},
        {"an unknown zone name", "--tz Mars/Olympus_Mons", "", 2, "unknown time zone 'Mars/Olympus_Mons'"},
        {"an infinite longitude", "--longitude 1e999", "", 2, "longitude '1e999' is not a number"},
        {"a zone out of range", "--zone 12.5", "", 2, "zone '12.5' is out of range -12..12"},
        {"a value given to --night", "--night=1", "", 2, "option --night takes no value"},
        {"Qt's own -platform, handed to Qt", "-platform bogus --night", "", 1, "on platform 'bogus'"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Esecuzione e = esegui_shell(senza_schermo + quorvane(caso.argomenti), caso.uscita);
        EXPECT_EQ(e.stato, caso.stato);
        una_riga(e);
        EXPECT_NE(e.errori.find(caso.errore), std::string::npos) << e.errori.substr(0, 200);
    }
}

}  // namespace
}  // namespace quorvane
