// SPDX-License-Identifier: MIT
// Both programs with zone names: one that tzdata does not know is refused in
// one line naming the nearest it does; a link gives its zone's city; a TZ
// that names no zone is one warning line, and the program runs on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "testing/esecuzione_programma.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using prova::Esecuzione;
using prova::tra_apici;

using prova::senza_schermo;

// calc() adds this date and time to the end of its arguments. The day-series test gives its own
// start with --from, so it doesn't go through calc().
const std::vector<std::string> istante = {"--date", "2025-01-15", "--time", "22:00:00"};

// The arguments are taken by value, so the insert changes only this call's copy and a caller's
// list stays as it was.
Esecuzione calc(std::vector<std::string> argomenti, const std::string& ambiente = "") {
    argomenti.insert(argomenti.end(), istante.begin(), istante.end());
    return prova::esegui_programma(QUORVANE_CALC, argomenti, ambiente);
}

// Builds one shell command line. The environment text and the arguments go in as they are, so a
// caller must quote any value inside them with tra_apici; only the program and the screenshot path
// are quoted here.
Esecuzione finestra(const std::string& argomenti, const std::string& ambiente, const fs::path& schermata) {
    return prova::esegui_shell(senza_schermo() + ambiente + " " + tra_apici(QUORVANE) + " " + argomenti +
                               " --screenshot " + tra_apici(schermata.string()));
}

TEST(ZoneProgrammi, ANameTzdataDoesNotKnowIsRefusedWithTheNearest) {
    // One path serves every case, so a picture written by one refused run would also fail the
    // cases after it.
    const fs::path schermata = prova::temporaneo("zona_rifiutata.png");
    struct Caso {
        const char* source;
        const char* nome;
        const char* vicina;
    };
    const Caso casi[] = {
        {"a path", "./Europe/Rome", "Europe/Rome"},
        {"a doubled slash", "Europe//Rome", "Europe/Rome"},
        {"POSIX's default rules", "posixrules", "America/New_York"},
        {"the leap-second form", "right/Europe/Rome", "Europe/Rome"},
        {"the POSIX form", "posix/Europe/Rome", "Europe/Rome"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // The text both programs share after their own name. It is compared whole, newline
        // included, so a second line on the error stream, such as an added warning, fails the
        // test.
        const std::string riga = "unknown time zone '" + std::string(c.nome) +
                                 "': the nearest name that tzdata knows is " + c.vicina + " (see --help)\n";
        const Esecuzione e = calc({"--tz", c.nome});
        EXPECT_EQ(e.stato, 2);
        EXPECT_EQ(e.errori, "quorvane-calc: " + riga);
        const Esecuzione w = finestra("--tz " + tra_apici(c.nome), "", schermata);
        EXPECT_EQ(w.stato, 2);
        EXPECT_EQ(w.errori, "quorvane: " + riga);
        // The refusal has to come before the window draws: exit status 2 alone would not show that
        // no picture was written.
        EXPECT_FALSE(fs::exists(schermata));
    }
}

// quorvane-calc; the window's field is Form1's, tested with its caption.
TEST(ZoneProgrammi, ALinkGivesItsZonesCity) {
    struct Caso {
        const char* nome;
        const char* citta;
        const char* longitudine;  // zone1970.tab's, as the field takes it
    };
    const Caso casi[] = {
        {"US/Eastern", "New York", "-74.0064"},
        {"Asia/Calcutta", "Kolkata", "88.3667"},
        {"Europe/Kiev", "Kyiv", "30.5167"},
        {"America/Godthab", "Nuuk", "-51.7333"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Esecuzione e = calc({"--tz", c.nome, "--json"});
        EXPECT_EQ(e.stato, 0) << e.errori;
        // The comma closes the number: "-74.0064," does not match a longer value such as
        // -74.00641, which the bare digits would.
        EXPECT_NE(e.uscita.find("\"longitude_deg\": " + std::string(c.longitudine) + ","), std::string::npos);
        EXPECT_NE(e.uscita.find("\"longitude_source\": \"zone city\""), std::string::npos);
        EXPECT_NE(e.uscita.find("\"longitude_city\": \"" + std::string(c.citta) + "\""), std::string::npos);
    }
}

TEST(ZoneProgrammi, ATzThatNamesNoZoneIsOneWarningAndBothRun) {
    const fs::path schermata = prova::temporaneo("tz_senza_zona.png");
    struct Caso {
        const char* source;
        const char* tz;
        const char* dice;  // in the warning, after "TZ '...' "
    };
    const Caso casi[] = {
        {"an abbreviation", "CEST", "names no time zone and is no POSIX rule"},
        {"quotes and a comma", "x\"y,z", "names no time zone and is no POSIX rule"},
        {"POSIX's default rules", "posixrules",
         "is a file of the zone database, not a zone that tzdata names: set TZ "
         "to America/New_York"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // The value passes through a shell as an assignment before the command. The case x"y,z
        // holds a double quote, which would open a string there if it were not quoted.
        const std::string ambiente = "TZ=" + tra_apici(c.tz);
        const std::string avviso = "warning: TZ '" + std::string(c.tz) + "' " + c.dice;
        const Esecuzione e = calc({}, ambiente);
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_EQ(prova::righe(e.errori), 1) << e.errori;
        // rfind from position 0 can match only at the start, so this tests a prefix; the advice
        // that ends the warning is left free.
        EXPECT_EQ(e.errori.rfind("quorvane-calc: " + avviso, 0), 0u) << e.errori;
        const Esecuzione w = finestra("", ambiente, schermata);
        EXPECT_EQ(w.stato, 0) << w.errori;
        EXPECT_EQ(prova::righe(w.errori), 1) << w.errori;
        EXPECT_EQ(w.errori.rfind("quorvane: " + avviso, 0), 0u) << w.errori;
        EXPECT_TRUE(fs::exists(schermata));
        // Removed so that the next case's check for the file proves that its own run wrote it.
        fs::remove(schermata);
    }
}

// Two columns of a CSV whose values hold no commas, row by row, as "a,b".
std::vector<std::string> colonne(const std::string& csv, const std::string& a, const std::string& b) {
    std::vector<std::vector<std::string>> righe;
    std::istringstream in(csv);
    for (std::string riga; std::getline(in, riga);) {
        righe.emplace_back();
        std::istringstream campi(riga);
        for (std::string campo; std::getline(campi, campo, ',');) righe.back().push_back(campo);
        // getline yields no field after a final comma: "x," gives only "x". The empty last field
        // is added here, or an empty last column would read as "?" instead of as empty.
        if (riga.ends_with(',')) righe.back().emplace_back();
    }
    // No output means no header row, and righe[0] below would be out of range.
    if (righe.empty()) return {};
    // For a name the header lacks, this gives the header's length, which is past the end of any
    // row no longer than the header, so its values come out as "?".
    const auto indice = [&](const std::string& nome) {
        return std::find(righe[0].begin(), righe[0].end(), nome) - righe[0].begin();
    };
    const auto i = static_cast<std::size_t>(indice(a)), j = static_cast<std::size_t>(indice(b));
    std::vector<std::string> scelte;
    // Starts at 1 to leave out the header row.
    for (std::size_t r = 1; r < righe.size(); ++r)
        scelte.push_back((i < righe[r].size() ? righe[r][i] : "?") + "," + (j < righe[r].size() ? righe[r][j] : "?"));
    return scelte;
}

// Samoa skipped 30 December 2011 whole: a day series keeps its count, the
// skipped day taken on the next day that has its clock time, as RFC 5545
// does, and marked as adjusted; the day it lands on is not given twice.
TEST(ZoneProgrammi, ADaySeriesAcrossASkippedDay) {
    struct Caso {
        const char* source;
        const char *da, *passo;
        std::vector<std::string> righe;  // local_time,adjusted
    };
    // Forward, the third day (the 30th) moves to the 31st and is marked; the fourth day is the
    // 31st itself and is dropped, so the five rows reach 2 January. Back, the 31st comes first in
    // its own right and is unmarked, and the 30th, landing on it, is dropped. From noon on the
    // 29th at -10:00 to noon on the 31st at +14:00 is just 24 hours.
    const Caso casi[] = {
        {"forward",
         "2011-12-28 12:00:00",
         "1d",
         {"2011-12-28T12:00:00-10:00,", "2011-12-29T12:00:00-10:00,", "2011-12-31T12:00:00+14:00,skipped",
          "2012-01-01T12:00:00+14:00,", "2012-01-02T12:00:00+14:00,"}},
        {"back",
         "2012-01-02 12:00:00",
         "-1d",
         {"2012-01-02T12:00:00+14:00,", "2012-01-01T12:00:00+14:00,", "2011-12-31T12:00:00+14:00,",
          "2011-12-29T12:00:00-10:00,", "2011-12-28T12:00:00-10:00,"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const Esecuzione e = prova::esegui_programma(QUORVANE_CALC, {"--tz", "Pacific/Apia", "--from", c.da, "--count",
                                                                     "5", "--step", c.passo, "--format", "csv"});
        EXPECT_EQ(e.stato, 0) << e.errori;
        // Comparing the whole list checks the number of rows and their order too, so a repeated 31
        // December would fail.
        EXPECT_EQ(colonne(e.uscita, "local_time", "adjusted"), c.righe);
    }
}

}  // namespace
}  // namespace quorvane
