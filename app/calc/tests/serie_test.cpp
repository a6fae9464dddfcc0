// SPDX-License-Identifier: MIT
#include "app/calc/serie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calc/esecuzione.h"
#include "app/calc/origine_fuso.h"

namespace quorvane {
namespace {

// These tests check how durations are read from text and how a series of clock instants is stepped
// and ended. Text goes through durata into a Durata. passo then drives PassiSerie for a chosen
// number of steps, while istanti drains a whole IstantiSerie into strings. Results are compared as
// text from testo_istante, so a failure shows the two dates. A duration that fails to parse is
// first reported by ADD_FAILURE, and std::get then throws, which ends that test instead of going
// on with a meaningless step.
Durata durata(const char* testo) {
    auto d = leggi_durata(testo);
    if (const auto* errore = std::get_if<std::string>(&d)) ADD_FAILURE() << *errore;
    return std::get<Durata>(d);
}

TEST(Serie, DurationsReadAsDaysHoursMinutesSeconds) {
    struct Caso {
        const char* testo;
        int segno;
        std::int64_t giorni;
        int ore, minuti, secondi;
    };
    // The fields are expected in normal form, with the sign held apart from them: "90m" and
    // "1h30m" both give 1 hour 30 minutes, and "-2h" gives segno -1 with ore still 2. For
    // 9999999999 s, 115740 days take 9999936000 s; the 63999 s left are 17 h, 46 min and 39 s. The
    // last row is the longest step accepted, 36525000 days or 100000 years of 365.25 days.
    const Caso casi[] = {
        {"30s", 1, 0, 0, 0, 30},
        {"10m", 1, 0, 0, 10, 0},
        {"1h", 1, 0, 1, 0, 0},
        {"1d", 1, 1, 0, 0, 0},
        {"1h30m", 1, 0, 1, 30, 0},
        {"90m", 1, 0, 1, 30, 0},
        {"-2h", -1, 0, 2, 0, 0},
        {"+1d12h", 1, 1, 12, 0, 0},
        {"86400s", 1, 1, 0, 0, 0},
        {"1d2h3m4s", 1, 1, 2, 3, 4},
        {"36h", 1, 1, 12, 0, 0},
        // Any number of digits, within the longest step; leading zeros count for nothing.
        {"9999999999s", 1, 115740, 17, 46, 39},
        {"00000000000001m", 1, 0, 0, 1, 0},
        {"3155760000000s", 1, 36525000, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const Durata d = durata(c.testo);
        EXPECT_EQ(d.segno, c.segno);
        EXPECT_EQ(d.giorni, c.giorni);
        EXPECT_EQ(d.ore, c.ore);
        EXPECT_EQ(d.minuti, c.minuti);
        EXPECT_EQ(d.secondi, c.secondi);
    }
}

TEST(Serie, MalformedDurationsSayWhy) {
    struct Caso {
        const char* source;
        const char* testo;
        const char* nominato;
    };
    // The third column is a fragment looked for inside the message, so rows may quote a whole
    // phrase or just its telling part. The rows past the limit continue from the longest step
    // accepted above: 3155760086400 s is that step plus 86400 s.
    const Caso casi[] = {
        {"an unknown unit", "10x", "malformed step '10x'"},
        {"a unit without a number", "m", "malformed step 'm'"},
        {"an exponent", "1e999s", "malformed step '1e999s'"},
        {"a fraction", "1.5h", "malformed step '1.5h'"},
        {"no unit", "10", "malformed step '10'"},
        {"empty", "", "malformed step ''"},
        {"a sign alone", "-", "malformed step '-'"},
        {"units out of order", "1h1d", "malformed step '1h1d'"},
        {"a unit twice", "1m1m", "malformed step '1m1m'"},
        {"blanks", "1h 30m", "malformed step '1h 30m'"},
        {"digits and a wrong unit", "99999999999999999999999x", "malformed step"},
        {"zero", "0s", "step '0s' is zero"},
        {"zero in every unit", "0d0h0m0s", "is zero"},
        {"past a hundred thousand years", "999999999d", "longer than"},
        {"past them by a day", "3155760086400s", "step '3155760086400s' is longer than 100000 years"},
        {"more seconds than a number holds", "99999999999999999999999s", "longer than"},
        {"too long in one unit, short in the sum", "1d99999999999999m", "longer than"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const auto d = leggi_durata(c.testo);
        // This has to be an ASSERT: the next line takes the string out of the variant and would
        // throw if the text had been read as a duration.
        ASSERT_TRUE(std::holds_alternative<std::string>(d));
        EXPECT_NE(std::get<std::string>(d).find(c.nominato), std::string::npos) << std::get<std::string>(d);
    }
}

// The step is taken volte times from da and just the final instant is returned, so one long step
// and many short ones can be compared as strings.
std::string passo(IstanteOrologio da, const char* d, int volte = 1) {
    PassiSerie passi(da, durata(d));
    for (int i = 0; i < volte; ++i) passi.avanza();
    return testo_istante(passi.istante());
}

TEST(Serie, StepsCarryAsTheWindowsCalendarDoes) {
    struct Caso {
        const char* source;
        IstanteOrologio da;
        const char* passo;
        int volte;
        const char* atteso;
    };
    // The rows of 1900 and 2000 hold the century rule: 1900 has no 29 February, 2000 has one.
    // Forty days from 25 January 2025 are 6 to the end of January, 28 for February and 6 more,
    // hence 6 March. PassiSerie is given no zone, so the two days across the change of 30 March
    // leave 22:00 as it was.
    const Caso casi[] = {
        {"month end", {2025, 1, 31, 23, 30, 0}, "1h", 1, "2025-02-01 00:30:00"},
        {"year end", {2025, 12, 31, 23, 50, 0}, "10m", 1, "2026-01-01 00:00:00"},
        {"year end backward", {2026, 1, 1, 0, 0, 0}, "-1s", 1, "2025-12-31 23:59:59"},
        {"leap day", {2024, 2, 28, 12, 0, 0}, "1d", 1, "2024-02-29 12:00:00"},
        {"after the leap day", {2024, 2, 29, 12, 0, 0}, "1d", 1, "2024-03-01 12:00:00"},
        {"no leap day in a common year", {2023, 2, 28, 12, 0, 0}, "1d", 1, "2023-03-01 12:00:00"},
        {"none in 1900", {1900, 2, 28, 23, 0, 0}, "2h", 1, "1900-03-01 01:00:00"},
        {"one in 2000, backward", {2000, 3, 1, 0, 30, 0}, "-1h", 1, "2000-02-29 23:30:00"},
        {"1h30m over midnight", {2025, 6, 15, 23, 45, 0}, "1h30m", 1, "2025-06-16 01:15:00"},
        {"a day keeps the clock time over the change to legal time",
         {2025, 3, 29, 22, 0, 0},
         "1d",
         2,
         "2025-03-31 22:00:00"},
        {"forty days across two month ends", {2025, 1, 25, 6, 0, 0}, "40d", 1, "2025-03-06 06:00:00"},
        {"a year of days across a leap day", {2023, 6, 1, 0, 0, 0}, "366d", 1, "2024-06-01 00:00:00"},
        {"a fraction of a second is kept", {2025, 6, 15, 22, 30, 15.25}, "30s", 1, "2025-06-15 22:30:45.25"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(passo(c.da, c.passo, c.volte), c.atteso);
    }
}

// No expected dates are written here; the two routes have to agree with each other. The starts sit
// just before a month's end, on a leap day and in a December, so that the single steps carry
// through months and years.
TEST(Serie, ALongStepLandsWhereItsUnitsPressedOneByOneLand) {
    const IstanteOrologio inizi[] = {{2025, 1, 31, 23, 59, 59}, {2024, 2, 29, 0, 0, 0}, {1999, 12, 1, 12, 0, 0}};
    for (const IstanteOrologio& da : inizi) {
        SCOPED_TRACE(testo_istante(da));
        EXPECT_EQ(passo(da, "100d"), passo(da, "1d", 100));
        EXPECT_EQ(passo(da, "-100d"), passo(da, "-1d", 100));
        // 1 h 1 min 1 s is 3600 + 60 + 1 = 3661 single seconds.
        EXPECT_EQ(passo(da, "1h1m1s"), passo(da, "1s", 3661));
        EXPECT_EQ(passo(da, "90m"), passo(da, "1m", 90));
    }
}

std::vector<std::string> istanti(const OpzioniSerie& opzioni) {
    Opzioni a_mano;
    // Zone "0" set by hand keeps the instants independent of the machine's own zone.
    a_mano.comuni.fuso = "0";
    const OrigineFuso origine = std::get<OrigineFuso>(OrigineFuso::da_opzioni(a_mano));
    IstantiSerie serie(opzioni, origine);
    std::vector<std::string> testi;
    while (const auto istante = serie.prossimo()) testi.push_back(testo_istante(istante->locale));
    // The loop above stops as soon as prossimo gives nothing, whatever the reason; this check
    // keeps a series cut short by an error from passing as one that came to its end.
    EXPECT_FALSE(serie.errore()) << *serie.errore();
    return testi;
}

TEST(Serie, EndsAfterTheCountOrAtTheLastInstantNotPastTo) {
    OpzioniSerie giorno;
    giorno.da = {2025, 6, 15, 22, 0, 0};
    giorno.a = IstanteOrologio{2025, 6, 16, 22, 0, 0};
    giorno.passo = durata("10m");
    const auto un_giorno = istanti(giorno);
    // A day holds 144 steps of ten minutes, and the starting instant makes 145. The size is
    // asserted first because front and back need a vector that is not empty.
    ASSERT_EQ(un_giorno.size(), 145u) << "a day at 10 minutes, both ends included";
    EXPECT_EQ(un_giorno.front(), "2025-06-15 22:00:00");
    EXPECT_EQ(un_giorno.back(), "2025-06-16 22:00:00");

    // 22:25 is not on a step: 22:20 is the last instant kept, since 22:30 would lie past the end.
    OpzioniSerie corta = giorno;
    corta.a = IstanteOrologio{2025, 6, 15, 22, 25, 0};
    EXPECT_EQ(istanti(corta),
              (std::vector<std::string>{"2025-06-15 22:00:00", "2025-06-15 22:10:00", "2025-06-15 22:20:00"}));

    // With a count and no end, the start is itself one of the three instants, so just two steps
    // are taken. They go backward, and the second crosses into the previous year.
    OpzioniSerie indietro;
    indietro.da = {2025, 1, 1, 0, 10, 0};
    indietro.conteggio = 3;
    indietro.passo = durata("-10m");
    EXPECT_EQ(istanti(indietro),
              (std::vector<std::string>{"2025-01-01 00:10:00", "2025-01-01 00:00:00", "2024-12-31 23:50:00"}));

    // An end equal to the start still yields that one instant.
    OpzioniSerie una = giorno;
    una.a = giorno.da;
    EXPECT_EQ(istanti(una), std::vector<std::string>{"2025-06-15 22:00:00"});
}

}  // namespace
}  // namespace quorvane
