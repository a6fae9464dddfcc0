// SPDX-License-Identifier: MIT
// quorvane-calc's check of time and place: the real program under a chosen
// TZ for the zone's slips, and the run in process for the clock's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <QJsonArray>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "app/calc/esecuzione.h"
#include "app/calc/tests/esecuzione_prova.h"
#include "app/calc/tests/json_letto.h"
#include "testing/orologio_fisso.h"

namespace quorvane {
namespace {

using prova::esegui;

// A field that is missing or not an array records a failure showing the whole document, yet the
// caller still gets an empty list. A case that expects no warning therefore cannot pass on broken
// output.
std::vector<std::string> avvisi_json(const std::string& json) {
    std::vector<std::string> testi;
    const auto v = prova::valore(json, "warnings");
    EXPECT_TRUE(v && v->isArray()) << json;
    if (!v) return testi;
    for (const QJsonValue& t : v->toArray()) testi.push_back(t.toString().toStdString());
    return testi;
}

// The arcminutes between the star's places so many hours of time apart, at
// its distance from the pole: the chord of the hour angle's turn at 15.041
// degrees an hour, to the tenth (to the hundredth below one).
std::string arcmin_di_ore(const std::string& json, double ore) {
    const double distanza = prova::numero(json, "pole_distance_deg").value_or(0);
    // A chord is 2 r sin(angle / 2), hence the halved turn; r is the pole distance in arcminutes.
    // At 0.63 degrees and 1 hour, 2 x 37.8 x sin(7.52 degrees) is 9.89, printed as 9.9.
    const double arcmin = 2 * distanza * 60 * std::sin(ore * 15.04106864 / 2 * std::numbers::pi / 180);
    char testo[32];
    // The switch is at 0.995 and not at 1 so that rounding cannot cross it: 0.994 prints as 0.99
    // and 0.997 as 1.0, where two decimals would have given 1.00.
    std::snprintf(testo, sizeof testo, arcmin < 0.995 ? "%.2f\u2032" : "%.1f\u2032", arcmin);
    return testo;
}

// Each row runs the program once and holds the JSON field and standard error to the same warning.
// The rows without a warning fix the settings that differ in form but agree with the clock.
TEST(AvvisiCalc, EachWarningAndItsAbsence) {
    const std::vector<std::string> estate = {"--date", "2025-07-15", "--time", "23:30:00", "--json"};
    struct Caso {
        const char* nome;
        // Handed to the run as its environment: this TZ is the system clock's zone, which the
        // row's --zone or --tz may contradict.
        const char* ambiente;
        std::vector<std::string> argomenti;
        std::string inizio;  // how the one warning begins; empty: none
        double ore;          // the hours of time it costs, for the arcminutes; 0: not checked
    };
    // At this July instant Rome is at +2. Zone 1 with --legal and zone 2 without it both come to
    // +2 and agree; zone 0 is 2 hours short and zone 1 alone 1 hour short, which are the values in
    // ore. The longitude rows work by difference: 60 - 12.4833 gives 47.5, and 74 + 74.0064 gives
    // 148.0.
    const Caso casi[] = {
        {"Rome, as its clock", "TZ=Europe/Rome", {"--zone", "1", "--legal", "--longitude", "12.5"}, "", 0},
        {"Rome's rules", "TZ=Europe/Rome", {"--longitude", "12.5"}, "", 0},
        {"Rome's summer said as zone 2", "TZ=Europe/Rome", {"--zone", "2", "--longitude", "12.5"}, "", 0},
        {"the window's start-up in Rome",
         "TZ=Europe/Rome",
         {"--zone", "0"},
         "the zone is 0, but the clock shows Europe/Rome time (+2 with summer time): Polaris ",
         2},
        {"legal time forgotten",
         "TZ=Europe/Rome",
         {"--zone", "1", "--longitude", "12.5"},
         "standard time is set, but Europe/Rome keeps summer time then (+2): Polaris ",
         1},
        // Looking south the warning names sigma Octantis, and its cost is
        // reckoned at its distance from the south pole.
        {"legal time forgotten, looking south",
         "TZ=Europe/Rome",
         {"--zone", "1", "--longitude", "12.5", "--pole", "south"},
         "standard time is set, but Europe/Rome keeps summer time then (+2): sigma Octantis ",
         1},
        {"a zone by hand against a named zone's clock",
         "TZ=UTC",
         {"--zone", "1", "--legal"},
         "the zone is 1 with summer time (+2), but the clock shows ",
         2},
        {"New York's longitude entered east",
         "TZ=America/New_York",
         {"--longitude", "74"},
         "the longitude 74\u00b0 is 148.0\u00b0 east of New York (-74.0064\u00b0), farther than any city on "
         "America/New_York time",
         0},
        {"a longitude far from the zone's city: 60 on Rome's rules",
         "TZ=UTC",
         {"--tz", "Europe/Rome", "--longitude", "60"},
         "the longitude 60\u00b0 is 47.5\u00b0 east of Rome (12.4833\u00b0), farther than any city on Europe/Rome "
         "time (5.7\u00b0): east is positive; for an observer in Rome, Polaris ",
         0},
        {"the same from the system's rules",
         "TZ=Europe/Rome",
         {"--longitude", "60"},
         "the longitude 60\u00b0 is 47.5\u00b0 east of Rome",
         0},
        {"within Rome's reach", "TZ=Europe/Rome", {"--longitude", "7.6"}, "", 0},
        {"the default longitude on the system's rules: the meridian rule", "TZ=America/New_York", {}, "", 0},
        {"Polaris low at latitude 2",
         "TZ=UTC",
         {"--zone", "0", "--longitude", "0", "--latitude", "2"},
         "Polaris stands ",
         0},
        {"Polaris high enough at latitude 6", "TZ=UTC", {"--zone", "0", "--longitude", "0", "--latitude", "6"}, "", 0},
        {"Polaris below the horizon", "TZ=UTC", {"--zone", "0", "--longitude", "0", "--latitude", "-2"}, "", 0},
        {"the apparent place in 2020", "TZ=Europe/Rome", {"--apparent", "--date", "2020-07-15"}, "", 0},
        {"the apparent place in 2150",
         "TZ=Europe/Rome",
         {"--apparent", "--date", "2150-07-15"},
         "the leap seconds are known ",
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The row's arguments follow the common ones because a row may repeat an option: the two
        // apparent-place rows give --date again, and the later value must win over 2025.
        std::vector<std::string> argomenti = estate;
        argomenti.insert(argomenti.end(), c.argomenti.begin(), c.argomenti.end());
        const prova::Esecuzione e = esegui(argomenti, c.ambiente);
        EXPECT_EQ(e.stato, 0) << e.errori;
        const std::vector<std::string> avvisi = avvisi_json(e.uscita);
        if (c.inizio.empty()) {
            // The message is evaluated only when the check fails, that is when the list has a
            // front element to show.
            EXPECT_TRUE(avvisi.empty()) << avvisi.front();
            EXPECT_EQ(e.errori, "");
            continue;
        }
        // An assertion, since avvisi[0] is read below. It leaves the whole test, so the rows after
        // a failing one are not run.
        ASSERT_EQ(avvisi.size(), 1u);
        // rfind with position 0 looks at the start alone, so this is a prefix test: the rest of
        // the sentence is left free.
        EXPECT_EQ(avvisi[0].rfind(c.inizio, 0), 0u) << avvisi[0];
        // Equality, not a search: standard error must hold this one line and nothing else.
        EXPECT_EQ(e.errori, "quorvane-calc: warning: " + avvisi[0] + "\n");
        // The cost is worked out from the pole distance in the same run's output, so a change of
        // date or of pole needs no new number in the table.
        if (c.ore) {
            EXPECT_NE(avvisi[0].find(arcmin_di_ore(e.uscita, c.ore) + " off"), std::string::npos) << avvisi[0];
        }
    }
}

// Zone 0 on Rome's summer clock is known to warn from the table above. Here --quiet must empty
// standard error while the array keeps its one warning and the status stays 0.
TEST(AvvisiCalc, QuietKeepsTheFieldAndTheStatus) {
    const prova::Esecuzione e =
        esegui({"--date", "2025-07-15", "--time", "23:30:00", "--zone", "0", "--quiet", "--json"}, "TZ=Europe/Rome");
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.errori, "");
    EXPECT_EQ(avvisi_json(e.uscita).size(), 1u);
}

// Once on standard error and in the output, at the instant after the change.
TEST(AvvisiCalc, AChangeOfLegalTimeInsideASeries) {
    // The three instants are noon on 25, 26 and 27 October. The clock goes back in the early hours
    // of the 26th, between the first and the second, so the warning belongs to the row with index
    // 1.
    const prova::Esecuzione e = esegui(
        {"--from", "2025-10-25 12:00:00", "--count", "3", "--step", "1d", "--tz", "Europe/Rome", "--format", "ndjson"});
    ASSERT_EQ(e.stato, 0) << e.errori;
    std::vector<std::string> righe;
    std::size_t da = 0;
    // A line counts only once its newline is found, so the final newline does not add an empty
    // fourth row.
    for (std::size_t fine; (fine = e.uscita.find('\n', da)) != std::string::npos; da = fine + 1)
        righe.push_back(e.uscita.substr(da, fine - da));
    ASSERT_EQ(righe.size(), 3u);
    // The first row comes before the change and the third has no change between it and the second;
    // a warning in either would mean that it is repeated or placed too early.
    EXPECT_TRUE(avvisi_json(righe[0]).empty());
    EXPECT_TRUE(avvisi_json(righe[2]).empty());
    // The change is given on both clocks: 02:00:00 at +01:00 is 01:00:00 UT. Its cost is that of 1
    // hour at the second row's own pole distance.
    const std::string atteso =
        "Europe/Rome's clock changes from +2 (summer time) to +1 (standard time) at 2025-10-26 02:00:00+01:00 "
        "(2025-10-26 01:00:00 UT), within the "
        "series: a setting kept across it puts Polaris " +
        arcmin_di_ore(righe[1], 1) + " off";
    EXPECT_EQ(avvisi_json(righe[1]), std::vector<std::string>{atteso});
    // On standard error the text stands apart from its row, so it is led by the row's time, which
    // the JSON text leaves out.
    EXPECT_EQ(e.errori, "quorvane-calc: warning: at 2025-10-26 12:00:00, " + atteso + "\n");
}

// Zone 1 with --legal makes +2, Rome's offset in July, so nothing warns. The column must still be
// there, with an empty cell.
TEST(AvvisiCalc, TheCsvCellIsEmptyWhenAllAgrees) {
    const prova::Esecuzione e = esegui(
        {"--date", "2025-07-15", "--time", "23:30:00", "--zone", "1", "--legal", "--format", "csv"}, "TZ=Europe/Rome");
    ASSERT_EQ(e.stato, 0) << e.errori;
    // The column by its name in the header; no cell holds a comma when none warns.
    const auto celle = [](const std::string& riga) {
        // Starting from one empty cell keeps empty fields and a trailing comma in the count:
        // "a,,b" gives three cells and "a," gives two. Quotes are not interpreted.
        std::vector<std::string> c(1);
        for (const char x : riga) {
            if (x == ',')
                c.emplace_back();
            else
                c.back().push_back(x);
        }
        return c;
    };
    const std::size_t a_capo = e.uscita.find('\n');
    const std::vector<std::string> nomi = celle(e.uscita.substr(0, a_capo));
    // The 2 taken off stands for the header's newline and the last one. For "x,y\n1,\n" the size
    // is 7 and a_capo is 3, so 2 characters are taken from position 4: "1,". This needs exactly
    // one data row, ended by a newline.
    const std::vector<std::string> valori = celle(e.uscita.substr(a_capo + 1, e.uscita.size() - a_capo - 2));
    // Header and row must have equal counts, because the position found in nomi is then used as an
    // index into valori.
    ASSERT_EQ(nomi.size(), valori.size());
    const auto colonna = std::find(nomi.begin(), nomi.end(), "warnings");
    ASSERT_NE(colonna, nomi.end());
    EXPECT_EQ(valori[static_cast<std::size_t>(colonna - nomi.begin())], "");
}

// The clock's state, given to the run: told only when the instant is now.
TEST(AvvisiCalc, TheClockOnlyWhenTheInstantIsNow) {
    struct Caso {
        const char* nome;
        std::vector<std::string_view> argomenti;
        bool sincronizzato;
        bool avviso;
    };
    // The first two rows differ in the clock's state alone, and the last two keep it
    // unsynchronised. Giving the date without the time is already enough to silence the warning.
    const Caso casi[] = {
        {"now, not synchronised", {"--tz", "UTC", "--json"}, false, true},
        {"now, synchronised", {"--tz", "UTC", "--json"}, true, false},
        {"a given instant, not synchronised",
         {"--tz", "UTC", "--date", "2025-07-15", "--time", "21:30:00", "--json"},
         false,
         false},
        {"the date given, not synchronised", {"--tz", "UTC", "--date", "2025-07-15", "--json"}, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // If the arguments did not parse, std::get would throw and end the test here.
        const Opzioni opzioni = std::get<Opzioni>(analizza_opzioni(c.argomenti));
        // The run writes to C streams, so both outputs go to temporary files, which the system
        // removes when they are closed.
        std::FILE* uscita = std::tmpfile();
        std::FILE* errori = std::tmpfile();
        AmbienteAvvisi ambiente;
        ambiente.errori = errori;
        // The state is set by the row, so the outcome does not depend on whether the test
        // machine's clock is synchronised.
        ambiente.orologio = StatoOrologio{c.sincronizzato};
        // The clock's texts and the count of seconds are the same instant, 2025-07-15 21:30:00 UT,
        // and must be changed together.
        const EsitoEsecuzione esito = esegui_calcolo(opzioni, prova::OrologioFisso("21.30.00", "15/07/2025"),
                                                     1752615000, uscita, nullptr, ambiente);
        EXPECT_EQ(esito.stato, 0);
        // The position after the last write is the length of the output. Rewinding is also
        // required between writing and reading one stream. Closing ends the file's life, so this
        // can be called once per stream.
        const auto letto = [](std::FILE* f) {
            std::string t(static_cast<std::size_t>(std::ftell(f)), '\0');
            std::rewind(f);
            t.resize(std::fread(t.data(), 1, t.size(), f));
            std::fclose(f);
            return t;
        };
        const std::string json = letto(uscita), righe = letto(errori);
        EXPECT_EQ(avvisi_json(json).size(), c.avviso ? 1u : 0u);
        // One minute is 1/60 hour, under one arcminute at this distance, so this row covers the
        // two-decimal form: about 0.17 at 0.63 degrees.
        EXPECT_EQ(righe, c.avviso ? "quorvane-calc: warning: the system clock is not synchronised: each minute it is "
                                    "off puts Polaris " +
                                        arcmin_di_ore(json, 1.0 / 60) + " off\n"
                                  : "");
    }
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// The star's place on the reticle, arcminutes from the pole, from a run's
// output: the apparent place's with --apparent, else the method's.
struct Posto {
    // Flat coordinates with the pole at the origin: hour angle 0 lies on the positive y axis and
    // 90 degrees on the positive x axis.
    double x = 0, y = 0;
};
Posto posto(const std::string& json) {
    // The choice rests on the field's presence in the output, not on the arguments, so the same
    // helper serves runs with and without --apparent.
    const std::string gruppo = prova::numero(json, "apparent.hour_angle_deg") ? "apparent." : "";
    const double p = prova::numero(json, gruppo + "pole_distance_deg").value_or(0) * 60;
    const double h = prova::numero(json, gruppo + "hour_angle_deg").value_or(0) * std::numbers::pi / 180;
    return {p * std::sin(h), p * std::cos(h)};
}

// The arcminutes a warning gives: the number before its first prime.
double costo_del_testo(const std::string& testo) {
    const std::size_t primo = testo.find("\u2032");
    std::size_t inizio = primo;
    // Walks back from the prime over digits and points: from "9.9" before the prime it stops at
    // the blank ahead of it. The cast is needed because isdigit is undefined for negative values,
    // which bytes of non-ASCII characters can be.
    while (inizio > 0 && (std::isdigit(static_cast<unsigned char>(testo[inizio - 1])) || testo[inizio - 1] == '.'))
        --inizio;
    return std::stod(testo.substr(inizio, primo - inizio));
}

// Each slip's cost against the two places the program computes: the one the
// slip gives and the right one, north and south.
TEST(AvvisiCalc, ACostIsTheDistanceBetweenTheTwoComputedPlaces) {
    // A winter date for most rows; the first row gives its own July date, which comes later and
    // replaces it.
    const std::vector<std::string> istante = {"--date", "2025-01-15", "--time", "22:00:00", "--json"};
    struct Caso {
        const char* source;
        const char* ambiente;
        std::vector<std::string> sbagliato, giusto;
    };
    // The slips range widely in size. A sign error in longitude 74 turns the star by 148 degrees,
    // while Kiritimati at -10 instead of +14 is 24 hours off, a turn of 360.99 degrees that leaves
    // the star about one degree of hour angle from its right place.
    const Caso casi[] = {
        {"one hour: solar time kept in Rome's summer",
         "TZ=Europe/Rome",
         {"--date", "2025-07-15", "--zone", "1", "--longitude", "12.5"},
         {"--date", "2025-07-15", "--zone", "1", "--legal", "--longitude", "12.5"}},
        {"the zone's sign: -1 for +1 in Rome",
         "TZ=Europe/Rome",
         {"--zone", "-1", "--longitude", "12.5"},
         {"--zone", "1", "--longitude", "12.5"}},
        {"the longitude's sign: New York entered east",
         "TZ=America/New_York",
         {"--zone", "-5", "--longitude", "74"},
         {"--zone", "-5", "--longitude", "-74"}},
        {"the longitude's sign: Sydney entered west",
         "TZ=Australia/Sydney",
         {"--zone", "10", "--legal", "--longitude", "-151.2"},
         {"--zone", "10", "--legal", "--longitude", "151.2"}},
        {"the longitude's sign, the apparent place: Sydney entered west",
         "TZ=Australia/Sydney",
         {"--apparent", "--zone", "10", "--legal", "--longitude", "-151.2"},
         {"--apparent", "--zone", "10", "--legal", "--longitude", "151.2"}},
        {"the longitude's sign against the zone's city: Rome entered west",
         "TZ=Europe/Rome",
         {"--tz", "Europe/Rome", "--longitude", "-12.5"},
         {"--tz", "Europe/Rome", "--longitude", "12.5"}},
        {"24 hours: Kiritimati's zone entered as -10",
         "TZ=Pacific/Kiritimati",
         {"--zone", "-10", "--longitude", "-157.4"},
         {"--tz", "Pacific/Kiritimati", "--longitude", "-157.4"}},
    };
    // The same slips are repeated at each pole, since the cost scales with the distance of that
    // pole's star.
    for (const char* polo : {"north", "south"}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.source) + ", " + polo);
            auto argomenti = [&](const std::vector<std::string>& propri) {
                std::vector<std::string> a = istante;
                a.insert(a.end(), propri.begin(), propri.end());
                a.insert(a.end(), {"--pole", polo});
                return a;
            };
            const prova::Esecuzione sbagliato = esegui(argomenti(c.sbagliato), c.ambiente);
            const prova::Esecuzione giusto = esegui(argomenti(c.giusto), c.ambiente);
            ASSERT_EQ(sbagliato.stato, 0) << sbagliato.errori;
            ASSERT_EQ(giusto.stato, 0) << giusto.errori;
            // The warnings come from the mistaken run alone; the right one serves for its place
            // and its status.
            const std::vector<std::string> avvisi = avvisi_json(sbagliato.uscita);
            ASSERT_FALSE(avvisi.empty());
            // The straight distance between the two places is independent of the chord formula
            // used earlier, so it checks the program's cost from its own positions. A slip may
            // raise several warnings, and the last is the one whose cost is compared.
            const Posto a = posto(sbagliato.uscita), b = posto(giusto.uscita);
            // The text's tenth, and the 0.1' the cost must meet.
            EXPECT_NEAR(costo_del_testo(avvisi.back()), std::hypot(a.x - b.x, a.y - b.y), 0.1 + 0.05) << avvisi.back();
        }
    }
}

}  // namespace
}  // namespace quorvane
