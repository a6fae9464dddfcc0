// SPDX-License-Identifier: MIT
// The schema of the JSON, NDJSON and CSV output against its documentation:
// every field of the table is in the manual page with its unit, every field
// of the manual is in the table, and the program writes exactly those, in
// their order. And what the fields say of each other.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/calc/campi_uscita.h"
#include "app/calc/formati.h"
#include "app/calc/tests/esecuzione_prova.h"
#include "app/calc/tests/json_letto.h"

namespace quorvane {
namespace {

using Esecuzione = prova::Esecuzione;
using prova::esegui;

// The manual's OUTPUT entries, in order: each field's name and its text, the
// roff escapes for "-" undone.
std::vector<std::pair<std::string, std::string>> campi_del_manuale() {
    std::ifstream file(QUORVANE_SORGENTI "/dist/man/quorvane-calc.1.in");
    // The ASSERT_ macros return without a value, so a function that returns one can only use
    // EXPECT_.
    EXPECT_TRUE(file) << "no manual page";
    std::string pagina((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Each round shortens the text by one character, so the loop ends even though it searches from
    // the start again. It must run before the matching below, because names and options are
    // compared with plain hyphens.
    for (std::size_t p; (p = pagina.find("\\-")) != std::string::npos;) pagina.replace(p, 2, "-");
    // The search for the next heading starts one character later, or it would find the OUTPUT
    // heading itself. When no heading follows, the length computed from npos still reaches the end
    // of the page.
    const std::size_t inizio = pagina.find("\n.SH OUTPUT\n"), fine = pagina.find("\n.SH ", inizio + 1);
    const std::string sezione = pagina.substr(inizio, fine - inizio);
    std::vector<std::pair<std::string, std::string>> campi;
    // An entry is a .TP line, a .B line with the name and one line of text that is not a request.
    // Only that first line is captured, so the unit and the option must be written there. The
    // match stops before the line break, which the next entry needs for its own start.
    const std::regex voce(R"(\n\.TP\n\.B ([^\n]+)\n([^.][^\n]*))");
    for (auto i = std::sregex_iterator(sezione.begin(), sezione.end(), voce); i != std::sregex_iterator(); ++i)
        campi.emplace_back((*i)[1], (*i)[2]);
    return campi;
}

// The keys of the program's indented JSON in the order written, by full name.
std::vector<std::string> chiavi_in_ordine(const std::string& json) {
    std::vector<std::string> chiavi;
    std::string gruppo;
    // Works on the layout of the indented JSON, one key to a line: four blanks for a key of the
    // outer object, more for a key inside a group. Lines with only a brace do not match and are
    // skipped.
    const std::regex chiave(R"(^( +)\"([a-z0-9_]+)\": (\{)?)");
    std::istringstream righe(json);
    for (std::string riga; std::getline(righe, riga);) {
        std::smatch m;
        if (!std::regex_search(riga, m, chiave)) continue;
        // A key at the outer level that opens an object is not itself a field; it only names the
        // group. After the line of "transits", the deeper "upper_local_time" is recorded as
        // "transits.upper_local_time".
        if (m[1].length() == 4 && m[3].matched) {
            gruppo = m[2];
        } else if (m[1].length() == 4) {
            gruppo.clear();
            chiavi.push_back(m[2]);
        } else {
            chiavi.push_back(gruppo + "." + std::string(m[2]));
        }
    }
    return chiavi;
}

// Names in table order. With solo_csv it drops the fields that in_csv excludes, since the CSV
// header may be shorter than the list of JSON keys.
std::vector<std::string> nomi(const std::vector<CampoUscita>& campi, bool solo_csv = false) {
    std::vector<std::string> n;
    for (const CampoUscita& c : campi)
        if (!solo_csv || in_csv(c)) n.push_back(nome_completo(c));
    return n;
}

TEST(Schema, TheManualDocumentsEveryFieldWithItsUnitInOrderAndNoOther) {
    const auto manuale = campi_del_manuale();
    const std::vector<CampoUscita> tabella = tutti_i_campi_uscita();
    std::vector<std::string> documentati;
    for (const auto& [nome, testo] : manuale) documentati.push_back(nome);
    // Comparing the whole lists catches a missing field, an extra one and a wrong order at once.
    // It does not stop the test, so the loop below still reports wrong units for the part both
    // lists share.
    EXPECT_EQ(documentati, nomi(tabella)) << "the manual's OUTPUT and the field table differ";
    for (std::size_t i = 0; i < std::min(manuale.size(), tabella.size()); ++i) {
        SCOPED_TRACE(manuale[i].first);
        EXPECT_TRUE(manuale[i].second.starts_with(std::string("(") + tabella[i].unita + ")")) << manuale[i].second;
        // Empty for a field that needs no option. For the others the manual must name the option
        // in bold roff type, \fB to \fP; its hyphens match because campi_del_manuale has already
        // removed their escapes.
        const std::string opzione = opzione_di(tabella[i].presenza);
        if (!opzione.empty()) EXPECT_NE(manuale[i].second.find("with \\fB" + opzione + "\\fP:"), std::string::npos);
    }
}

TEST(Schema, EachFieldIsDeclaredOnceAndItsGroupIsWhole) {
    std::set<std::string> visti, gruppi_chiusi;
    std::string gruppo;
    for (const CampoUscita& c : tutti_i_campi_uscita()) {
        const std::string nome = nome_completo(c);
        EXPECT_TRUE(visti.insert(nome).second) << nome << " twice";
        // Keeps names within the characters that chiavi_in_ordine recognizes; a key with a capital
        // or a hyphen would be missing from its list.
        EXPECT_TRUE(std::regex_match(std::string(c.nome), std::regex("[a-z][a-z0-9_]*"))) << nome;
        // A null group marks a field of the outer object; a std::string must not be built from a
        // null pointer.
        const std::string suo = c.gruppo ? c.gruppo : "";
        // A change of group closes the one before, and a closed group may not return. Fields
        // without a group count as a group named "", and since gruppo starts out empty they must
        // form one run at the very beginning: "", "transits", "" would fail on the third.
        if (suo != gruppo) {
            EXPECT_FALSE(gruppi_chiusi.contains(suo)) << nome << ": the group " << suo << " was already closed";
            gruppi_chiusi.insert(gruppo);
            gruppo = suo;
        }
    }
}

// For each set of options, the JSON, NDJSON and CSV carry exactly the
// documented fields that the options bring, in the documented order.
TEST(Schema, TheOutputCarriesExactlyTheDocumentedFields) {
    struct Caso {
        const char* source;
        std::vector<std::string> opzioni;
        // The kinds of field the options must bring. --latitude brings the apparent place too,
        // without --apparent being given.
        std::set<Presenza> portati;
    };
    const Caso casi[] = {
        {"no option", {}, {Presenza::sempre}},
        {"--transits", {"--transits"}, {Presenza::sempre, Presenza::transiti}},
        {"--apparent", {"--apparent"}, {Presenza::sempre, Presenza::apparente}},
        {"--latitude and --transits",
         {"--latitude", "41.9", "--transits"},
         {Presenza::sempre, Presenza::transiti, Presenza::apparente, Presenza::osservatore}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        std::vector<CampoUscita> attesi;
        for (const CampoUscita& campo : tutti_i_campi_uscita())
            if (c.portati.contains(campo.presenza)) attesi.push_back(campo);
        // A fixed date, time and zone, so that the result does not depend on the clock or the time
        // zone of the machine.
        std::vector<std::string> argomenti = {"--date", "2025-06-15", "--time", "22:30", "--tz", "Europe/Rome"};
        argomenti.insert(argomenti.end(), c.opzioni.begin(), c.opzioni.end());
        // Copies the shared arguments before adding the format, so the three runs differ in
        // nothing else.
        const auto con = [&](const char* formato) {
            std::vector<std::string> a = argomenti;
            a.insert(a.end(), {"--format", formato});
            return esegui(a);
        };
        const Esecuzione json = con("json"), ndjson = con("ndjson"), csv = con("csv");
        ASSERT_EQ(json.stato, 0) << json.errori;
        EXPECT_EQ(chiavi_in_ordine(json.uscita), nomi(attesi));
        // NDJSON is the same object on one line.
        EXPECT_EQ(prova::oggetto_json(ndjson.uscita), prova::oggetto_json(json.uscita));
        // The one line break is the one that ends the line.
        EXPECT_EQ(std::count(ndjson.uscita.begin(), ndjson.uscita.end(), '\n'), 1);
        std::string intestazione;
        for (const std::string& n : nomi(attesi, true)) intestazione += (intestazione.empty() ? "" : ",") + n;
        EXPECT_EQ(csv.uscita.substr(0, csv.uscita.find('\n')), intestazione);
        EXPECT_EQ(prova::stringa(json.uscita, "schema"), versione_schema);
    }
}

// ISO 8601 "Y-MM-DDTHH:MM:SS[.fff](Z|+HH:MM[:SS[.fff]])" in seconds from
// 1970 of the clock it reads (the offset not applied) and its offset.
struct Istante {
    // scarto is positive east of Greenwich, so UTC is secondi - scarto.
    double secondi = 0, scarto = 0;
};
Istante leggi_iso(const std::string& testo) {
    std::smatch m;
    // Inner optional parts use (?:...) so as not to shift the group numbers read below: 1 to 6 are
    // date and time, 7 the whole offset, 8 its sign, 9 to 11 its hours, minutes and seconds. Years
    // have at least four digits.
    const std::regex forma(
        R"(^(-?\d{4,})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d(?:\.\d+)?)(Z|([+-])(\d\d):(\d\d)(?::(\d\d(?:\.\d+)?))?)$)");
    EXPECT_TRUE(std::regex_match(testo, m, forma)) << testo;
    // After a failed match there are no groups to read; the failure has already been recorded
    // above.
    if (m.empty()) return {};
    // Days from civil (Howard Hinnant's algorithm), proleptic Gregorian.
    long long a = std::stoll(m[1]);
    const int mese = std::stoi(m[2]), giorno = std::stoi(m[3]);
    // Counts years from March, which puts the leap day at the end: January and February belong to
    // the year before.
    a -= mese <= 2;
    // Rounds down for negative years too, where plain division would round towards zero: -1 gives
    // (-1 - 399) / 400 = -1.
    const long long era = (a >= 0 ? a : a - 399) / 400;
    const long long aoe = a - era * 400;
    const long long doy = (153 * (mese + (mese > 2 ? -3 : 9)) + 2) / 5 + giorno - 1;
    // 400 years have 146097 days, and 719468 moves day 0 to 1970-01-01. For that date a is 1969,
    // era 4, aoe 369 and doy 306: 584388 + 134685 + 92 - 3 + 306 - 719468 = 0.
    const long long giorni = era * 146097 + aoe * 365 + aoe / 4 - aoe / 100 + doy - 719468;
    Istante i;
    i.secondi =
        static_cast<double>(giorni) * 86400 + std::stoi(m[4]) * 3600.0 + std::stoi(m[5]) * 60.0 + std::stod(m[6]);
    if (m[7] != "Z") {
        i.scarto = std::stoi(m[9]) * 3600.0 + std::stoi(m[10]) * 60.0 + (m[11].matched ? std::stod(m[11]) : 0.0);
        if (m[8] == "-") i.scarto = -i.scarto;
    } else {
        // Not a number instead of 0: a local_time ending in Z would then fail the comparisons, as
        // the program must write a zero offset as +00:00.
        i.scarto = std::nan("");
    }
    return i;
}

TEST(Schema, UtcIsTheLocalTimeLessItsOffset) {
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        const char* locale;  // local_time expected
    };
    // Worked offsets: zone -3.5 with legal time is -2.5 hours, written -02:30, and puts the last
    // evening of 2025 into 2026 in UTC. Zone 0.001 is 3.6 seconds, which needs the longer form
    // with seconds.
    const Caso casi[] = {
        {"Rome, summer",
         {"--date", "2025-06-15", "--time", "22:30", "--tz", "Europe/Rome"},
         "2025-06-15T22:30:00+02:00"},
        {"Rome, winter",
         {"--date", "2025-01-15", "--time", "0:15", "--tz", "Europe/Rome"},
         "2025-01-15T00:15:00+01:00"},
        {"New York, the day changes in UT",
         {"--date", "2025-11-01", "--time", "21:00", "--tz", "America/New_York"},
         "2025-11-01T21:00:00-04:00"},
        {"Kathmandu by hand, a quarter hour",
         {"--date", "2025-03-01", "--time", "0:10", "--zone", "5.75"},
         "2025-03-01T00:10:00+05:45"},
        {"west, legal, a half hour by hand",
         {"--date", "2025-12-31", "--time", "23:59:58.25", "--zone", "-3.5", "--legal"},
         "2025-12-31T23:59:58.25-02:30"},
        {"an offset of odd seconds",
         {"--date", "2025-03-01", "--time", "12:00", "--zone", "0.001"},
         "2025-03-01T12:00:00+00:00:03.600"},
        {"zero offset", {"--date", "2025-03-01", "--time", "12:00", "--zone", "0"}, "2025-03-01T12:00:00+00:00"},
        {"a year of three digits",
         {"--date", "500-03-01", "--time", "12:00", "--zone", "1"},
         "0500-03-01T12:00:00+01:00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        std::vector<std::string> a = c.argomenti;
        a.push_back("--json");
        const Esecuzione e = esegui(a);
        ASSERT_EQ(e.stato, 0) << e.errori;
        // A missing field becomes an empty text that fails the comparison, instead of an empty
        // optional being dereferenced.
        const std::string locale = prova::stringa(e.uscita, "local_time").value_or("");
        const std::string ut = prova::stringa(e.uscita, "utc").value_or("");
        EXPECT_EQ(locale, c.locale);
        ASSERT_TRUE(ut.ends_with("Z")) << ut;
        const Istante l = leggi_iso(locale), u = leggi_iso(ut);
        // Half a millisecond is the most that rounding to three decimals can move a time.
        EXPECT_NEAR(l.secondi - l.scarto, u.secondi, 0.0005) << locale << " " << ut;
        const double anticipo = prova::numero(e.uscita, "zone_hours").value_or(0) +
                                (prova::valore(e.uscita, "legal_time")->toBool() ? 1 : 0);
        EXPECT_NEAR(l.scarto, anticipo * 3600, 0.0005) << "the offset is the zone plus legal time";
    }
}

TEST(Schema, TheHourAngleIsTheMethodsReducedToOneTurn) {
    // Over the sidereal day, at a longitude far west, and in years whose hour
    // angle the method leaves many turns from 0.
    const std::vector<std::vector<std::string>> casi = {
        {"--date", "2025-06-15", "--time", "22:30"},
        {"--date", "2025-06-15", "--time", "7:24"},
        {"--date", "2025-06-15", "--time", "12:00", "--longitude", "-170"},
        {"--date", "1500-01-01", "--time", "0:00"},
        {"--date", "3000-07-01", "--time", "18:00", "--longitude", "179.9"},
    };
    for (std::vector<std::string> a : casi) {
        SCOPED_TRACE(a[1] + " " + a[3]);
        a.insert(a.end(), {"--zone", "0", "--json"});
        const Esecuzione e = esegui(a);
        ASSERT_EQ(e.stato, 0) << e.errori;
        // The -1 stands for a missing field and fails the lower bound just below.
        const double ridotto = prova::numero(e.uscita, "hour_angle_deg").value_or(-1);
        const double metodo = prova::numero(e.uscita, "method.hour_angle_unreduced_deg").value_or(-1);
        EXPECT_GE(ridotto, 0);
        EXPECT_LT(ridotto, 360);
        // The two angles may differ only by whole turns: 725 and 5 degrees give exactly 2.
        const double giri = (metodo - ridotto) / 360;
        // The tolerance grows with the number of turns, as the rounding error of a large angle
        // does, but never falls below 1e-12.
        EXPECT_NEAR(giri, std::round(giri), 1e-12 * std::max(1.0, std::fabs(giri)));
    }
}

}  // namespace
}  // namespace quorvane
