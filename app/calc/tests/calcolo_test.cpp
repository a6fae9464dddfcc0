// SPDX-License-Identifier: MIT
#include "app/calc/calcolo.h"
#include "app/calc/formati.h"
#include "display/quadrante.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <locale>
#include <vector>

#include "app/calc/tests/json_letto.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

namespace quorvane {
namespace {

// Shared by the helpers below. It reads the same instant as adesso_ut, so the local texts and the
// count of seconds must be changed together.
const prova::OrologioFisso orologio_giugno_2000("9.05.03", "15/06/2000");

// Turns an argument list into options, recording a parse error with its text at this point, before
// any calculation obscures where it came from.
Opzioni opzioni_per(const std::vector<std::string_view>& argomenti) {
    const auto esito = analizza_opzioni(argomenti);
    EXPECT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
    return prova::valore_di(esito);
}

// 2000-06-15 09:05:03 UT, for a zone's clock.
constexpr std::int64_t adesso_ut = 961059903;

// Hands back the error text instead of failing, and leaves the arguments untouched, so the tests
// of named zones can use it directly.
std::variant<Calcolo, std::string> calcola_con_zona(const std::vector<std::string_view>& argomenti) {
    return calcola_istante(opzioni_per(argomenti), orologio_giugno_2000, adesso_ut);
}

// Most cases are for a clock whose zone is given by hand: 0, unless they name one.
Calcolo calcola(std::vector<std::string_view> argomenti) {
    // With neither --zone nor --tz the program would follow the system's rules, and the expected
    // values would depend on the test machine. The list is taken by value so that the pair can be
    // appended without changing the caller's.
    if (std::find(argomenti.begin(), argomenti.end(), "--zone") == argomenti.end() &&
        std::find(argomenti.begin(), argomenti.end(), "--tz") == argomenti.end()) {
        argomenti.push_back("--zone");
        argomenti.push_back("0");
    }
    auto esito = calcola_con_zona(argomenti);
    // The failure is recorded first for its text; std::get then throws on the error alternative
    // and ends the test, so no caller goes on with an empty result.
    if (const auto* errore = std::get_if<std::string>(&esito)) ADD_FAILURE() << *errore;
    return std::get<Calcolo>(std::move(esito));
}

// One expected number, named by its dotted path in the JSON output, such as method.jd_local.
struct Atteso {
    const char* chiave;
    double valore;
    double tolleranza;  // half a unit of the last digit the source prints
};

struct CasoValori {
    const char* source;
    std::vector<std::string_view> argomenti;
    std::vector<Atteso> attesi;
};

// The local Julian Day is the clock less zone and legal hour, plus longitude / 360. Legal time
// takes off 1/24 day, 2451545 to 2451544.958333. At 13:00 in zone 1 and 15 degrees east, the UT is
// 12:00 and 15/360 adds 0.041667. Right ascension does not follow these settings, as the
// legal-time row shows. Year 0 has wide tolerances because its expected values have few digits.
const CasoValori casi_valori[] = {
    {"J2000.0",
     {"--date", "2000-01-01", "--time", "12:00:00"},
     {{"method.jd_local", 2451545.0, 5e-10},
      {"method.t_centuries_local", 0, 1e-15},
      {"method.delta_psi_arcsec", -13.923153, 5e-7},
      {"method.epsilon_deg", 23.437687247, 5e-10},
      {"method.sidereal_time_local_hours", 18.697137995, 5e-10},
      {"ra_deg", 37.953318066, 5e-10},
      {"dec_deg", 89.264094887, 5e-10},
      {"pole_distance_deg", 0.735905113, 5e-10}}},
    {"J2000.0 read on a clock in legal time",
     {"--date", "2000-01-01", "--time", "12:00:00", "--legal"},
     {{"method.jd_local", 2451544.958333, 5e-7}, {"ra_deg", 37.953318066, 5e-10}}},
    {"J2000.0 at 15 degrees east, zone 1, clock at 13:00",
     {"--date", "2000-01-01", "--time", "13:00:00", "--longitude", "15", "--zone", "1"},
     {{"method.jd_local", 2451545.041667, 5e-7}, {"method.sidereal_time_local_hours", 19.699875906, 5e-10}}},
    {"epoch of the catalogue place",
     {"--date", "2000-01-01", "--time", "0:0:0"},
     {{"ra_deg", 37.952934467, 5e-10}, {"dec_deg", 89.264088883, 5e-10}}},
    {"Meeus example 12.a, 1987 April 10 at 0 h",
     {"--date", "1987-04-10", "--time", "00:00:00"},
     {{"method.sidereal_time_local_hours", 13.179481983, 5e-10},
      {"method.delta_psi_arcsec", -3.787931, 5e-7},
      {"method.epsilon_deg", 23.443569213, 5e-10}}},
    {"Meeus example 12.b, 1987 April 10 at 19:21",
     {"--date", "1987-04-10", "--time", "19:21:00"},
     {{"method.sidereal_time_local_hours", 8.582459178, 5e-10}}},
    {"2025 June 15 at 22:30",
     {"--date", "2025-06-15", "--time", "22:30:00"},
     {{"ra_deg", 46.276808635, 5e-10}, {"dec_deg", 89.369348171, 5e-10}, {"pole_distance_deg", 0.630651829, 5e-10}}},
    {"2100 March 21", {"--date", "2100-03-21", "--time", "0:0:0"}, {{"ra_deg", 88.524111569, 5e-10}}},
    {"year 0: far from the pole, right ascension below 0",
     {"--date", "0-01-01", "--time", "0:0:0"},
     {{"ra_deg", -11.31, 0.005}, {"pole_distance_deg", 11.8, 0.05}}},
    // Meeus ch. 7 by hand: Int(365.25 x 4216) + Int(30.6001 x 4) + 1 - 1524.5, Julian calendar.
    {"negative year", {"--date", "-500-03-01", "--time", "0:0:0"}, {{"method.jd_local", 1538492.5, 5e-10}}},
};

// Values are taken back from the JSON text and not from the Calcolo, so a wrong field name or unit
// fails here as well as a wrong calculation.
TEST(Calcolo, JsonCarriesTheWindowsValues) {
    for (const CasoValori& c : casi_valori) {
        SCOPED_TRACE(c.source);
        const Calcolo calcolo = calcola(c.argomenti);
        const std::string json = testo_json(calcolo);
        for (const Atteso& a : c.attesi) {
            SCOPED_TRACE(a.chiave);
            const auto valore = prova::numero(json, a.chiave);
            // An assertion, since the optional is dereferenced next; the whole output is printed
            // to show what was there instead.
            ASSERT_TRUE(valore) << json;
            EXPECT_NEAR(*valore, a.valore, a.tolleranza);
        }
    }
}

TEST(Calcolo, JsonNumbersReadBackExactly) {
    const Calcolo c = calcola({"--date", "2025-06-15", "--time", "22:30:00"});
    const std::string json = testo_json(c);
    // The order must follow prova::chiavi_numeriche, because index i pairs a value with its key.
    // The division by 10000 turns the stored nutation into the arcseconds that the output carries,
    // and must be this same operation for the exact comparison to hold.
    const double attesi[] = {c.intermedi.jd,       c.intermedi.t_secoli,       c.intermedi.delta_psi / 10000,
                             c.intermedi.epsilon,  c.intermedi.tempo_siderale, c.stato.ascensione_retta,
                             c.stato.declinazione, c.stato.distanza_polare,    c.stato.angolo_orario};
    for (std::size_t i = 0; i < std::size(attesi); ++i) {
        const std::string chiave = prova::chiavi_numeriche[i];
        SCOPED_TRACE(chiave);
        const auto valore = prova::numero(json, chiave);
        ASSERT_TRUE(valore) << json;
        EXPECT_EQ(*valore, attesi[i]);  // 17 significant digits round-trip a double
    }
    // The output is one object closed by a single brace and newline, so that it can be written to
    // a file or a pipe as it stands.
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
    EXPECT_NE(json.find("\"readouts\": {"), std::string::npos);
}

TEST(Calcolo, JdIsTheOneOfTheSiderealTimeNotTheMeanPlaces) {
    // The mean place leaves the Julian Day without longitude in the state.
    const Calcolo c = calcola({"--date", "2000-01-01", "--time", "12:00:00", "--longitude", "90"});
    // 90 degrees east is 90/360 = 0.25 day, present in the first value and absent from the second.
    // Doubles of this size are about 4.7e-10 apart, so 1e-9 allows roughly two steps.
    EXPECT_NEAR(c.intermedi.jd, 2451545.25, 1e-9);
    EXPECT_NEAR(c.stato.jd, 2451545.0, 1e-9);
}

TEST(Calcolo, ReadoutsAsTheWindowShowsThem) {
    struct Caso {
        const char* source;
        const char* data;
        const char* ora;
        Letture attese;
    };
    // The odd spacing, the leading blank and the missing zero in " .735911117" are part of the
    // expected text. Seconds are rounded to the nearest: 37.952934467 degrees is 2 h 31 m 48.70 s,
    // shown as 49.
    const Caso casi[] = {
        {"epoch of the catalogue place",
         "2000-01-01",
         "0:0:0",
         {"2h    31m    49s", " 37.952934467°", "0°    44'    9''", " .735911117°", "89°    15'    51''",
          " 89.264088883°"}},
        {"2025 June 15 at 22:30",
         "2025-06-15",
         "22:30:00",
         {"3h    5m    6s", " 46.276808635°", "0°    37'    50''", " .630651829°", "89°    22'    10''",
          " 89.369348171°"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const std::string json = testo_json(calcola({"--date", c.data, "--time", c.ora}));
        // Each JSON key is tied to the member it must equal; the pointers refer to the row itself,
        // which outlives this list.
        const std::pair<const char*, const std::string*> letture[] = {
            {"readouts.ra_hms", &c.attese.ascensione_hms},
            {"readouts.ra_deg", &c.attese.ascensione_gradi},
            {"readouts.pole_distance_dms", &c.attese.distanza_dms},
            {"readouts.pole_distance_deg", &c.attese.distanza_gradi},
            {"readouts.dec_dms", &c.attese.declinazione_dms},
            {"readouts.dec_deg", &c.attese.declinazione_gradi},
        };
        for (const auto& [etichetta, attesa] : letture) {
            SCOPED_TRACE(etichetta);
            EXPECT_EQ(prova::stringa(json, etichetta), *attesa);
        }
    }
}

TEST(Calcolo, LongitudeZoneAndLegalTimeMoveOnlyTheHourAngle) {
    const std::vector<std::string_view> istante = {"--date", "2025-06-15", "--time", "22:30:00"};
    const Calcolo base = calcola(istante);
    // A variant must not cancel itself out: longitude 15 with zone 1 would leave the hour angle
    // where it was, and the last check would fail. The last row has -75.5 degrees against an
    // offset of -5 + 1 = -4 hours, or -60 degrees, a net turn of 15.5 degrees west.
    const std::vector<std::vector<std::string_view>> varianti = {
        {"--longitude", "15"},
        {"--zone", "1"},
        {"--legal"},
        {"--longitude", "-75.5", "--zone", "-5", "--legal"},
    };
    for (const auto& variante : varianti) {
        std::vector<std::string_view> argomenti = istante;
        argomenti.insert(argomenti.end(), variante.begin(), variante.end());
        SCOPED_TRACE(std::string(variante.front()));
        const Calcolo c = calcola(argomenti);
        // Exact equality is meant: the star's place must come from a calculation that these
        // settings do not enter, not from one where they nearly cancel.
        EXPECT_EQ(c.stato.ascensione_retta, base.stato.ascensione_retta);
        EXPECT_EQ(c.stato.declinazione, base.stato.declinazione);
        EXPECT_EQ(c.stato.distanza_polare, base.stato.distanza_polare);
        EXPECT_EQ(prova::valore(testo_json(c), "readouts"), prova::valore(testo_json(base), "readouts"));
        // Guards against the opposite mistake, a setting that is accepted but has no effect.
        EXPECT_NE(c.stato.angolo_orario, base.stato.angolo_orario);
    }
}

TEST(Calcolo, DefaultsComeFromTheClockAsTheWindowReadsIt) {
    struct Caso {
        const char* source;
        std::vector<std::string_view> argomenti;
        std::array<std::string, 6> testi;
    };
    // The texts are year, month, day, hour, minute and second, each with a leading blank. Date and
    // time fall back on the clock separately, so giving one leaves the other at the clock's
    // reading, and a fraction of a second is kept.
    const Caso casi[] = {
        {"nothing given", {}, {" 2000", " 6", " 15", " 9", " 5", " 3"}},
        {"date given", {"--date", "2025-01-02"}, {" 2025", " 1", " 2", " 9", " 5", " 3"}},
        {"time given", {"--time", "22:30:15.25"}, {" 2000", " 6", " 15", " 22", " 30", " 15.25"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const Calcolo calcolo = calcola(c.argomenti);
        EXPECT_EQ(calcolo.testi_data_ora, c.testi);
        EXPECT_EQ(calcolo.longitudine, "0");
        EXPECT_EQ(calcolo.fuso, "0");
        EXPECT_FALSE(calcolo.legale);
    }

    // A clock of its own, because the readings are counted and the shared one has been read by
    // other cases. The result of the call is dropped: the count is what matters.
    const prova::OrologioFisso orologio("9.05.03", "15/06/2000");
    calcola_istante(opzioni_per({"--date", "2025-01-02", "--time", "1:2:3", "--zone", "0"}), orologio, adesso_ut);
    EXPECT_EQ(orologio.letture, 0) << "the clock is read only for what is not given";
}

TEST(Calcolo, NowOnAZonesClockIsTheInstantInThatZone) {
    // 2000-06-15 09:05:03 UT is 11:05:03 of legal time in Rome and 05:05:03 in New York.
    struct Caso {
        const char* source;
        std::vector<std::string_view> argomenti;
        std::array<std::string, 6> testi;
        const char* fuso;
        bool legale;
    };
    // Rome is 1 + 1 hours ahead in June and New York -5 + 1, which gives 11:05:03 and 05:05:03. In
    // the last row the time of day is still June's 11:05:03, while the legal-time setting follows
    // the given January date and is off.
    const Caso casi[] = {
        {"Rome", {"--tz", "Europe/Rome"}, {" 2000", " 6", " 15", " 11", " 5", " 3"}, "1", true},
        {"New York", {"--tz", "America/New_York"}, {" 2000", " 6", " 15", " 5", " 5", " 3"}, "-5", true},
        {"a date given, the time now",
         {"--tz", "Europe/Rome", "--date", "2000-01-10"},
         {" 2000", " 1", " 10", " 11", " 5", " 3"},
         "1",
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // The variant is kept whole so that a refusal can be shown as text; calcolo below is a
        // reference into it.
        const auto esito = calcola_con_zona(c.argomenti);
        ASSERT_TRUE(std::holds_alternative<Calcolo>(esito)) << std::get<std::string>(esito);
        const Calcolo& calcolo = std::get<Calcolo>(esito);
        EXPECT_EQ(calcolo.testi_data_ora, c.testi);
        EXPECT_EQ(calcolo.fuso, c.fuso);
        EXPECT_EQ(calcolo.legale, c.legale);
    }
}

TEST(Calcolo, DialReadingIsTheViewsReadingOfTheHourAngle) {
    for (const char* vista : {"1", "2", "3"}) {
        SCOPED_TRACE(vista);
        const Calcolo c = calcola({"--date", "2025-06-15", "--time", "22:30:00", "--view", vista});
        const std::string json = testo_json(c);
        // The expected texts come from the display's own functions applied to the same unreduced
        // hour angle, so the output cannot drift from what the dial shows in any of the three
        // views.
        EXPECT_EQ(prova::stringa(json, "clock_reading"), lettura_quadrante(c.stato.angolo_orario, c.visione));
        EXPECT_EQ(prova::numero(json, "view"), std::stod(vista));
        EXPECT_EQ(prova::numero(json, "hour_angle_deg"), angolo_orario_ridotto(c.stato.angolo_orario));
        EXPECT_EQ(prova::stringa(json, "hour_angle_hms"), testo_ore_minuti_secondi(c.stato.angolo_orario));
    }
}

TEST(Calcolo, ClockTextsReadAsTheWindowReadsThem) {
    struct Caso {
        const char* source;
        LetturaOrologio lettura;
        Data data;
        Ora ora;
    };
    // The date is read day first, with a slash or a hyphen between its parts. A two-digit year
    // gets 2000 added, so 99 is 2099 and not 1999. Without a full stop the whole time text is the
    // hour, and minutes and seconds are 0.
    const Caso casi[] = {
        {"one-digit hour", {"9.05.03", "15/06/2000"}, {2000, 6, 15}, {9, 5, 3}},
        {"two-digit hour", {"21.30.59", "01-12-2024"}, {2024, 12, 1}, {21, 30, 59}},
        {"two-digit year is 20yy", {"0.00.00", "31/12/99"}, {2099, 12, 31}, {0, 0, 0}},
        {"no full stop: hours alone", {"7", "15/06/2000"}, {2000, 6, 15}, {7, 0, 0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const auto [data, ora] = istante_da_orologio(c.lettura);
        EXPECT_EQ(data.anno, c.data.anno);
        EXPECT_EQ(data.mese, c.data.mese);
        EXPECT_EQ(data.giorno, c.data.giorno);
        EXPECT_EQ(ora.ore, c.ora.ore);
        EXPECT_EQ(ora.minuti, c.ora.minuti);
        EXPECT_EQ(ora.secondi, c.ora.secondi);
    }
}

TEST(Calcolo, ValuesThatAreNotFiniteAreJsonNull) {
    // A year of 1e300 passes the option parser and gives results that are not finite. JSON has no
    // notation for infinity or NaN, so such a value must become null for the output to remain
    // readable.
    const std::string json = testo_json(calcola({"--date", "1e300-01-01", "--time", "0:0:0"}));
    int nulli = 0;
    for (const char* chiave : prova::chiavi_numeriche) {
        SCOPED_TRACE(chiave);
        // The key must be present even when its value is null: a reader can count on the same set
        // of fields whatever the input.
        ASSERT_TRUE(prova::valore(json, chiave)) << json;
        if (prova::nullo(json, chiave)) {
            ++nulli;
        } else {
            const auto valore = prova::numero(json, chiave);
            EXPECT_TRUE(valore && std::isfinite(*valore)) << json;
        }
    }
    // Without this the loop would also pass if every value came out finite, and the null case
    // would go untested.
    EXPECT_GT(nulli, 0) << json;
    EXPECT_TRUE(prova::nullo(json, "utc")) << "a year beyond the calendar has no Universal Time";
}

TEST(Calcolo, JsonStringsReadBackAsTheyWere) {
    Calcolo c;
    // One character of each kind the writer must handle: a quote and a backslash, a newline, a
    // control character with no short escape, and a character outside ASCII. No calculation is
    // needed, so the rest of the Calcolo keeps its initial values.
    c.letture.ascensione_hms = "a\"b\\c\nd\x01°";
    EXPECT_EQ(prova::stringa(testo_json(c), "readouts.ra_hms"), c.letture.ascensione_hms);
}

TEST(Calcolo, TextGivesEachAngleWithItsUnitInOneAlignedColumn) {
    // Times spread over the sidereal day, and year 0 whose right ascension is below 0.
    const std::vector<std::vector<std::string_view>> istanti = {
        {"--date", "2025-06-15", "--time", "22:30:00"},
        {"--date", "2025-06-15", "--time", "7:24:00"},
        {"--date", "2025-06-15", "--time", "12:00:00", "--longitude", "-170"},
        {"--date", "0-01-01", "--time", "6:40:00"},
    };
    for (const auto& argomenti : istanti) {
        // The date and the time are taken by position, so each list must begin with --date and
        // --time in that order.
        SCOPED_TRACE(std::string(argomenti[1]) + " " + std::string(argomenti[3]));
        const Calcolo c = calcola(argomenti);
        const std::string testo = testo_leggibile(c);
        // The value of a labelled line, and what follows its number.
        const auto riga = [&](const std::string& etichetta) {
            // The newline before the label and the blank after it tie the match to a whole label
            // at the start of a line. If none is found, inizio + 1 wraps to 0 and the first line
            // is returned, after the failure has been recorded.
            const std::size_t inizio = testo.find("\n" + etichetta + " ");
            EXPECT_NE(inizio, std::string::npos) << etichetta << "\n" << testo;
            return testo.substr(inizio + 1, testo.find('\n', inizio + 1) - inizio - 1);
        };
        const std::pair<const char*, double> angoli[] = {
            {"Right ascension", c.stato.ascensione_retta},
            {"Distance from pole", c.stato.distanza_polare},
            {"Declination", c.stato.declinazione},
            {"Hour angle", angolo_orario_ridotto(c.stato.angolo_orario)},
        };
        for (const auto& [etichetta, atteso] : angoli) {
            SCOPED_TRACE(etichetta);
            const std::string r = riga(etichetta);
            // The degree sign takes two bytes in UTF-8, at 36 and 37, so the line needs at least
            // 38 bytes before these can be compared.
            ASSERT_GT(r.size(), 37u) << r;
            EXPECT_EQ(r.substr(36, 2), "\u00b0") << "every number ends in column 36, its unit after it:\n" << testo;
            // The number is right-aligned in the 14 bytes from 22 to 35, and stod skips the blanks
            // before it. Half a unit of the ninth decimal is allowed.
            EXPECT_NEAR(std::stod(r.substr(22, 14)), atteso, 5e-10) << r;
        }
        // The hour angle again in hours, minutes and seconds of time, within the millisecond it shows.
        const std::string ora = riga("Hour angle").substr(40);
        int h = 0, m = 0;
        double sec = 0;
        ASSERT_EQ(std::sscanf(ora.c_str(), "%dh %dm %lfs", &h, &m, &sec), 3) << ora;
        // An hour is 15 degrees and a second of time 1/240 degree, so the tolerance is 0.6 ms:
        // half of the last millisecond shown, with a little room for rounding.
        EXPECT_NEAR((h + m / 60.0 + sec / 3600) * 15, angolo_orario_ridotto(c.stato.angolo_orario), 0.0006 / 240);
    }
}

TEST(Calcolo, NumbersAreLocaleFree) {
    const std::vector<std::string_view> argomenti = {"--date",      "2025-06-15", "--time", "22:30:00.5",
                                                     "--longitude", "12.5",       "--zone", "0.5"};
    // Worked out before the locale changes, as the reference for both outputs.
    const Calcolo in_c = calcola(argomenti);
    // This call also serves as a probe: it returns null when the locale is not installed, where
    // building the std::locale would throw. The change must reach both the C functions and the C++
    // streams, since a decimal comma could enter through either.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    const std::locale vecchia = std::locale::global(std::locale("de_DE.UTF-8"));

    const Calcolo in_tedesco = calcola(argomenti);
    const std::string json = testo_json(in_tedesco), testo = testo_leggibile(in_tedesco);

    // Both locales go back before the checks, so that a failing check cannot leave the comma in
    // force for the tests that follow, and the reference texts are written under the C locale.
    std::locale::global(vecchia);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(in_tedesco.testi_data_ora[5], " .5");
    EXPECT_EQ(json, testo_json(in_c));
    EXPECT_EQ(testo, testo_leggibile(in_c));
    // Half an hour of zone is 7.5 degrees, so the local day differs from the one at zone 0 and
    // longitude 0 by 5/360, about 0.0139 day. Had a comma locale cut 12.5 to 12 or 0.5 to 0, the
    // difference would not match.
    EXPECT_NEAR(in_c.intermedi.jd - calcola({"--date", "2025-06-15", "--time", "22:30:00.5"}).intermedi.jd,
                (12.5 - 7.5) / 360, 1e-9);
}

}  // namespace
}  // namespace quorvane
