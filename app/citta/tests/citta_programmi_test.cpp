// SPDX-License-Identifier: MIT
// --city in both programs: the place and zone it gives, and where each value
// came from; an unknown name refused in one line; the city preference, which
// a place on the command line sets aside, as a city there sets aside the file's place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/esecuzione_programma.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using prova::Esecuzione;

// Runs the programs with a city given on the command line or in a preference file, and compares
// exit status, output text and error text. Runs that must print values go through calc, which
// appends these arguments, so the instant is fixed and the output is JSON whatever the row asks.
// The preference test writes its own file and passes it with --config, while the other tests pass
// --no-config.
const std::vector<std::string> istante = {"--date", "2025-01-15", "--time", "22:00:00", "--json"};

Esecuzione calc(std::vector<std::string> argomenti) {
    argomenti.insert(argomenti.end(), istante.begin(), istante.end());
    return prova::esegui_programma(QUORVANE_CALC, argomenti);
}

// A plain text search, so spacing counts and a number also matches as the beginning of a longer
// one. The comma in "latitude_deg": 45, is what tells the explicit 45 from Milan's 45.46427.
bool ha(const Esecuzione& e, const std::string& campo) { return e.uscita.find(campo) != std::string::npos; }

TEST(CittaProgrammi, QuorvaneCalcSaysWhereEachValueCameFrom) {
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        std::vector<std::string> campi;
    };
    // The last two rows mix sources: --tz replaces the city's zone by name, while --zone 10 is a
    // bare offset with no IANA name, so zone and source are both null although the longitude is
    // still Sydney's.
    const Caso casi[] = {
        {"the city alone",
         {"--no-config", "--city", "Milan", "--apparent"},
         {"\"time_zone\": \"Europe/Rome\"", "\"time_zone_source\": \"city\"", "\"longitude_deg\": 9.1895",
          "\"longitude_source\": \"city\"", "\"longitude_city\": \"Milan, Lombardy, Italy\"",
          "\"latitude_deg\": 45.46427", "\"latitude_source\": \"city\""}},
        {"the most populous of a name, named",
         {"--no-config", "--city", "Springfield"},
         {"\"longitude_city\": \"Springfield, Missouri, United States of America\"",
          "\"time_zone\": \"America/Chicago\""}},
        {"an explicit longitude, latitude and zone win",
         {"--no-config", "--city", "Milan", "--longitude", "9", "--latitude", "45", "--tz", "Europe/Zurich"},
         {"\"time_zone\": \"Europe/Zurich\"", "\"time_zone_source\": \"option\"", "\"longitude_source\": \"option\"",
          "\"latitude_deg\": 45,", "\"latitude_source\": \"option\""}},
        {"a zone by hand wins",
         {"--no-config", "--city", "Sydney", "--zone", "10"},
         {"\"time_zone\": null", "\"time_zone_source\": null", "\"longitude_source\": \"city\""}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const Esecuzione e = calc(c.argomenti);
        // A failed run ends the whole test here, since its output would only make each field below
        // fail too.
        ASSERT_EQ(e.stato, 0) << e.errori;
        for (const std::string& campo : c.campi) EXPECT_TRUE(ha(e, campo)) << campo << "\n" << e.uscita;
    }
}

TEST(CittaProgrammi, AnUnknownCityIsOneLineAndExitTwoInBothPrograms) {
    for (const char* programma : {QUORVANE_CALC, QUORVANE}) {
        SCOPED_TRACE(programma);
        const Esecuzione e = prova::esegui_programma(programma, {"--no-config", "--city", "Milna"});
        EXPECT_EQ(e.stato, 2);
        EXPECT_EQ(prova::righe(e.errori), 1) << e.errori;
        EXPECT_NE(e.errori.find("unknown city 'Milna': perhaps "), std::string::npos) << e.errori;
        EXPECT_NE(e.errori.find("Milan, Lombardy, Italy"), std::string::npos) << e.errori;
    }
}

TEST(CittaProgrammi, TheCityPreferenceAndTheCommandLine) {
    const fs::path file = prova::temporaneo("citta.conf");
    // Removes the file however the test ends, including the early return of the ASSERT on the
    // first run.
    struct Rimuovi {
        fs::path f;
        ~Rimuovi() { fs::remove(f); }
    } rimuovi{file};
    const auto con_file = [&](const std::string& testo, std::vector<std::string> argomenti) {
        // The stream is a temporary: it is closed at the end of this statement, so the text is on
        // disk before the program starts. Opening it truncates, so no key of an earlier call is
        // left over.
        std::ofstream(file) << "[General]\n" << testo;
        argomenti.insert(argomenti.begin(), {"--config", file.string()});
        return calc(argomenti);
    };
    const Esecuzione citta = con_file("city=Sydney\n", {});
    ASSERT_EQ(citta.stato, 0) << citta.errori;
    EXPECT_TRUE(ha(citta, "\"time_zone\": \"Australia/Sydney\"")) << citta.uscita;

    // Only the zone gives way to --tz; the longitude still comes from the file's city.
    const Esecuzione tz = con_file("city=Sydney\n", {"--tz", "Europe/Rome"});
    EXPECT_TRUE(ha(tz, "\"time_zone\": \"Europe/Rome\"")) << tz.uscita;
    EXPECT_TRUE(ha(tz, "\"longitude_city\": \"Sydney, New South Wales, Australia\"")) << tz.uscita;

    // Paris and Rome keep the same offset in January, so the zone's name is what shows that the
    // file's tz was set aside.
    const Esecuzione riga = con_file("longitude=5\ntz=Europe/Paris\n", {"--city", "Milan"});
    EXPECT_TRUE(ha(riga, "\"longitude_source\": \"city\"")) << riga.uscita;
    EXPECT_TRUE(ha(riga, "\"time_zone\": \"Europe/Rome\"")) << riga.uscita;

    const Esecuzione sbagliata = con_file("city=Milna\n", {});
    EXPECT_EQ(sbagliata.stato, 2);
    EXPECT_NE(sbagliata.errori.find("key 'city': unknown city 'Milna'"), std::string::npos) << sbagliata.errori;
}

}  // namespace
}  // namespace quorvane
