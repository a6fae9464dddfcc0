// SPDX-License-Identifier: MIT
// The window's program started as a user starts it, with and without a display:
// it either runs or ends with one line that says why, never with an abort.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sstream>

#include "testing/esecuzione_programma.h"
#include "testing/versione_attesa.h"

namespace quorvane {
namespace {

using prova::Esecuzione;
using prova::esegui_shell;
using prova::tra_apici;
namespace fs = std::filesystem;

// The tests here run the window's program as a separate process and judge it from outside by exit
// status, standard output, standard error and the files it leaves. A test joins this prefix,
// further environment words, the quoted program and its options into one shell line, hands it to
// esegui_shell and checks the Esecuzione that comes back. Status 0 is success, 1 a display or a
// write that failed, 2 a setting or option refused. Most tests are tables of cases run through one
// loop. Tests that write files use paths from prova::temporaneo and remove them at their end.
const std::string senza_schermo = prova::senza_schermo();

// The program's path is quoted but argomenti goes to the shell as it stands. Callers therefore
// quote file names themselves with tra_apici, and can also pass redirections such as ">&-" as part
// of the arguments.
std::string quorvane(const std::string& argomenti = "") { return tra_apici(QUORVANE) + " " + argomenti; }

// The shape every refusal must have: the process ended by itself, with one line of fewer than 200
// bytes on standard error. The checks are EXPECTs, so the caller goes on to compare the wording
// even when one of them fails.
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
        // Compared together with the fixed start as the whole of standard error, so the text must
        // run to the final newline.
        std::string dopo;  // what the line says after "cannot open the display "
    };
    // DISPLAY or QT_QPA_PLATFORM is appended directly to senza_schermo, so that prefix has to end
    // in a separator. The last case shows that a screenshot does without a display only while the
    // user names no platform: with xcb asked for, it fails as a window would.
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
        // The space between the two parts matters: the environment of some cases ends in an
        // assignment, and without it the program's path would become part of the value.
        const Esecuzione e = esegui_shell(caso.ambiente + " " + quorvane(caso.argomenti));
        EXPECT_EQ(e.stato, 1);
        una_riga(e);
        EXPECT_EQ(e.errori, "quorvane: cannot open the display " + caso.dopo);
        EXPECT_EQ(e.uscita, "");
    }
    // Only the screenshot case names this file, and its refusal must come before the file is
    // created.
    EXPECT_FALSE(fs::exists(prova::temporaneo("mai.png")));
}

TEST(AvvioFinestra, AScreenshotNeedsNoDisplayAndKeepsTheNameByteForByte) {
    const fs::path cartella = prova::temporaneo("schermata");
    fs::create_directories(cartella);
    // In UTF-8 the byte e9 opens a three-byte sequence, which the letter t cannot continue, so a
    // name taken through a UTF-8 conversion would come out changed. Each hex escape ends at the
    // next character that is no hex digit, here t and the dot.
    const std::string nome = "\xe9t\xe9.png";  // Latin-1, not UTF-8

    // The name is given relative to the folder entered by cd, while the expected output line has
    // the full path: the program must resolve it without altering its bytes.
    const Esecuzione e = esegui_shell("cd " + tra_apici(cartella.string()) + " && " + senza_schermo +
                                      quorvane("--screenshot " + tra_apici(nome)));
    // An ASSERT, because the file read below exists only if the program succeeded.
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita, "screenshot: " + (cartella / nome).string() + "\n");
    // The picture is read through the filesystem path and decoded from memory, which keeps the odd
    // name away from QImage, whose file names are QStrings.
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
        // Whether the warning is due; the exit status must be 0 either way.
        bool avvertito;
    };
    // CEST alone has no offset, so it is no POSIX rule, whereas CET-1CEST with its two dates is
    // one: the -1 means one hour east of Greenwich. The spaces that end the strings separate them
    // from the words joined on after them.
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
        // The whole of standard error is compared, so a second warning, or one given when --tz
        // names a zone, fails the case.
        EXPECT_EQ(e.errori, c.avvertito ? "quorvane: warning: TZ 'CEST' names no time zone and is no POSIX rule: its "
                                          "clock is taken as Universal Time; set TZ to a zone such as Europe/Rome, "
                                          "or give --tz\n"
                                        : "");
    }
    fs::remove(prova::temporaneo("tz.png"));
}

TEST(AvvioFinestra, AScreenshotToDashIsThePictureAloneDownAPipe) {
    // The status of a pipeline is that of its last command, here cat, so it is not checked; the
    // empty standard error and the decoded picture stand for the program's success.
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
    // The temporary stream is destroyed at the end of this statement, so the text is written out
    // and the file closed before the program runs.
    std::ofstream(vecchio) << "the old picture";

    struct Caso {
        const char* nome;
        std::string prima;  // shell words before the program
        std::string file;
        std::string motivo;
        bool solo_nostre = true;  // every line on stderr is the program's own
    };
    // In the last case the shell ignores XFSZ, and an ignored signal stays ignored in the programs
    // it starts. Passing the size limit then makes the write fail with an error the program can
    // report, instead of killing it.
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
            // A search for the prefix backwards from position 0 can match only at the start of the
            // line, so each line that begins with "quorvane:" adds one.
            for (std::string riga; std::getline(righe, riga);) nostre += riga.rfind("quorvane:", 0) == 0;
            EXPECT_EQ(nostre, 1) << e.errori;
        }
        EXPECT_NE(e.errori.find("quorvane: cannot write the screenshot to"), std::string::npos) << e.errori;
        EXPECT_NE(e.errori.find(caso.motivo), std::string::npos) << e.errori;
        EXPECT_EQ(e.uscita, "");
        // Checked after every case, though only the last one aims at this file: there the new
        // picture must not have touched the old one before it was complete.
        EXPECT_EQ(prova::leggi_file(vecchio), "the old picture");
        // The one entry expected is vecchio.png itself. The count would also rise if the program
        // created the missing folder "manca".
        std::size_t voci = 0;
        for ([[maybe_unused]] const auto& v : fs::directory_iterator(cartella)) ++voci;
        EXPECT_EQ(voci, 1u) << "a temporary file was left behind";
    }
    fs::remove_all(cartella);
}

// Gives the size of a PNG held in memory. Data that does not decode, empty data included, gives
// the default QSize of -1 x -1, which no real picture has.
QSize dimensione_png(const std::string& dati) {
    QImage immagine;
    if (!immagine.loadFromData(reinterpret_cast<const uchar*>(dati.data()), static_cast<int>(dati.size()), "PNG"))
        return {};
    return immagine.size();
}

// Qt's settings that change the picture's size or its text's: a bad value, or
// a picture they would make of more than 8192 pixels a side or of none, is
// refused before anything is drawn; a good one gives the picture it asks for.
TEST(AvvioFinestra, QtsSizeAndFontSettingsAreCheckedBeforeAnythingIsDrawn) {
    const fs::path file = prova::temporaneo("impostazioni_qt.png");
    struct Caso {
        std::string ambiente;
        std::string dimensione;  // --size, when given
        std::string detto;       // a part of the refusal; empty: accepted
        // An accepted case must give this: left out, it is -1 x -1, the same value dimensione_png
        // returns for a picture that cannot be decoded.
        QSize immagine = {};     // the picture of an accepted one
    };
    const std::string fattore = "must be a number above 0 and at most 10";
    // The wording for one entry of a list of factors, quoted after the whole variable; the text
    // above is for the single factor.
    const std::string non_fattore = "is not a factor above 0 and at most 10";
    const std::string dpi = "must be a whole number of dots per inch from 1 to 960";
    // The sizes are the window's times the ratio: 1024 x 9.5 is 9728, and 1024 x 8.001 is 8193,
    // just over the limit, while 1024 x 8 is 8192 and passes. Factors multiply, 2 x 4 giving 8. A
    // font setting counts as its value over 96, so 192 doubles the picture, and 140, about 1.46,
    // falls to 1 under the policy "round".
    const Caso casi[] = {
        {"QT_SCALE_FACTOR=0", "", "QT_SCALE_FACTOR '0' " + fattore},
        {"QT_SCALE_FACTOR=-1", "", "QT_SCALE_FACTOR '-1' " + fattore},
        {"QT_SCALE_FACTOR=abc", "", "QT_SCALE_FACTOR 'abc' " + fattore},
        {"QT_SCALE_FACTOR=inf", "", "QT_SCALE_FACTOR 'inf' " + fattore},
        {"QT_SCALE_FACTOR=nan", "", "QT_SCALE_FACTOR 'nan' " + fattore},
        {"QT_SCALE_FACTOR=100", "", "QT_SCALE_FACTOR '100' " + fattore},
        {"QT_SCALE_FACTOR=3", "8192x8192", "window 24576x24576 pixels, more than 8192 a side"},
        {"QT_SCALE_FACTOR=9.5", "", "the 1024x768 window 9728x7296 pixels, more than 8192 a side"},
        {"QT_SCALE_FACTOR=8.001", "1024x1", "window 8193x8 pixels, more than 8192 a side"},
        {"QT_SCALE_FACTOR=0.0001", "",
         "(from QT_SCALE_FACTOR '0.0001') makes the 1024x768 window 0x0 pixels, less "
         "than 1 a side"},
        {"QT_SCREEN_SCALE_FACTORS=4", "4096x4096",
         "ratio 4 (from QT_SCREEN_SCALE_FACTORS '4') makes the 4096x4096 window 16384x16384 pixels"},
        {"QT_SCREEN_SCALE_FACTORS='3;2'", "4096x4096", "window 12288x12288 pixels"},  // the first screen's
        {"QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=4", "2048x2048",
         "ratio 8 (from QT_SCALE_FACTOR '2', QT_SCREEN_SCALE_FACTORS '4') makes the 2048x2048 window 16384x16384"},
        {"QT_SCREEN_SCALE_FACTORS=abc", "", "QT_SCREEN_SCALE_FACTORS 'abc': 'abc' " + non_fattore},
        // Qt would skip the 0 and give the 2 to the first screen.
        {"QT_SCREEN_SCALE_FACTORS='0;2'", "", "QT_SCREEN_SCALE_FACTORS '0;2': '0' " + non_fattore},
        {"QT_SCREEN_SCALE_FACTORS=inf", "", "'inf' " + non_fattore},
        {"QT_SCREEN_SCALE_FACTORS='2;'", "", "QT_SCREEN_SCALE_FACTORS '2;': '' " + non_fattore},
        {"QT_SCREEN_SCALE_FACTORS='=2'", "", "'=2' " + non_fattore},
        {"QT_SCREEN_SCALE_FACTORS='HDMI-1=20'", "", "'HDMI-1=20' " + non_fattore},
        {"QT_FONT_DPI=100000", "", "QT_FONT_DPI '100000' " + dpi},
        {"QT_FONT_DPI=0", "", "QT_FONT_DPI '0' " + dpi},
        {"QT_FONT_DPI=abc", "", "QT_FONT_DPI 'abc' " + dpi},
        {"QT_FONT_DPI=96.5", "", "QT_FONT_DPI '96.5' " + dpi},
        // Ten times 96 dots per inch is a device pixel ratio of 10.
        {"QT_FONT_DPI=960", "", "ratio 10 (from QT_FONT_DPI '960') makes the 1024x768 window 10240x7680 pixels"},
        {"QT_ENABLE_HIGHDPI_SCALING=yes", "", "QT_ENABLE_HIGHDPI_SCALING 'yes' must be a whole number"},
        {"QT_SCALE_FACTOR_ROUNDING_POLICY=Nearest", "",
         "QT_SCALE_FACTOR_ROUNDING_POLICY 'Nearest' must be one of Round, Ceil, Floor, RoundPreferFloor, PassThrough"},

        {"", "", "", {1024, 768}},
        {"QT_SCALE_FACTOR=1.5", "", "", {1536, 1152}},
        {"QT_SCALE_FACTOR=2", "640x480", "", {1280, 960}},
        {"QT_SCALE_FACTOR=8", "1024x1", "", {8192, 8}},
        {"QT_SCREEN_SCALE_FACTORS=2", "640x480", "", {1280, 960}},
        {"QT_SCREEN_SCALE_FACTORS='NoSuchScreen=4'", "640x480", "", {640, 480}},
        {"QT_FONT_DPI=192", "", "", {2048, 1536}},
        {"QT_FONT_DPI=0x60", "640x480", "", {640, 480}},  // read as Qt reads it: 96
        {"QT_FONT_DPI=140 QT_SCALE_FACTOR_ROUNDING_POLICY=round", "640x480", "", {640, 480}},
        {"QT_FONT_DPI=192 QT_ENABLE_HIGHDPI_SCALING=0", "640x480", "", {640, 480}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.ambiente + " " + caso.dimensione);
        // Removed before each case, so that a picture left by an accepted one can neither pass for
        // this case's result nor break the check that a refusal writes nothing.
        fs::remove(file);
        const std::string dimensione = caso.dimensione.empty() ? "" : "--size " + caso.dimensione + " ";
        const Esecuzione e = esegui_shell(senza_schermo + caso.ambiente + " " +
                                          quorvane(dimensione + "--screenshot " + tra_apici(file.string())));
        // An empty detto marks an accepted case, which is done after the picture's size; the
        // checks below are for refusals.
        if (caso.detto.empty()) {
            EXPECT_EQ(e.stato, 0) << e.errori;
            EXPECT_EQ(dimensione_png(prova::leggi_file(file)), caso.immagine);
            continue;
        }
        EXPECT_EQ(e.stato, 2);
        una_riga(e);
        EXPECT_EQ(e.errori.rfind("quorvane: ", 0), 0u) << e.errori;
        EXPECT_NE(e.errori.find(caso.detto), std::string::npos) << e.errori;
        EXPECT_EQ(e.uscita, "");
        EXPECT_FALSE(fs::exists(file));
    }
    fs::remove(file);
}

// Closed by the caller, standard input, output and error still hold their
// numbers: no file the program opens takes one and receives the picture.
TEST(AvvioFinestra, ClosedStandardDescriptorsAreNoOtherFilesStandIns) {
    // The redirection belongs to the program's own command, so it starts with descriptor 1 closed.
    // If another file it opened took that number, the write would succeed and the error expected
    // here would not appear.
    const Esecuzione senza_uscita = esegui_shell(senza_schermo + quorvane("--screenshot - >&-"));
    EXPECT_EQ(senza_uscita.stato, 1);
    una_riga(senza_uscita);
    EXPECT_EQ(senza_uscita.errori,
              "quorvane: cannot write the screenshot to standard output: writing failed: Bad file descriptor\n");

    // Both redirections stand before the pipe and so apply to the program, not to cat. Status 0 is
    // cat's; the proof is the picture, which must come through whole.
    const Esecuzione senza_altri = esegui_shell(senza_schermo + quorvane("--screenshot - <&- 2>&-") + " | cat");
    EXPECT_EQ(senza_altri.stato, 0);
    EXPECT_EQ(dimensione_png(senza_altri.uscita), QSize(1024, 768));
}

// The picture is larger than a pipe holds: the reader stops while the program
// still writes, as a reader of a series stops quorvane-calc.
TEST(AvvioFinestra, AReaderThatStopsEndsTheProgramWithSuccess) {
    for (const std::string argomenti : {"--size 2048x1536 --screenshot -", "--help"}) {
        SCOPED_TRACE(argomenti);
        // The help is short enough that a reader taking some of it might let it all through, so
        // its reader is "true", which reads nothing and exits.
        const std::string lettore = argomenti == "--help" ? "true" : "head -c 100";
        // PIPESTATUS is a bash array, hence the explicit bash; its element 0 is the program's own
        // status, not the reader's. Death by SIGPIPE would show there as 141, that is 128 + 13, so
        // the check for 0 rules it out too.
        const Esecuzione e = esegui_shell("bash -c " + tra_apici(senza_schermo + quorvane(argomenti) + " | " + lettore +
                                                                 " >/dev/null; exit ${PIPESTATUS[0]}"));
        EXPECT_FALSE(e.segnale) << "ended by SIGPIPE";
        EXPECT_EQ(e.stato, 0);
        EXPECT_EQ(e.errori, "");
    }
}

// Help and version need no display.
TEST(AvvioFinestra, HelpAndVersionNeedNoDisplay) {
    const Esecuzione versione = esegui_shell(senza_schermo + quorvane("--version"));
    EXPECT_EQ(versione.stato, 0);
    // The expected text is built from the version and licence file given to the build, so a new
    // version needs no change here.
    EXPECT_EQ(versione.uscita, prova::versione_attesa("quorvane", QUORVANE_VERSIONE, QUORVANE_LICENZA_FILE));
    EXPECT_EQ(versione.errori, "");

    const Esecuzione aiuto = esegui_shell(senza_schermo + quorvane("-h"));
    EXPECT_EQ(aiuto.stato, 0);
    EXPECT_EQ(aiuto.uscita.rfind("Usage: quorvane [OPTION]...\n", 0), 0u) << aiuto.uscita;
    for (const char* opzione : {"--longitude", "--zone", "--legal", "--tz", "--view", "--night", "--screenshot"})
        EXPECT_NE(aiuto.uscita.find(opzione), std::string::npos) << opzione;
    EXPECT_EQ(aiuto.errori, "");
}

// As the GNU coding standards have it: the first of --help and --version is
// answered, with status 0, and the rest of the line is ignored, Qt's options too.
TEST(AvvioFinestra, HelpAndVersionIgnoreTheRestOfTheLine) {
    const std::string versione = prova::versione_attesa("quorvane", QUORVANE_VERSIONE, QUORVANE_LICENZA_FILE);
    // The ignored words include some that would be errors alone: a view of 9, an empty screenshot
    // name, and -h standing where -platform expects its value.
    for (const std::string argomenti : {"--version --bogus", "--view 9 --version", "--help --bogus", "-platform -h",
                                        "--screenshot= --help", "--version --help"}) {
        SCOPED_TRACE(argomenti);
        const Esecuzione e = esegui_shell(senza_schermo + quorvane(argomenti));
        EXPECT_EQ(e.stato, 0);
        // Enough for these cases, where --version either comes first or is the only one of the
        // two. A line with --help first and --version last would need another test.
        if (argomenti.starts_with("--version") || argomenti.ends_with("--version"))
            EXPECT_EQ(e.uscita, versione);
        else
            EXPECT_EQ(e.uscita.rfind("Usage: quorvane [OPTION]...\n", 0), 0u) << e.uscita.substr(0, 200);
        EXPECT_EQ(e.errori, "");
    }
}

TEST(AvvioFinestra, BadOptionsAndAFailedUsageSayWhyInOneLine) {
    struct Caso {
        const char* nome;
        // The second string, uscita, is the file that receives standard output, passed to
        // esegui_shell on its own; it is empty where the case needs no redirection.
        std::string argomenti, uscita;
        int stato;
        std::string errore;  // a part of the line
    };
    // Status 2 is for a command line that is refused, 1 for one that is accepted and then fails,
    // as when the device is full or Qt cannot use the platform. The option of 100000 letters must
    // be cut in the message, or una_riga's limit of 200 bytes fails. After "--", even --help is a
    // plain argument.
    const Caso casi[] = {
        {"--screenshot= with no name", "--screenshot=", "", 2, "--screenshot needs a file name"},
        {"--screenshot with no name", "--screenshot", "", 2, "--screenshot needs a file name"},
        {"an unknown option, quoted short", "--" + std::string(100000, 'x'), "", 2, "unknown option '--xxx"},
        {"the usage to a full device", "--help", "/dev/full", 1, "No space left on device"},
        {"the version to a full device", "--version", "/dev/full", 1, "No space left on device"},
        {"--tz with --zone", "--tz Europe/Rome --zone 1", "", 2, "--tz cannot be combined with --zone"},
        {"view 4", "--view 4", "", 2, "view '4' must be 1, 2 or 3"},
        {"reticle square", "--reticle square", "", 2, "reticle 'square' must be plain, clock, circles or stars"},
        {"an unknown zone name", "--tz Mars/Olympus_Mons", "", 2, "unknown time zone 'Mars/Olympus_Mons'"},
        {"an infinite longitude", "--longitude 1e999", "", 2, "longitude '1e999' is not a number"},
        {"a zone out of range", "--zone 14.5", "", 2, "zone '14.5' is out of range -12..14"},
        {"a value given to --night", "--night=1", "", 2, "option --night takes no value"},
        {"Qt's own -platform, handed to Qt", "-platform bogus --night", "", 1, "on platform 'bogus'"},
        {"--help after the end of options", "-- --help", "", 2, "unexpected argument '--help'"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Esecuzione e = esegui_shell(senza_schermo + quorvane(caso.argomenti), caso.uscita);
        EXPECT_EQ(e.stato, caso.stato);
        una_riga(e);
        // Only a part of the line is compared, and a failure prints at most 200 characters of it,
        // so that a long option echoed whole would not flood the log.
        EXPECT_NE(e.errori.find(caso.errore), std::string::npos) << e.errori.substr(0, 200);
    }
}

}  // namespace
}  // namespace quorvane
