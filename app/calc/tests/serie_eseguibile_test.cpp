// SPDX-License-Identifier: MIT
// Series of instants from the real program.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <algorithm>
#include <map>
#include <sstream>

#include "app/calc/campi_uscita.h"
#include "app/calc/formati.h"
#include "app/calc/tests/esecuzione_prova.h"

namespace quorvane {
namespace {

using prova::Esecuzione;
using prova::esegui;

// Runs the calculator as a command and checks the series of instants it writes, both as data and
// as behaviour at the command line. The tests build argument lists with con, pass them to esegui
// and read back exit status, output and error text; the endless series goes through a shell
// pipeline instead, since its reader has to stop early. Output is cut into lines by righe and
// parsed by documento, after the exit status has been checked. Times are compared either as clock
// text or, through secondi_ut, as seconds of Universal Time. Tables of cases hold the expected
// values, and the shared constant luogo supplies a place and a zone set by hand.
std::vector<std::string> righe(const std::string& testo) {
    std::vector<std::string> r;
    std::istringstream ingresso(testo);
    // getline drops the line end, so a final newline adds no empty entry and an empty text gives
    // an empty vector. A blank line inside the output is kept and counted, so the size checks of
    // the tests notice it.
    for (std::string riga; std::getline(ingresso, riga);) r.push_back(riga);
    return r;
}

// A parse error is reported with EXPECT, because ASSERT cannot be used in a function that returns
// a value. The test therefore goes on with a null document, whose object() and array() are empty.
// Text left over after the first JSON value is an error too, so one NDJSON line must hold exactly
// one object.
QJsonDocument documento(const std::string& json) {
    QJsonParseError errore{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(json), &errore);
    EXPECT_EQ(errore.error, QJsonParseError::NoError) << errore.errorString().toStdString() << "\n" << json;
    return d;
}

// Zone 1 with legal time puts the clock two hours ahead of Universal Time: 22:00 on the clock is
// 20:00 UT. Because the zone is given by hand, no time zone name appears in the output.
const std::vector<std::string> luogo = {"--longitude", "12.5", "--zone", "1", "--legal"};

// The first list is taken by value and extended, so shared lists such as luogo or roma stay
// unchanged between cases. The arguments of the second list come after those of the first.
std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each row of the series is computed again by a separate run for that single instant. A series
// that carried state or rounding from one row to the next would differ from the single run.
TEST(SerieEseguibile, ADayAtTenMinutesEqualsOneInstantRunsValueForValue) {
    const Esecuzione serie = esegui(con({"--from", "2025-06-15 22:00:00", "--to", "2025-06-16 22:00:00", "--step",
                                         "10m", "--format", "ndjson", "--transits"},
                                        luogo));
    ASSERT_EQ(serie.stato, 0) << serie.errori;
    const std::vector<std::string> oggetti = righe(serie.uscita);
    // 24 hours hold 144 steps of ten minutes, and both ends are written, which makes 145.
    ASSERT_EQ(oggetti.size(), 145u);
    for (const std::string& riga : oggetti) {
        const QJsonObject dalla_serie = documento(riga).object();
        const std::string istante = dalla_serie.value("local_time").toString().toStdString();
        SCOPED_TRACE(istante);
        // The date and time for the single run are cut from the row itself:
        // "2025-06-15T22:00:00+02:00" gives "2025-06-15" from position 0 and "22:00:00" from
        // position 11. The offset is dropped because luogo states the zone again.
        const Esecuzione una = esegui(
            con({"--date", istante.substr(0, 10), "--time", istante.substr(11, 8), "--json", "--transits"}, luogo));
        ASSERT_EQ(una.stato, 0) << una.errori;
        // Whole objects are compared, numbers included, with no tolerance: both ways of asking
        // must give the same fields and the same values.
        EXPECT_EQ(documento(una.uscita).object(), dalla_serie);
    }
}

TEST(SerieEseguibile, AcrossMonthEndYearEndAndLeapDayTheInstantsAreEquallySpaced) {
    struct Caso {
        const char* source;
        const char* da;
        const char* passo;
        // The same step as passo, in days and with its sign: 15 minutes is 15/1440, and a step
        // backward is negative. It is compared with differences of Julian days.
        double passo_giorni;
        std::vector<const char*> istanti;
    };
    // clang-format off
    const Caso casi[] = {
        {"month end", "2025-04-30 23:30:00", "15m", 15.0 / 1440,
         {"2025-04-30 23:30:00", "2025-04-30 23:45:00", "2025-05-01 00:00:00", "2025-05-01 00:15:00"}},
        {"year end", "2025-12-31 23:00:00", "30m", 30.0 / 1440,
         {"2025-12-31 23:00:00", "2025-12-31 23:30:00", "2026-01-01 00:00:00", "2026-01-01 00:30:00"}},
        {"leap day", "2024-02-28 12:00:00", "12h", 0.5,
         {"2024-02-28 12:00:00", "2024-02-29 00:00:00", "2024-02-29 12:00:00", "2024-03-01 00:00:00"}},
        {"leap day backward", "2024-03-01 00:00:00", "-1d", -1,
         {"2024-03-01 00:00:00", "2024-02-29 00:00:00", "2024-02-28 00:00:00", "2024-02-27 00:00:00"}},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // The step is joined to its option by an equals sign, so that a value with a leading
        // minus, such as -1d, stays in one argument with the option it belongs to.
        const Esecuzione e =
            esegui(con({"--from", c.da, "--count", "4", "--step=" + std::string(c.passo), "--json"}, luogo));
        ASSERT_EQ(e.stato, 0) << e.errori;
        const QJsonArray serie = documento(e.uscita).array();
        // The size is asserted before the loop, since the loop runs over the output and indexes
        // the four expected instants with the same i.
        ASSERT_EQ(serie.size(), 4);
        for (qsizetype i = 0; i < serie.size(); ++i) {
            std::string atteso = c.istanti[i];
            // The table writes instants as they are typed on the command line, with a space at
            // position 10; the output has a T there. Only 19 characters are compared, which leaves
            // out the offset.
            atteso[10] = 'T';
            EXPECT_EQ(serie[i].toObject().value("local_time").toString().toStdString().substr(0, 19), atteso);
            // A missing field reads as 0 here, so two rows without it would differ by 0 and miss
            // the expected step.
            const auto jd = [&](qsizetype n) {
                return serie[n].toObject().value("method").toObject().value("jd_local").toDouble();
            };
            // The tolerance of 1e-8 day is a little under a millisecond. A double near 2.46
            // million days resolves about 5e-10 day, so the difference of two such values cannot
            // be expected to be exact. The first row has no predecessor.
            if (i > 0) EXPECT_NEAR(jd(i) - jd(i - 1), c.passo_giorni, 1e-8);
        }
    }
}

// Here --tz alone decides the offset, with neither --zone nor --legal. The clock stays at 22:00
// while Universal Time goes from 21:00 to 20:00 of the next day, so the first two rows are 23
// hours apart and the next two 24.
TEST(SerieEseguibile, ADayStepOverTheChangeToLegalTimeKeepsTheClockAndTheZoneDecidesEachInstant) {
    const Esecuzione e =
        esegui({"--from", "2025-03-29 22:00:00", "--count", "3", "--step", "1d", "--tz", "Europe/Rome", "--json"});
    ASSERT_EQ(e.stato, 0) << e.errori;
    const QJsonArray serie = documento(e.uscita).array();
    ASSERT_EQ(serie.size(), 3);
    const struct {
        const char* istante;
        bool legale;
        const char* ut;
    } attesi[] = {
        {"2025-03-29T22:00:00+01:00", false, "2025-03-29T21:00:00Z"},
        {"2025-03-30T22:00:00+02:00", true, "2025-03-30T20:00:00Z"},
        {"2025-03-31T22:00:00+02:00", true, "2025-03-31T20:00:00Z"},
    };
    for (qsizetype i = 0; i < serie.size(); ++i) {
        const QJsonObject o = serie[i].toObject();
        SCOPED_TRACE(attesi[i].istante);
        EXPECT_EQ(o.value("local_time").toString().toStdString(), attesi[i].istante);
        EXPECT_EQ(o.value("legal_time").toBool(), attesi[i].legale);
        // zone_hours is the zone's solar offset and does not change with legal time; the extra
        // hour is carried by legal_time alone. That is why it stays 1 even in the rows written
        // with +02:00.
        EXPECT_EQ(o.value("zone_hours").toDouble(), 1);
        EXPECT_EQ(o.value("time_zone").toString().toStdString(), "Europe/Rome");
        EXPECT_EQ(o.value("utc").toString().toStdString(), attesi[i].ut);
    }
}

// The clock reading of an ISO 8601 instant, its offset left out: "Y-MM-DD HH:MM:SS".
QString orologio_di(const QString& iso) { return iso.left(19).replace(QLatin1Char('T'), QLatin1Char(' ')); }

// Seconds from 1970 of "Y-MM-DD HH:MM:SS" (or its ISO 8601 form), read as Universal Time.
std::int64_t secondi_ut(const QString& testo) {
    // The text carries no zone, so setTimeZone is what makes it Universal Time: it replaces the
    // zone and keeps the clock figures, where a conversion would shift them. The cut made by
    // orologio_di lets an ISO 8601 text with an offset or a Z go through the same format.
    QDateTime istante = QDateTime::fromString(orologio_di(testo), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    istante.setTimeZone(QTimeZone::utc());
    EXPECT_TRUE(istante.isValid()) << testo.toStdString();
    return istante.toSecsSinceEpoch();
}

// The nights of both changes of 2025 in Rome and New York, at steps shorter
// than a day: the series steps Universal Time, so that every instant comes
// once, each on the zone's clock with its own offset; the hour the clock
// repeats gives two rows of each clock time, the hour it skips none.
TEST(SerieEseguibile, ANightAcrossAChangeHasEveryInstantOnceEachWithItsOffset) {
    // The ends are given twice, as clock times for the command and as Universal Time for the
    // check, because their distance on the clock is not the time that passes. Rome's October night
    // runs from 22:00 to 05:00, seven hours on the clock but eight in Universal Time.
    struct Notte {
        const char* source;
        const char* zona;
        const char* da;
        const char* a;
        const char* ut_da;  // the two ends in Universal Time
        const char* ut_a;
        // Each night is shorter than a day, so this hour belongs to one date only and comparing
        // the two digits is enough to find it.
        const char* ora_cambiata;  // the clock hour skipped or repeated, "HH"
        bool ripetuta;
    };
    const Notte notti[] = {
        {"Rome, legal time begins 30 March 01:00 UT", "Europe/Rome", "2025-03-30 00:00:00", "2025-03-30 05:00:00",
         "2025-03-29 23:00:00", "2025-03-30 03:00:00", "02", false},
        {"Rome, legal time ends 26 October 01:00 UT", "Europe/Rome", "2025-10-25 22:00:00", "2025-10-26 05:00:00",
         "2025-10-25 20:00:00", "2025-10-26 04:00:00", "02", true},
        {"New York, daylight time begins 9 March 07:00 UT", "America/New_York", "2025-03-08 20:00:00",
         "2025-03-09 05:00:00", "2025-03-09 01:00:00", "2025-03-09 09:00:00", "02", false},
        {"New York, the issue's night, daylight time ends 2 November 06:00 UT", "America/New_York",
         "2025-11-01 20:00:00", "2025-11-02 05:00:00", "2025-11-02 00:00:00", "2025-11-02 10:00:00", "01", true},
    };
    for (const Notte& n : notti) {
        // Steps of an hour meet the changed hour once in each reading; steps of ten minutes put
        // six rows in it, which also tests the minutes inside.
        for (const int passo_minuti : {60, 10}) {
            SCOPED_TRACE(std::string(n.source) + ", step " + std::to_string(passo_minuti) + " min");
            const std::string passo = std::to_string(passo_minuti) + "m";
            const Esecuzione e = esegui({"--longitude", "-74", "--tz", n.zona, "--from", n.da, "--to", n.a, "--step",
                                         passo, "--format", "ndjson"});
            ASSERT_EQ(e.stato, 0) << e.errori;
            const std::vector<std::string> oggetti = righe(e.uscita);
            const std::int64_t inizio = secondi_ut(QString::fromLatin1(n.ut_da)),
                               fine = secondi_ut(QString::fromLatin1(n.ut_a)), passo_s = passo_minuti * 60;
            // Counted in Universal Time: Rome's March night lasts four hours, so there are 14400 /
            // 3600 + 1 = 5 rows at one hour and 14400 / 600 + 1 = 25 at ten minutes.
            ASSERT_EQ(std::int64_t(oggetti.size()), (fine - inizio) / passo_s + 1) << "every instant, both ends";
            // The offsets seen for each clock time, in the order of the rows. As the rows advance
            // in Universal Time, the first offset of a repeated time is that of its earlier
            // reading.
            std::map<std::string, std::vector<double>> scarti_per_orologio;
            for (std::size_t i = 0; i < oggetti.size(); ++i) {
                const QJsonObject o = documento(oggetti[i]).object();
                const QString istante = orologio_di(o.value("local_time").toString());
                SCOPED_TRACE(istante.toStdString());
                const std::int64_t ut = secondi_ut(o.value("utc").toString());
                // The expected instant is computed from the start and the index, not from the row
                // before, so a small drift cannot build up unnoticed.
                EXPECT_EQ(ut, inizio + std::int64_t(i) * passo_s) << "Universal Time in equal steps";
                // The offset in seconds, put together from the two fields: New York in daylight
                // time has zone -5 and one hour of legal time, so (-5 + 1) * 3600 = -14400.
                const double scarto =
                    (o.value("zone_hours").toDouble() + (o.value("legal_time").toBool() ? 1 : 0)) * 3600;
                // Reading the clock text as if it were Universal Time and taking away the true
                // instant leaves the offset. For 03:00 in Rome at 01:00 UT this gives 7200
                // seconds, which must agree with the zone fields of the same row.
                EXPECT_EQ(secondi_ut(istante) - ut, scarto) << "the clock is Universal Time and its offset";
                // Steps shorter than a day are taken in Universal Time, so no clock time has to be
                // moved, not even next to the change.
                EXPECT_TRUE(o.value("adjusted").isNull());
                scarti_per_orologio[istante.toStdString()].push_back(scarto);
            }
            std::size_t ripetuti = 0;
            for (const auto& [orologio, scarti] : scarti_per_orologio) {
                const bool nell_ora = orologio.substr(11, 2) == n.ora_cambiata;
                // Only a zone that skips the hour can fail here: no row may show a clock time that
                // did not exist that night.
                EXPECT_FALSE(!n.ripetuta && nell_ora) << orologio << " lies in the skipped hour";
                if (n.ripetuta && nell_ora) {
                    ++ripetuti;
                    ASSERT_EQ(scarti.size(), 2u) << orologio;
                    // In Rome the pair is 7200 then 3600. The order matters as much as the
                    // difference: with the two readings exchanged the result would be -3600.
                    EXPECT_EQ(scarti[0] - scarti[1], 3600) << "legal time first, then solar time";
                } else {
                    EXPECT_EQ(scarti.size(), 1u) << orologio;
                }
            }
            // The loop above would also pass if no row fell in the repeated hour, so the number of
            // repeated clock times is checked on its own: 60 / 60 = 1 or 60 / 10 = 6.
            EXPECT_EQ(ripetuti, n.ripetuta ? std::size_t(60 / passo_minuti) : 0u);

            // In text the repeated rows are told apart by their Universal Time.
            const Esecuzione testo = esegui({"--tz", n.zona, "--from", n.da, "--to", n.a, "--step", passo});
            ASSERT_EQ(testo.stato, 0) << testo.errori;
            std::vector<std::string> r = righe(testo.uscita);
            ASSERT_EQ(r.size(), oggetti.size() + 1);
            // The header has to be examined before the sort below, which may move it away from the
            // first place.
            EXPECT_NE(r[0].find(" utc "), std::string::npos) << r[0];
            EXPECT_NE(r[0].find(" adjusted "), std::string::npos) << r[0];
            // Sorting brings equal rows together, so that adjacent_find sees any duplicate. The
            // header is sorted with them and does no harm, as it is one more row that must be
            // unique.
            std::sort(r.begin(), r.end());
            EXPECT_EQ(std::adjacent_find(r.begin(), r.end()), r.end()) << "no two rows alike";
        }
    }
}

// Whole days keep the clock time; one that the zone skipped moves forward by
// the skip, one that it shows twice takes the earlier reading, and the row
// says so. The days of a mixed step are on the clock, the rest Universal
// Time, counted from --from.
TEST(SerieEseguibile, DayStepsAcrossAChangeFollowTheCompatibleRule) {
    // One expected row: the clock time, the same instant in Universal Time, and the word in the
    // adjusted field when the clock time asked for was skipped or shown twice.
    struct Riga {
        const char* istante;
        const char* ut;
        const char* spostato;  // nullptr: not moved
    };
    // The last case shows why steps are counted from the start. Its second row is 02:30 moved to
    // 03:30, plus 30 minutes: 04:00. Its third is two days on the clock, 02:30 on 31 March, plus
    // 60 minutes: 03:30. Adding a step to the second row would give 04:30 and carry the skipped
    // hour along.
    struct Caso {
        const char* source;
        const char* zona;
        const char* da;
        const char* passo;
        std::vector<Riga> righe;
    };
    // clang-format off
    const Caso casi[] = {
        {"Rome, 02:30 skipped on 30 March", "Europe/Rome", "2025-03-29 02:30:00", "1d",
         {{"2025-03-29 02:30:00", "2025-03-29 01:30:00", nullptr},
          {"2025-03-30 03:30:00", "2025-03-30 01:30:00", "skipped"},
          {"2025-03-31 02:30:00", "2025-03-31 00:30:00", nullptr}}},
        {"Rome, the same backward", "Europe/Rome", "2025-03-31 02:30:00", "-1d",
         {{"2025-03-31 02:30:00", "2025-03-31 00:30:00", nullptr},
          {"2025-03-30 03:30:00", "2025-03-30 01:30:00", "skipped"},
          {"2025-03-29 02:30:00", "2025-03-29 01:30:00", nullptr}}},
        {"Rome, 02:30 shown twice on 26 October, a week at a time", "Europe/Rome", "2025-10-19 02:30:00", "7d",
         {{"2025-10-19 02:30:00", "2025-10-19 00:30:00", nullptr},
          {"2025-10-26 02:30:00", "2025-10-26 00:30:00", "repeated"},
          {"2025-11-02 02:30:00", "2025-11-02 01:30:00", nullptr}}},
        {"New York, 02:30 skipped on 9 March", "America/New_York", "2025-03-08 02:30:00", "1d",
         {{"2025-03-08 02:30:00", "2025-03-08 07:30:00", nullptr},
          {"2025-03-09 03:30:00", "2025-03-09 07:30:00", "skipped"},
          {"2025-03-10 02:30:00", "2025-03-10 06:30:00", nullptr}}},
        {"New York, 01:30 shown twice on 2 November", "America/New_York", "2025-11-01 01:30:00", "1d",
         {{"2025-11-01 01:30:00", "2025-11-01 05:30:00", nullptr},
          {"2025-11-02 01:30:00", "2025-11-02 05:30:00", "repeated"},
          {"2025-11-03 01:30:00", "2025-11-03 06:30:00", nullptr}}},
        {"Rome, a day and half an hour: the day on the clock, then 30 and 60 minutes of UT", "Europe/Rome",
         "2025-03-29 02:30:00", "1d30m",
         {{"2025-03-29 02:30:00", "2025-03-29 01:30:00", nullptr},
          {"2025-03-30 04:00:00", "2025-03-30 02:00:00", "skipped"},
          {"2025-03-31 03:30:00", "2025-03-31 01:30:00", nullptr}}},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // The number of expected rows is also the --count of the run, so adding a row to a case
        // lengthens its series.
        const Esecuzione e = esegui({"--tz", c.zona, "--from", c.da, "--count", std::to_string(c.righe.size()),
                                     "--step=" + std::string(c.passo), "--json"});
        ASSERT_EQ(e.stato, 0) << e.errori;
        const QJsonArray serie = documento(e.uscita).array();
        ASSERT_EQ(serie.size(), qsizetype(c.righe.size()));
        for (qsizetype i = 0; i < serie.size(); ++i) {
            const QJsonObject o = serie[i].toObject();
            const Riga& r = c.righe[std::size_t(i)];
            SCOPED_TRACE(r.istante);
            EXPECT_EQ(orologio_di(o.value("local_time").toString()).toStdString(), r.istante);
            EXPECT_EQ(orologio_di(o.value("utc").toString()).toStdString(), r.ut);
            if (r.spostato) {
                EXPECT_EQ(o.value("adjusted").toString().toStdString(), r.spostato);
            } else {
                // An instant that was not moved still has to say null: the row after a skipped one
                // returns to the original clock time and must not keep the mark.
                EXPECT_TRUE(o.value("adjusted").isNull()) << o.value("adjusted").toString().toStdString();
            }
        }
    }
}

// An ISO 8601 offset settles which reading of a clock time is meant, when it
// is one the zone's clock shows then; any other is refused with one line.
TEST(SerieEseguibile, AnOffsetSettlesTheReadingOrIsRefused) {
    // An empty ut marks a refusal and then needs nominato, which is passed to find and must not be
    // null. An accepted case leaves nominato null and lists one instant for each row of output.
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        std::vector<const char*> ut;  // the instants written; none: refused
        const char* nominato;         // what the refusal names
    };
    const std::vector<std::string> roma = {"--tz", "Europe/Rome"};
    // The two readings of 02:30 on 26 October are 00:30 UT with +02:00 and 01:30 UT with +01:00.
    // Order follows the instants: from 02:30+01:00 to 02:40+02:00 goes back from 01:30 to 00:40
    // UT, although the clock seems to advance. Without an offset a series may not begin or end on
    // such a time, while a day step that lands on one takes the earlier reading.
    const Caso casi[] = {
        {"the first 02:30 of 26 October",
         con(roma, {"--date", "2025-10-26T02:30:00+02:00"}),
         {"2025-10-26 00:30:00"},
         nullptr},
        {"the second", con(roma, {"--date", "2025-10-26", "--time", "02:30+01:00"}), {"2025-10-26 01:30:00"}, nullptr},
        {"Universal Time", con(roma, {"--date", "2025-10-26T01:30:00Z"}), {}, "is not a reading of Europe/Rome"},
        {"New York's second 01:30",
         {"--tz", "America/New_York", "--date", "2025-11-02T01:30:00-05:00"},
         {"2025-11-02 06:30:00"},
         nullptr},
        {"an offset the zone does not have then",
         con(roma, {"--date", "2025-10-26T02:30:00+03:00"}),
         {},
         "its clock shows 2025-10-26 02:30:00 as +02:00 (legal time, zone 1, UT 2025-10-26 00:30:00), and as +01:00"},
        {"an offset in summer that is winter's",
         con(roma, {"--date", "2025-06-15T22:00:00+01:00"}),
         {},
         "is not a reading of Europe/Rome"},
        {"an offset on a skipped time",
         con(roma, {"--date", "2025-03-30T02:30:00+01:00"}),
         {},
         "does not exist in Europe/Rome"},
        {"an offset that --zone gives",
         {"--zone", "1", "--legal", "--date", "2025-06-15T22:00:00+02:00"},
         {"2025-06-15 20:00:00"},
         nullptr},
        {"an offset against --zone",
         {"--zone", "1", "--date", "2025-06-15T22:00:00+02:00"},
         {},
         "does not agree with --zone 1, whose clock is +01:00"},
        {"a series from the repeated hour's first reading to its second",
         con(roma, {"--from", "2025-10-26T02:30:00+02:00", "--to", "2025-10-26T02:30:00+01:00", "--step", "30m"}),
         {"2025-10-26 00:30:00", "2025-10-26 01:00:00", "2025-10-26 01:30:00"},
         nullptr},
        {"--to before --from by their offsets, not by their clocks",
         con(roma, {"--from", "2025-10-26T02:30:00+01:00", "--to", "2025-10-26T02:40:00+02:00", "--step", "10m"}),
         {},
         "is before --from"},
        {"a day series from the second reading",
         con(roma, {"--from", "2025-10-26T02:30+01:00", "--count", "2", "--step", "1d"}),
         {"2025-10-26 01:30:00", "2025-10-27 01:30:00"},
         nullptr},
        {"a series from a time shown twice",
         con(roma, {"--from", "2025-10-26 02:30", "--count", "2", "--step", "1h"}),
         {},
         "--from: local time 2025-10-26 02:30:00 exists twice"},
        {"a series to a time shown twice",
         con(roma, {"--from", "2025-10-26 00:00", "--to", "2025-10-26 02:30", "--step", "1h"}),
         {},
         "--to: local time 2025-10-26 02:30:00 exists twice"},
        {"a series from an offset the zone does not have",
         con(roma, {"--from", "2025-10-26T00:30:00+01:00", "--count", "2", "--step", "1h"}),
         {},
         "--from: local time 2025-10-26 00:30:00+01:00 is not a reading"},
        {"a series from an offset against --zone",
         {"--zone", "-5", "--from", "2025-11-02T01:30:00-04:00", "--count", "2", "--step", "1h"},
         {},
         "--from: local time 2025-11-02 01:30:00-04:00 does not agree with --zone -5, whose clock is -05:00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // NDJSON gives one object a line for a single instant and for a series alike, so both
        // kinds of case are read by the same loop.
        const Esecuzione e = esegui(con(c.argomenti, {"--format", "ndjson"}));
        if (c.ut.empty()) {
            EXPECT_EQ(e.stato, 2);
            // A refusal leaves standard output empty, so a program reading it never takes part of
            // a result for an answer.
            EXPECT_EQ(e.uscita, "");
            EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
            EXPECT_NE(e.errori.find(c.nominato), std::string::npos) << e.errori;
            continue;
        }
        ASSERT_EQ(e.stato, 0) << e.errori;
        const std::vector<std::string> r = righe(e.uscita);
        ASSERT_EQ(r.size(), c.ut.size());
        for (std::size_t i = 0; i < r.size(); ++i)
            EXPECT_EQ(orologio_di(documento(r[i]).object().value("utc").toString()).toStdString(), c.ut[i]);
    }
}

TEST(SerieEseguibile, CsvHasItsHeaderThenOneRowAnInstant) {
    // The second argument sets the environment of the run: the system's zone is Rome, which in
    // June has the same +02:00 clock as the zone given by hand.
    const Esecuzione e = esegui(
        con({"--from", "2025-06-15 22:00:00", "--count", "3", "--step", "1h", "--format", "csv", "--transits"}, luogo),
        "TZ=Europe/Rome");
    ASSERT_EQ(e.stato, 0) << e.errori;
    const std::vector<std::string> r = righe(e.uscita);
    ASSERT_EQ(r.size(), 4u);
    // Every field of the schema but the readouts, which are display texts, by its full name.
    std::string intestazione;
    Opzioni opzioni;
    // Matches --transits on the command line; the list of fields depends on the options, and
    // without this the expected header would lack the transit columns.
    opzioni.transiti = true;
    for (const CampoUscita& campo : campi_uscita(opzioni))
        if (in_csv(campo)) intestazione += (intestazione.empty() ? "" : ",") + nome_completo(campo);
    EXPECT_EQ(r[0], intestazione);
    // The expected header above comes from the program's own list of fields and would follow any
    // renaming there. This literal fixes the first names and their order; it stops after 50
    // characters, inside "time_zone".
    EXPECT_EQ(r[0].substr(0, 50), "schema,local_time,utc,zone_hours,legal_time,time_z");
    EXPECT_EQ(r[0].find("readouts"), std::string::npos);
    // The two commas at the end enclose an empty time_zone, as the zone has no name here. The
    // third row is already 16 June on the clock while its Universal Time is still 22:00 of the
    // 15th.
    const std::string inizi[] = {"quorvane-calc/1,2025-06-15T22:00:00+02:00,2025-06-15T20:00:00Z,1,true,,",
                                 "quorvane-calc/1,2025-06-15T23:00:00+02:00,2025-06-15T21:00:00Z,1,true,,",
                                 "quorvane-calc/1,2025-06-16T00:00:00+02:00,2025-06-15T22:00:00Z,1,true,,"};
    for (std::size_t i = 1; i < r.size(); ++i) {
        // A plain count of commas is enough as long as no cell of these rows contains one; the
        // test of a series that stops part way counts with quotes in mind.
        EXPECT_EQ(std::count(r[i].begin(), r[i].end(), ','), std::count(r[0].begin(), r[0].end(), ',')) << r[i];
        EXPECT_EQ(r[i].substr(0, inizi[i - 1].size()), inizi[i - 1]);
    }
}

TEST(SerieEseguibile, JsonIsAnObjectForOneInstantAnArrayForASeries) {
    const Esecuzione una = esegui(con({"--date", "2025-06-15", "--time", "22:30:00", "--json"}, luogo));
    ASSERT_EQ(una.stato, 0) << una.errori;
    const QJsonDocument d = documento(una.uscita);
    ASSERT_TRUE(d.isObject());
    const QJsonObject o = d.object();
    for (const char* chiave : {"schema", "local_time", "zone_hours", "legal_time", "time_zone", "utc", "method",
                               "hour_angle_deg", "hour_angle_hms", "clock_reading", "readouts"})
        EXPECT_TRUE(o.contains(chiave)) << chiave;
    EXPECT_TRUE(o.value("readouts").isObject());
    // The key is present with a null value even for a zone given by hand, so a reader finds the
    // same keys whichever way the zone is set.
    EXPECT_TRUE(o.value("time_zone").isNull());
    EXPECT_FALSE(o.contains("transits")) << "only with --transits";

    const Esecuzione serie =
        esegui(con({"--from", "2025-06-15 22:00:00", "--count", "2", "--step", "1m", "--json"}, luogo));
    ASSERT_EQ(serie.stato, 0) << serie.errori;
    const QJsonDocument s = documento(serie.uscita);
    ASSERT_TRUE(s.isArray());
    ASSERT_EQ(s.array().size(), 2);
    // keys() is sorted, so this compares which fields exist and not the order they were written
    // in.
    EXPECT_EQ(s.array()[0].toObject().keys(), o.keys());

    const Esecuzione nd =
        esegui(con({"--from", "2025-06-15 22:00:00", "--count", "2", "--step", "1m", "--format", "ndjson"}, luogo));
    ASSERT_EQ(nd.stato, 0) << nd.errori;
    const std::vector<std::string> r = righe(nd.uscita);
    ASSERT_EQ(r.size(), 2u);
    // The two formats differ only in how the objects are wrapped: line i of NDJSON must equal
    // element i of the array.
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(documento(r[i]).object(), s.array()[qsizetype(i)].toObject());
}

// The series is bounded only by its count: each instant is checked as it is
// written, so the first comes at once whichever way the zone is found, and a
// reader that stops ends it at once, quietly and with success.
TEST(SerieEseguibile, AnEndlessSeriesStartsAtOnceAndEndsWhenTheReaderStops) {
    // The environment and the options are pieces of shell text pasted into a command line, not
    // argument lists, so several options stand in one string.
    struct Modo {
        const char* source;
        const char* ambiente;
        const char* opzioni;
    };
    const Modo modi[] = {
        // By hand as the clock's zone has it: no warning.
        {"a zone by hand", "TZ=Europe/Rome", "--zone 1 --legal"},
        {"the system's zone", "TZ=Europe/Rome", ""},
        {"a named zone", "", "--tz America/New_York"},
        {"the apparent place, a zone by hand", "TZ=Europe/Rome", "--apparent --zone 1 --legal"},
        {"the apparent place, a named zone", "", "--apparent --tz Europe/Rome"},
    };
    // The second line depends on the format. CSV and text begin with a header and JSON with a
    // bracket, so line two is the first instant, 21:00:00; NDJSON has nothing before its rows, so
    // line two is already the second instant, 21:00:01.
    struct Inizio {
        const char* formato;
        const char* prima;    // how the first line begins
        const char* seconda;  // what the second line holds
    };
    const Inizio inizi[] = {
        {"csv", "schema,local_time,", "quorvane-calc/1,2025-07-15T21:00:00"},
        {"json", "[", "\"local_time\":\"2025-07-15T21:00:00"},
        {"ndjson", "{", "\"local_time\":\"2025-07-15T21:00:01"},
        {"text", "# local_time ", "2025-07-15T21:00:00"},
    };
    const std::string uscita = prova::temporaneo("testa_uscita.txt").string(),
                      errori = prova::temporaneo("testa_errori.txt").string();
    for (const Modo& m : modi) {
        for (const Inizio& f : inizi) {
            SCOPED_TRACE(std::string(m.source) + ", " + f.formato);
            // A billion instants would take hours; the bound only tells a stall from an end.
            const std::string calc = std::string(m.ambiente) + " timeout 10 " + prova::tra_apici(QUORVANE_CALC) +
                                     " --from \"2025-07-15 21:00:00\" --count 1000000000 --step 1s " + m.opzioni +
                                     " --format " + f.formato;
            // head closes the pipe after two lines, which is how the program learns that its
            // reader has gone. PIPESTATUS[0] returns the status of the calculator under timeout
            // instead of that of head; it exists in bash, hence the explicit bash -c. Errors go to
            // their own file, so they cannot mix with the lines being checked.
            const std::string comando = "bash -c " + prova::tra_apici(calc + " 2>" + errori + " | head -n 2 >" +
                                                                      uscita + "; exit ${PIPESTATUS[0]}");
            const int stato = std::system(comando.c_str());
            EXPECT_TRUE(WIFEXITED(stato));
            // timeout passes on the program's own status, or 124 when it had to stop it. Death by
            // the signal of a broken pipe would not give 0 either, so the program has to end by
            // itself.
            EXPECT_EQ(WEXITSTATUS(stato), 0) << "124: still running after 10 s";
            // Neither a warning about the zone nor a complaint about the closed pipe may appear.
            EXPECT_EQ(prova::leggi_file(errori), "");
            const std::vector<std::string> r = righe(prova::leggi_file(uscita));
            ASSERT_EQ(r.size(), 2u);
            // rfind with position 0 tests only the start of the line, so this asks whether the
            // line begins with the text.
            EXPECT_EQ(r[0].rfind(f.prima, 0), 0u) << r[0];
            EXPECT_NE(r[1].find(f.seconda), std::string::npos) << r[1];
        }
    }
    std::filesystem::remove(uscita);
    std::filesystem::remove(errori);
}

// An instant that fails its check ends the series there: what was written
// stays whole in its format, and one line says why.
TEST(SerieEseguibile, ASeriesThatFailsPartWayLeavesValidOutputOneLineAndExitTwo) {
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        // For example, from 22:00 on the last day of the year 999999 in steps of an hour, 22:00
        // and 23:00 are written and midnight of the next year fails: 2. Each case asks for more
        // instants than this, so the end comes from the check and not from --count.
        qsizetype scritti;  // the instants before the one that fails
        const char* nominato;
    };
    const Caso casi[] = {
        {"a day past the years of the zone's rules",
         {"--from", "999999-12-31 12:00:00", "--count", "3", "--step", "1d", "--tz", "Europe/Rome"},
         1,
         "the year is beyond the time zone's rules"},
        {"an hour past the years of the zone's rules",
         {"--from", "999999-12-31 22:00:00", "--count", "3", "--step", "1h", "--tz", "Europe/Rome"},
         2,
         "the year is beyond the time zone's rules"},
        {"past the apparent place's years",
         {"--apparent", "--zone", "0", "--from", "2200-12-31 22:00:00", "--step", "1h", "--count", "3", "--quiet"},
         2,
         "2201-01-01 00:00:00 is outside"},
        {"steps too small for the year to move the clock",
         {"--from", "1e15-12-31 23:59:58", "--count", "4", "--step", "1s", "--zone", "0"},
         2,
         "does not move on"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        for (const char* formato : {"json", "ndjson", "csv", "text"}) {
            SCOPED_TRACE(formato);
            const Esecuzione e = esegui(con(c.argomenti, {"--format", formato}));
            EXPECT_EQ(e.stato, 2);
            EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
            EXPECT_NE(e.errori.find(c.nominato), std::string::npos) << e.errori;
            // Asserted first, because back() on an empty string is undefined.
            ASSERT_FALSE(e.uscita.empty());
            EXPECT_EQ(e.uscita.back(), '\n') << "no row is cut";
            const std::vector<std::string> r = righe(e.uscita);
            // formato is a plain pointer, so it is wrapped in a string_view to compare the
            // characters and not the addresses.
            if (std::string_view(formato) == "json") {
                // Parsing the whole output also proves that the array was closed after the
                // failure: without its final bracket documento would report an error.
                EXPECT_EQ(documento(e.uscita).array().size(), c.scritti);
            } else if (std::string_view(formato) == "ndjson") {
                ASSERT_EQ(qsizetype(r.size()), c.scritti);
                for (const std::string& riga : r) EXPECT_TRUE(documento(riga).isObject()) << riga;
            } else {
                ASSERT_EQ(qsizetype(r.size()), c.scritti + 1) << "the header, then one row an instant";
                if (std::string_view(formato) == "csv") {
                    // The commas that part the cells, not those inside a quoted one.
                    const auto separatori = [](const std::string& riga) {
                        // Counts the commas outside quotes: a,"b,c",d gives 2. A doubled quote
                        // inside a cell flips the flag twice and leaves it as it was. Each line
                        // starts outside quotes, so a cell must not contain a line break.
                        int n = 0;
                        bool citato = false;
                        for (const char c : riga) {
                            if (c == '"') citato = !citato;
                            n += c == ',' && !citato;
                        }
                        return n;
                    };
                    // The header sets the number of separators for every row, which shows that the
                    // last row before the failure has all its cells.
                    for (const std::string& riga : r) EXPECT_EQ(separatori(riga), separatori(r[0])) << riga;
                }
            }
        }
    }
}

TEST(SerieEseguibile, BadSeriesAreRefusedWithOneLineAndExitTwo) {
    // The start shared by many cases, valid in itself, so that each refusal is caused by what the
    // case adds or leaves out.
    const std::vector<std::string> da = {"--from", "2025-06-15 22:00:00", "--zone", "0"};
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        const char* nominato;
    };
    // The track limits are tried just beyond their edge: 100001 instants, or 367 daily ones, which
    // span 366 days. With --to one second past 365 days the last daily step falls exactly on day
    // 365, and the series is still to be refused, so the end as given counts and not the last
    // instant. In the last case a skipped clock time is refused as a start, although a later day
    // step landing on one is moved forward.
    const Caso casi[] = {
        {"a step of 0", con(da, {"--count", "3", "--step", "0m"}), "is zero"},
        {"a negative step with --to after --from", con(da, {"--to", "2025-06-16 00:00:00", "--step=-10m"}),
         "goes backward"},
        {"--to before --from", con(da, {"--to", "2025-06-15 21:00:00", "--step", "10m"}), "before --from"},
        {"--count 0", con(da, {"--count", "0", "--step", "10m"}), "count '0' must be at least 1"},
        {"a negative count", con(da, {"--count", "-5", "--step", "10m"}), "count '-5' must be at least 1"},
        {"a count that is no number", con(da, {"--count", "3x", "--step", "10m"}), "count '3x'"},
        {"a duration of an unknown unit", con(da, {"--count", "3", "--step", "10x"}), "malformed step '10x'"},
        {"a unit alone", con(da, {"--count", "3", "--step", "m"}), "malformed step 'm'"},
        {"a duration with an exponent", con(da, {"--count", "3", "--step", "1e999s"}), "malformed step '1e999s'"},
        {"--count with --to", con(da, {"--count", "3", "--to", "2025-06-16 00:00:00", "--step", "10m"}),
         "--count cannot go with --to"},
        {"an unknown format", con(da, {"--count", "3", "--step", "10m", "--format", "xml"}),
         "format 'xml' must be text, json, ndjson or csv"},
        {"--json against another format", con(da, {"--count", "3", "--step", "10m", "--json", "--format", "csv"}),
         "--json is short for --format json"},
        {"--from without its end", con(da, {"--step", "10m"}), "--from needs --to or --count"},
        {"--from without a step", con(da, {"--count", "3"}), "--from needs --step"},
        {"--step without --from", {"--step", "10m"}, "--step is only used with --from"},
        {"--to without --from", {"--to", "2025-06-16 00:00:00"}, "--to is only used with --from"},
        {"--from with --date", con(da, {"--count", "3", "--step", "10m", "--date", "2025-06-15"}),
         "cannot go with --date"},
        {"a malformed --from", {"--from", "2025-06-15", "--count", "3", "--step", "10m"}, "malformed --from"},
        {"a bad day in --to", con(da, {"--to", "2025-06-31 00:00:00", "--step", "10m"}), "--to: day '31'"},
        {"a track of more than 100,000 instants", con(da, {"--count", "100001", "--step", "1s", "--png", "x.png"}),
         "at most 100,000 instants: this series has 100001"},
        {"a track of more than 100,000 instants to --to",
         con(da, {"--to", "2025-06-17 22:00:00", "--step", "1s", "--png", "x.png"}), "at most 100,000 instants"},
        {"a track of more than a year", con(da, {"--to", "2026-06-15 22:00:01", "--step", "1d", "--png", "x.png"}),
         "over at most a year"},
        {"a track of more than a year by its count", con(da, {"--count", "367", "--step", "1d", "--png", "x.png"}),
         "over at most a year"},
        {"a first instant that the zone's clock skips",
         {"--from", "2025-03-30 02:30:00", "--count", "3", "--step", "1d", "--tz", "Europe/Rome"},
         "2025-03-30 02:30:00 does not exist"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const Esecuzione e = esegui(c.argomenti);
        EXPECT_EQ(e.stato, 2);
        // Even the header must be absent, since the default text format would otherwise begin with
        // one. A series that fails part way also ends with status 2 but keeps the rows already
        // written.
        EXPECT_EQ(e.uscita, "") << "nothing written before the refusal";
        EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
        // The text must name the option or value at fault, so a run refused for some other reason
        // does not pass.
        EXPECT_NE(e.errori.find(c.nominato), std::string::npos) << e.errori;
    }
}

}  // namespace
}  // namespace quorvane
