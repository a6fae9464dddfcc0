// SPDX-License-Identifier: MIT
// The real program, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/calc/tests/esecuzione_prova.h"
#include "app/calc/tests/json_letto.h"
#include "app/calc/tests/stella_attesa.h"
#include "testing/versione_attesa.h"

namespace quorvane {
namespace {

using prova::Esecuzione;
using prova::esegui;
using prova::leggi_file;
using prova::temporaneo;
using prova::tra_apici;

// Tells whether de_DE.UTF-8 is installed, by trying to set it. The locale belongs to the whole
// process, so the one found on entry is put back before returning.
bool locale_tedesca() {
    const char* vecchia = std::setlocale(LC_ALL, nullptr);
    // A copy, because the next setlocale call may overwrite the string that the pointer refers to.
    const std::string salvata = vecchia ? vecchia : "C";
    const bool presente = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    std::setlocale(LC_ALL, salvata.c_str());
    return presente;
}

TEST(Eseguibile, BadCommandLineExitsTwoWithOneLineOnStderrOnly) {
    // Not every row has a faulty word: --tz and --zone are refused as a pair, and --legal for want
    // of --zone. After "--" the word --help is no longer an option, so it prints no help. The last
    // argument is 102400 bytes; the whole command reaches the shell as one string, which Linux
    // limits to 128 KiB, so it cannot grow much.
    const std::vector<std::vector<std::string>> casi = {
        {"--date", "2000-13-01"},
        {"--time", "25:00:00"},
        {"--longitude", "200"},
        {"--zone"},
        {"--bogus"},
        {"--png", "x.png", "--size", "0x0"},
        {"--view", "4"},
        {"--png", "--json"},
        {"--longitude", "1e999"},
        {"--tz", "Europe/Rome", "--zone", "1"},
        {"--legal"},
        {"--time", "22:30:"},
        {"--version=1"},
        {"--", "--help"},
        {std::string(100 * 1024, 'x')},
    };
    for (const auto& argomenti : casi) {
        // Cut to 20 characters for the sake of the 100 KiB argument; a second word is shown just
        // where the row has one.
        SCOPED_TRACE(argomenti.front().substr(0, 20) + (argomenti.size() > 1 ? " " + argomenti[1] : ""));
        const Esecuzione e = esegui(argomenti);
        EXPECT_EQ(e.stato, 2);
        EXPECT_EQ(e.uscita, "");
        EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
        // Together with the count above, this means one complete line: a single newline, with no
        // text after it.
        EXPECT_EQ(e.errori.back(), '\n');
        EXPECT_LT(e.errori.size(), 200u) << "a quoted argument is shortened";
    }
}

// Every write to /dev/full fails as on a full disk, so a program that did not check its output
// would still exit 0 here. The status is 1, not the 2 of a bad command line.
TEST(Eseguibile, HelpAndVersionReportAFailedWrite) {
    for (const char* opzione : {"--help", "--version"}) {
        SCOPED_TRACE(opzione);
        // Built by hand because esegui sends standard output to a file of its own and quotes each
        // argument, which would turn ">/dev/full" into an ordinary word.
        const int stato = std::system((tra_apici(QUORVANE_CALC) + " " + opzione + " >/dev/full 2>" +
                                       tra_apici(temporaneo("calc_pieno.txt").string()))
                                          .c_str());
        const std::string errori = leggi_file(temporaneo("calc_pieno.txt"));
        std::filesystem::remove(temporaneo("calc_pieno.txt"));
        // WEXITSTATUS means something only after a normal exit, not after a signal.
        EXPECT_TRUE(WIFEXITED(stato));
        EXPECT_EQ(WEXITSTATUS(stato), 1);
        EXPECT_EQ(std::count(errori.begin(), errori.end(), '\n'), 1) << errori;
        EXPECT_NE(errori.find("cannot write to standard output"), std::string::npos) << errori;
    }
}

TEST(Eseguibile, VersionIsTheBuildsVersionWithCopyrightAndLicence) {
    const Esecuzione e = esegui({"--version"});
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, prova::versione_attesa("quorvane-calc", QUORVANE_VERSIONE, QUORVANE_LICENZA_FILE));
    EXPECT_EQ(e.errori, "");
}

// As the GNU coding standards have it: the first of --help and --version is
// answered, with status 0, and the rest of the line is ignored.
TEST(Eseguibile, HelpAndVersionIgnoreTheRestOfTheLine) {
    struct Caso {
        std::vector<std::string> argomenti;
        bool aiuto;
    };
    // The rows put the faulty word before and after the option, since neither place may matter:
    // "--view 9" is out of range, yet --version behind it is answered. With both options present
    // the first one wins, so "--version --help" gives the version.
    const Caso casi[] = {
        {{"--help", "--bogus"}, true},
        {{"--bogus", "--help"}, true},
        {{"--version", "--bogus"}, false},
        {{"--view", "9", "--version"}, false},
        {{"--from", "2025-06-15", "-h", "stray"}, true},
        {{"--version", "--help"}, false},
        {{"--config", "/nonexistent/quorvane.conf", "--help"}, true},
    };
    for (const Caso& c : casi) {
        // Each row has at least two words, so argomenti[1] exists.
        SCOPED_TRACE(c.argomenti.front() + " " + c.argomenti[1]);
        const Esecuzione e = esegui(c.argomenti);
        EXPECT_EQ(e.stato, 0);
        // rfind with position 0 is a test of the beginning: it can match only at the start of the
        // text. The help is checked by its first line, the version in full.
        if (c.aiuto)
            EXPECT_EQ(e.uscita.rfind("Usage: quorvane-calc [OPTION]...\n", 0), 0u) << e.uscita.substr(0, 200);
        else
            EXPECT_EQ(e.uscita, prova::versione_attesa("quorvane-calc", QUORVANE_VERSIONE, QUORVANE_LICENZA_FILE));
        EXPECT_EQ(e.errori, "");
    }
}

// The values of one JSON run that the zone's setting decides; the zone's name aside.
std::vector<std::optional<QJsonValue>> valori_decisi(const std::string& json) {
    // The keys are read in a fixed order, so two runs can be compared element by element with a
    // plain ==.
    std::vector<std::optional<QJsonValue>> valori;
    for (const char* chiave : {"method.jd_local", "method.sidereal_time_local_hours", "method.hour_angle_unreduced_deg",
                               "zone_hours", "legal_time", "utc", "clock_reading", "readouts"})
        valori.push_back(prova::valore(json, chiave));
    return valori;
}

// A zone named (--tz) with no longitude also gives its principal city's
// longitude (tzdata's zone1970.tab: Rome +01229, New York -0740023); the
// system's zone taken unasked gives none.
TEST(Eseguibile, ZoneFromTheTimeZonesRulesEqualsTheSameZoneByHand) {
    // Two command lines that must give the same answer: da_regole leaves the offset to the zone's
    // rules, a_mano states it. Both run under the same ambiente.
    struct Caso {
        const char* source;
        std::string ambiente;
        std::vector<std::string> da_regole, a_mano;
    };
    // By hand, --zone is the standard offset and --legal adds the summer hour. Rome in July: 22:30
    // - 1 - 1 = 20:30 UT. New York in July: 22:30 + 5 - 1 = 02:30 UT of the next day; in January,
    // without --legal, 03:30. The longitudes are the table's, in degrees to four places: 12°29' =
    // 12.4833 and -74°00'23" = -74.0064. The first row has none, its zone being taken unasked.
    const Caso casi[] = {
        {"the system's zone in Rome in July",
         "TZ=Europe/Rome",
         {"--date", "2025-07-15", "--time", "22:30:00"},
         {"--date", "2025-07-15", "--time", "22:30:00", "--zone", "1", "--legal"}},
        {"the system's zone named",
         "TZ=Europe/Rome",
         {"--date", "2025-07-15", "--time", "22:30:00", "--tz", "system"},
         {"--date", "2025-07-15", "--time", "22:30:00", "--zone", "1", "--legal", "--longitude", "12.4833"}},
        {"New York in July",
         "TZ=Europe/Rome",
         {"--date", "2025-07-15", "--time", "22:30:00", "--tz", "America/New_York"},
         {"--date", "2025-07-15", "--time", "22:30:00", "--zone", "-5", "--legal", "--longitude", "-74.0064"}},
        {"New York in January",
         "TZ=UTC",
         {"--date", "2025-01-15", "--time", "22:30:00", "--tz", "America/New_York"},
         {"--date", "2025-01-15", "--time", "22:30:00", "--zone", "-5", "--longitude", "-74.0064"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        std::vector<std::string> da_regole = c.da_regole, a_mano = c.a_mano;
        da_regole.push_back("--json");
        a_mano.push_back("--json");
        const Esecuzione regole = esegui(da_regole, c.ambiente);
        const Esecuzione mano = esegui(a_mano, c.ambiente);
        // Asserted before comparing, because two failed runs could both print nothing and so
        // agree.
        ASSERT_EQ(regole.stato, 0) << regole.errori;
        ASSERT_EQ(mano.stato, 0) << mano.errori;
        EXPECT_EQ(valori_decisi(regole.uscita), valori_decisi(mano.uscita));
        // Here the two outputs must differ: a zone found by rules has a name, one given as a
        // number has null.
        EXPECT_TRUE(prova::stringa(regole.uscita, "time_zone")) << "the output names the zone";
        EXPECT_TRUE(prova::nullo(mano.uscita, "time_zone"));
    }
}

// Where the longitude came from, in every format: the option, the
// preferences file, the zone's principal city (with --tz, or tz in the file,
// and no longitude), or the default 0 (no zone named, or one of no city).
TEST(Eseguibile, EveryFormatSaysWhereTheLongitudeCameFrom) {
    // Three configuration homes, one for each state of the preferences: a longitude and a zone, a
    // zone alone, no file. The empty one also keeps the preferences of whoever runs the tests out
    // of the result.
    const auto xdg = temporaneo("xdg_fonte");
    std::filesystem::create_directories(xdg / "con_luogo" / "quorvane");
    std::filesystem::create_directories(xdg / "con_zona" / "quorvane");
    std::filesystem::create_directories(xdg / "vuota");
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before the program reads it.
    std::ofstream(xdg / "con_luogo" / "quorvane" / "quorvane.conf") << "[General]\nlongitude=9.19\ntz=Europe/Rome\n";
    std::ofstream(xdg / "con_zona" / "quorvane" / "quorvane.conf") << "[General]\ntz=America/New_York\n";
    // ambiente goes into the shell command as it stands, so the path is quoted here; rows can then
    // append a further variable such as " TZ=Europe/Rome".
    const auto in = [&](const char* cartella) { return "XDG_CONFIG_HOME=" + tra_apici((xdg / cartella).string()); };
    // longitudine is kept as text because the CSV cell is compared with it literally; for JSON it
    // is converted to a number.
    struct Caso {
        const char* source;
        std::string ambiente;
        std::vector<std::string> argomenti;
        const char* fonte;
        const char* citta;  // nullptr: none
        const char* longitudine;
        const char* testo;  // the text block's words for it
    };
    // The order of precedence is option, file, zone's city, default. The file in con_luogo names
    // both 9.19 and Rome: its longitude beats Rome's 12.4833, and --longitude 8 beats both.
    const Caso casi[] = {
        {"--longitude with --tz",
         in("vuota"),
         {"--tz", "Europe/Rome", "--longitude", "10"},
         "option",
         nullptr,
         "10",
         "10°  east positive; given by --longitude"},
        {"--tz Europe/Rome",
         in("vuota"),
         {"--tz", "Europe/Rome"},
         "zone city",
         "Rome",
         "12.4833",
         "12.4833°  east positive; of Rome, the principal city of Europe/Rome"},
        {"--tz system, TZ=Europe/Rome",
         in("vuota") + " TZ=Europe/Rome",
         {"--tz", "system"},
         "zone city",
         "Rome",
         "12.4833",
         "12.4833°  east positive; of Rome, the principal city of Europe/Rome"},
        {"tz in the file",
         in("con_zona"),
         {},
         "zone city",
         "New York",
         "-74.0064",
         "-74.0064°  east positive; of New York, the principal city of America/New_York"},
        {"longitude in the file",
         in("con_luogo"),
         {},
         "file",
         nullptr,
         "9.19",
         "9.19°  east positive; from the preferences file"},
        {"the command line over the file",
         in("con_luogo"),
         {"--longitude", "8"},
         "option",
         nullptr,
         "8",
         "8°  east positive; given by --longitude"},
        {"--tz Etc/GMT-1: no city",
         in("vuota"),
         {"--tz", "Etc/GMT-1"},
         "default",
         nullptr,
         "0",
         "0°  east positive; by default"},
        {"--tz UTC: no city", in("vuota"), {"--tz", "UTC"}, "default", nullptr, "0", "0°  east positive; by default"},
        {"the system's zone unasked",
         in("vuota") + " TZ=Europe/Rome",
         {},
         "default",
         nullptr,
         "0",
         "0°  east positive; by default"},
        {"--zone by hand", in("vuota"), {"--zone", "1"}, "default", nullptr, "0", "0°  east positive; by default"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        std::vector<std::string> argomenti = c.argomenti;
        // A fixed instant for every row, so that the clock plays no part.
        for (const char* a : {"--date", "2025-07-15", "--time", "21:30:00"}) argomenti.push_back(a);
        const Esecuzione testo = esegui(argomenti, c.ambiente);
        ASSERT_EQ(testo.stato, 0) << testo.errori;
        const std::size_t riga = testo.uscita.find("\nLongitude ");
        ASSERT_NE(riga, std::string::npos) << testo.uscita;
        // riga is the newline before the wanted line, so the text starts at riga + 1 and its
        // length is the next newline's position less riga + 1.
        const std::string longitudine = testo.uscita.substr(riga + 1, testo.uscita.find('\n', riga + 1) - riga - 1);
        // The space in front makes the number match whole: without it "0°  east positive" would
        // also be found at the end of "10°  east positive".
        EXPECT_TRUE(longitudine.ends_with(std::string(" ") + c.testo)) << longitudine;
        for (const char* formato : {"json", "ndjson"}) {
            SCOPED_TRACE(formato);
            std::vector<std::string> con_formato = argomenti;
            con_formato.insert(con_formato.end(), {"--format", formato});
            const Esecuzione e = esegui(con_formato, c.ambiente);
            ASSERT_EQ(e.stato, 0) << e.errori;
            EXPECT_EQ(prova::stringa(e.uscita, "longitude_source"), c.fonte);
            if (c.citta)
                EXPECT_EQ(prova::stringa(e.uscita, "longitude_city"), c.citta);
            else
                EXPECT_TRUE(prova::nullo(e.uscita, "longitude_city"));
            // An exact comparison: the output must hold the city's longitude as rounded to four
            // places, 12.4833 and not 12.48333.
            EXPECT_EQ(prova::numero(e.uscita, "longitude_deg"), std::stod(c.longitudine));
        }
        std::vector<std::string> csv = argomenti;
        csv.insert(csv.end(), {"--format", "csv"});
        const Esecuzione e = esegui(csv, c.ambiente);
        ASSERT_EQ(e.stato, 0) << e.errori;
        // The longitude's three columns, found by name in the header.
        // A quoted cell (the warnings) may hold commas.
        const auto celle = [](std::string_view riga) {
            // Starts with one empty cell, so back() is valid from the first character and n
            // separating commas give n + 1 cells. This c is the list of cells, not the case of the
            // loop outside.
            std::vector<std::string> c(1);
            bool tra_virgolette = false;
            for (const char x : riga) {
                // The quotes stay in the cell. A doubled quote inside a quoted cell switches the
                // state twice and so leaves it as it was.
                if (x == '"') tra_virgolette = !tra_virgolette;
                if (x == ',' && !tra_virgolette)
                    c.emplace_back();
                else
                    c.back() += x;
            }
            return c;
        };
        const std::size_t a_capo = e.uscita.find('\n');
        const std::vector<std::string> nomi = celle(std::string_view(e.uscita).substr(0, a_capo));
        // The second line of the output, the single row of values; it is cut out as the longitude
        // line was above.
        const std::vector<std::string> valori =
            celle(std::string_view(e.uscita).substr(a_capo + 1, e.uscita.find('\n', a_capo + 1) - a_capo - 1));
        ASSERT_EQ(nomi.size(), valori.size()) << e.uscita;
        // The sizes are asserted equal above, so an index into nomi is good for valori. An unknown
        // name gives "no column", which fails with a readable message instead of reading past the
        // end.
        const auto colonna = [&](std::string_view nome) {
            const auto i = std::find(nomi.begin(), nomi.end(), nome);
            return i == nomi.end() ? std::string("no column") : valori[static_cast<std::size_t>(i - nomi.begin())];
        };
        EXPECT_EQ(colonna("longitude_deg"), c.longitudine);
        EXPECT_EQ(colonna("longitude_source"), c.fonte);
        // No city is null in JSON but an empty cell in CSV.
        EXPECT_EQ(colonna("longitude_city"), c.citta ? c.citta : "");
    }
    std::filesystem::remove_all(xdg);
}

// In summer the zone is still reported as its standard 1 h, with legal time stated apart; the two
// together take 22:30 to 20:30 UT.
TEST(Eseguibile, TextStatesTheZoneTheLegalSettingAndUniversalTime) {
    const Esecuzione e = esegui({"--date", "2025-07-15", "--time", "22:30:00"}, "TZ=Europe/Rome");
    ASSERT_EQ(e.stato, 0) << e.errori;
    for (const char* atteso :
         {"legal time", " 1 h  east of UT, standard time; from Europe/Rome", "2025-07-15T20:30:00Z"})
        EXPECT_NE(e.uscita.find(atteso), std::string::npos) << atteso << "\n" << e.uscita;
}

// Each refusal must be one line on standard error that contains all the words of nominati, with
// status 2 as for any bad command line.
TEST(Eseguibile, ClockTimesTheZoneCannotReadAreRefused) {
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        std::vector<const char*> nominati;
    };
    // On 30 March 2025 Rome's clocks go from 02:00 to 03:00, so 02:30 never shows. On 26 October
    // they go back from 03:00 to 02:00, so 02:30 shows twice: as legal time it is 02:30 - 1 - 1 =
    // 00:30 UT, as solar time 02:30 - 1 = 01:30 UT. The message must offer both readings.
    const Caso casi[] = {
        {"the hour skipped in March",
         {"--date", "2025-03-30", "--time", "02:30:00", "--tz", "Europe/Rome"},
         {"2025-03-30 02:30:00", "does not exist", "--zone"}},
        {"the hour repeated in October",
         {"--date", "2025-10-26", "--time", "02:30:00", "--tz", "Europe/Rome"},
         {"exists twice", "legal time, zone 1, UT 2025-10-26 00:30:00", "solar time, zone 1, UT 2025-10-26 01:30:00",
          "give it with its offset (2025-10-26T02:30:00+02:00 or +01:00)"}},
        {"an unknown zone", {"--tz", "Mars/Olympus_Mons"}, {"unknown time zone 'Mars/Olympus_Mons'"}},
        {"--tz with --zone", {"--tz", "Europe/Rome", "--zone", "1"}, {"--tz cannot be combined with --zone"}},
        {"--legal without --zone", {"--legal"}, {"--legal", "--zone"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const Esecuzione e = esegui(c.argomenti, "TZ=Europe/Rome");
        EXPECT_EQ(e.stato, 2);
        EXPECT_EQ(e.uscita, "");
        EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
        for (const char* nominato : c.nominati) EXPECT_NE(e.errori.find(nominato), std::string::npos) << e.errori;
    }
}

// A TZ that names no zone is Universal Time to the C library and to Qt: a
// warning says so whenever the run reads the system's zone or clock.
TEST(Eseguibile, ATzThatNamesNoZoneGetsOneWarningLine) {
    const std::string avviso = "quorvane-calc: warning: TZ 'CEST' names no time zone";
    const std::vector<std::string> data = {"--date", "2025-07-15"}, ora = {"--time", "21:30:00"};
    // Takes its first list by value, so data, ora and istante stay unchanged and can be combined
    // again in each row.
    const auto con = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> istante = con(data, ora);
    struct Caso {
        const char* source;
        // Placed before the program in the shell command, so it can be a variable or, as with "env
        // -u TZ", a command that runs the program.
        const char* ambiente;
        std::vector<std::string> argomenti;
        bool avvertito;
    };
    // What counts is whether the system's zone is needed. With --zone 1 and a time but no date,
    // the date comes from the clock and the warning is due; with the date given too, nothing is
    // read from the system and there is none.
    const Caso casi[] = {
        {"the system's zone", "TZ=CEST", istante, true},
        {"--tz system", "TZ=CEST", con(istante, {"--tz", "system"}), true},
        {"the zone by hand and the clock's date", "TZ=CEST", con(ora, {"--zone", "1"}), true},
        {"a zone of its own", "TZ=CEST", con(istante, {"--tz", "Europe/Rome"}), false},
        {"the zone by hand and the whole instant", "TZ=CEST", con(istante, {"--zone", "1"}), false},
        {"a POSIX rule", "TZ=CET-1CEST,M3.5.0,M10.5.0/3", istante, false},
        {"a file of the database", "TZ=:Europe/Rome", istante, false},
        {"unset: /etc/localtime", "env -u TZ", istante, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const Esecuzione e = esegui(con(c.argomenti, {"--json"}), c.ambiente);
        EXPECT_EQ(e.stato, 0) << e.errori;
        // The warning does not stop the run: status 0 and the result on standard output, in every
        // row.
        EXPECT_NE(e.uscita.find("\"hour_angle_deg\""), std::string::npos);
        if (c.avvertito) {
            // Just the beginning of the line is fixed; the count below makes sure that nothing but
            // this one line follows.
            EXPECT_EQ(e.errori.rfind(avviso, 0), 0u) << e.errori;
            EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
        } else {
            EXPECT_EQ(e.errori, "");
        }
    }
}

// The dynamic loader names every library it opens (LD_DEBUG=libs): Qt's GUI
// library is opened for a picture and for nothing else.
TEST(Eseguibile, QtsGuiLibraryIsLoadedOnlyForAPicture) {
    const auto file = temporaneo("calc_gui.png");
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        bool gui;
    };
    // The first two rows are the ones that must do without the library, the third shows that the
    // check can find it when it is loaded.
    const Caso casi[] = {
        {"one instant", {"--date", "2025-06-15", "--time", "22:30:00", "--zone", "0"}, false},
        {"a series in JSON", {"--from", "2025-06-15 22:00:00", "--count", "3", "--step", "1m", "--json"}, false},
        {"a picture", {"--date", "2025-06-15", "--time", "22:30:00", "--zone", "0", "--png", file.string()}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const Esecuzione e = esegui(c.argomenti, "LD_DEBUG=libs");
        // The loader's report fills standard error, so a failure shows the last 2000 characters,
        // where the program's own message would be.
        ASSERT_EQ(e.stato, 0) << e.errori.substr(e.errori.size() > 2000 ? e.errori.size() - 2000 : 0);
        // Without this check a missing report would pass for a run that loaded no GUI library.
        EXPECT_NE(e.errori.find("libQt6Core.so"), std::string::npos) << "the loader's report is there";
        EXPECT_EQ(e.errori.find("libQt6Gui.so") != std::string::npos, c.gui);
    }
    EXPECT_FALSE(QImage(QString::fromStdString(file.string()), "PNG").isNull());
    std::filesystem::remove(file);
}

TEST(Eseguibile, HelpAndDefaultsExitZero) {
    const Esecuzione aiuto = esegui({"--help"});
    EXPECT_EQ(aiuto.stato, 0);
    EXPECT_NE(aiuto.uscita.find("Usage: quorvane-calc"), std::string::npos);
    EXPECT_EQ(aiuto.errori, "");

    // Now, on a clock that may not be synchronised: warnings at most.
    const Esecuzione adesso = esegui({});
    EXPECT_EQ(adesso.stato, 0);
    EXPECT_NE(adesso.uscita.find("Right ascension"), std::string::npos) << adesso.uscita;
    std::istringstream righe(adesso.errori);
    // Passes with no lines too; any line that is there has to be a warning.
    for (std::string riga; std::getline(righe, riga);) EXPECT_EQ(riga.rfind("quorvane-calc: warning: ", 0), 0u) << riga;
}

TEST(Eseguibile, JsonAndPictureInAGermanLocale) {
    // A German locale writes a decimal comma, which would break the JSON numbers and change the
    // readouts. Where it is not installed, the variable is left out and the same checks run in the
    // inherited locale.
    const std::string ambiente = locale_tedesca() ? "LC_ALL=de_DE.UTF-8" : "";
    const auto file = temporaneo("calc_stella.png");
    // Removes what an earlier process of the same number may have left, so the picture read below
    // is the one this run wrote.
    std::filesystem::remove(file);

    const Esecuzione e = esegui(
        {"--date", "2025-06-15", "--time", "22:30:00", "--json", "--png", file.string(), "--view", "3"}, ambiente);
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.errori, "");
    // 5e-10 is half a unit in the ninth decimal, the last one the readout shows. A missing key
    // becomes 0 and fails, being far from 46.
    EXPECT_NEAR(prova::numero(e.uscita, "ra_deg").value_or(0), 46.276808635, 5e-10) << e.uscita;
    EXPECT_EQ(prova::stringa(e.uscita, "readouts.ra_deg"), " 46.276808635°");

    const QImage immagine(QString::fromStdString(file.string()), "PNG");
    ASSERT_EQ(immagine.size(), QSize(1024, 768));
    // The star's place is worked out from the hour angle the program itself printed, so the check
    // is that picture and JSON agree.
    const auto angolo_orario = prova::numero(e.uscita, "method.hour_angle_unreduced_deg");
    ASSERT_TRUE(angolo_orario);
    // The Visione has to match the --view 3 given above, and the size the default 1024 by 768,
    // since no --size is given.
    const QPoint stella = prova::pixel_stella(*angolo_orario, Visione::Rovesciata, 1024, 768);
    EXPECT_EQ(immagine.pixelColor(stella), QColor(255, 255, 0));
    std::filesystem::remove(file);
}

// --night: the same picture in dim red, the star where the design puts it, in the night's star colour.
TEST(Eseguibile, NightPictureIsRedWithTheStarInPlace) {
    const auto file = temporaneo("calc_notte.png");
    std::filesystem::remove(file);
    const Esecuzione e =
        esegui({"--date", "2025-06-15", "--time", "22:30:00", "--json", "--png", file.string(), "--night"});
    ASSERT_EQ(e.stato, 0) << e.errori;
    const QImage immagine(QString::fromStdString(file.string()), "PNG");
    ASSERT_EQ(immagine.size(), QSize(1024, 768));
    const auto angolo_orario = prova::numero(e.uscita, "method.hour_angle_unreduced_deg");
    ASSERT_TRUE(angolo_orario);
    // No --view was given, so this is the default view, unlike the test above.
    const QPoint stella = prova::pixel_stella(*angolo_orario, Visione::Radrizzata, 1024, 768);
    EXPECT_EQ(immagine.pixelColor(stella), QColor(153, 0, 0));
    int accesi = 0, fuori = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            const QRgb p = immagine.pixel(x, y);
            accesi += qRed(p) > 0;
            // Counts the pixels that are not dim red: red may reach 153, and green and blue a
            // tenth of it. A red of 153 allows a green of 15 (150 <= 153) but not 16 (160). Black
            // passes, with 0 <= 0.
            fuori += !(qGreen(p) * 10 <= qRed(p) && qBlue(p) * 10 <= qRed(p) && qRed(p) <= 153);
        }
    }
    // An all-black picture would have no pixel out of range, so a fair number must also be lit.
    EXPECT_GT(accesi, 5000);
    EXPECT_EQ(fuori, 0);
    std::filesystem::remove(file);
}

// The command line is valid and the writing fails, hence status 1 and not 2. The result must not
// be printed when the picture is lost, and --quiet does not silence the error.
TEST(Eseguibile, UnwritablePictureExitsOneWithOneLineAndNoOutput) {
    const Esecuzione e = esegui({"--png", "/nonexistent-directory/stella.png", "--quiet"});
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
}

}  // namespace
}  // namespace quorvane
