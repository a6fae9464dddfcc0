// SPDX-License-Identifier: MIT
#include "entry/calendario.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "entry/calendario_gregoriano.h"
#include "entry/passi.h"
#include "testing/campi_memoria.h"

namespace quorvane {
namespace {

using prova::CampiMemoria;

// Pins the leap-year rule, the month lengths, the carry procedures and the reading of the six date
// and time fields. The carry tests hand an instant that already holds a step's raw sum straight to
// a carry procedure, then compare two results: the instant it leaves in the state and the texts it
// writes. CampiMemoria stands in for the form and runs the change checks on each write, so a text
// can be corrected while the state keeps the uncorrected number. Both have to be given in every
// carry row.
TEST(Bisestile, GregorianRuleForEveryYear) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        // Only a label for failure messages; the rule sees nothing but anno.
        const char* source;
        double anno;
        bool bisestile;
    };
    // The rows around 2^32 catch a narrowing to 32 bits: 4294967300 is 2^32 + 4, so its low bits
    // alone read 4, a leap year, while the whole number is divisible by 100 and not by 400. The
    // halves pin the rounding: 2023.5 goes to 2024 and 2024.5 also to 2024, but 2022.5 to 2022, a
    // common year. A power of two such as 2^60 has no factor 5, hence is no century and passes by
    // the rule of 4.
    const Caso casi[] = {
        {"divisible by 400", 2000, true},
        {"year 0", 0, true},
        {"century, not by 400", 1900, false},
        {"century, not by 400, future", 2100, false},
        {"divisible by 4", 2024, true},
        {"common year", 2023, false},
        {"negative, by 4", -4, true},
        {"negative century", -100, false},
        {"negative, by 400", -400, true},
        {"negative common", -3, false},
        {"half to even, up", 2023.5, true},
        {"half to even, down", 2024.5, true},
        {"half to even, to a common year", 2022.5, false},
        {"nearest, not truncated", 2023.7, true},
        {"beyond 32 bits, by 4", 4294967304.0, true},
        {"beyond 32 bits, century", 4294967300.0, false},
        {"beyond 32 bits, 2^32 + 2", 4294967298.0, false},
        {"beyond 32 bits, century, not by 400", 100000000100.0, false},
        {"beyond 32 bits, by 400", 1e12, true},
        {"beyond 2^53, no factor 5", 0x1p60, true},
        {"beyond 2^53, negative", -0x1p60, true},
        {"largest double", std::numeric_limits<double>::max(), true},
        {"infinity", inf, false},
        {"minus infinity", -inf, false},
        {"not a number", std::nan(""), false},
    };
    for (const Caso& c : casi) {
        // EXPECT_EQ does not end the loop, so each failure needs the row's label to be told from
        // the others.
        SCOPED_TRACE(c.source);
        EXPECT_EQ(anno_bisestile(c.anno), c.bisestile);
    }
}

// Covers both outcomes of giorni_del_mese: a length for the whole months 1 to 12, and an empty
// optional for any other number tried. An empty optional never equals an int, so a month wrongly
// refused fails the first loop too.
TEST(GiorniDelMese, EveryMonthInCommonAndLeapYearsAndNoLengthForWhatIsNoMonth) {
    // Written out again rather than taken from the tested function, so that a wrong entry there
    // shows up. Index 0 is January, hence mese - 1 below.
    const int comune[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int mese = 1; mese <= 12; ++mese) {
        SCOPED_TRACE(mese);
        EXPECT_EQ(giorni_del_mese(mese, false), comune[mese - 1]);
        // The leap flag may change February only; the other eleven months must give the same
        // length with it as without it.
        EXPECT_EQ(giorni_del_mese(mese, true), mese == 2 ? 29 : comune[mese - 1]);
    }
    struct Caso {
        const char* source;
        double mese;
    };
    // Each row is stopped at a different place: 2.5 lies within 1..12 but differs from its floor,
    // 0.999 and 13 fall outside the range, and NaN fails every comparison, which the negated range
    // test turns into a refusal. Were 0.999 let through, the cast would make it 0 and the index 0
    // - 1 would wrap round to a huge one.
    const Caso nessuno[] = {
        {"month 0 (an empty field)", 0},
        {"month 13", 13},
        {"a fraction", 2.5},
        {"just below January", 0.999},
        {"negative", -1},
        {"not a number", std::nan("")},
        {"infinity", std::numeric_limits<double>::infinity()},
    };
    for (const Caso& c : nessuno) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(giorni_del_mese(c.mese, false), std::nullopt);
        // With the leap flag set as well, because the 29 of February is returned by a branch of
        // its own that must not catch a month that is none.
        EXPECT_EQ(giorni_del_mese(c.mese, true), std::nullopt);
    }
}

struct Istante {
    double anno, mese, giorno, ore, minuti, secondi;
};

// The values go in by position, so the order here has to stay that of the members of
// IstanteCivile: year down to seconds.
IstanteCivile stato_da(const Istante& i) { return {i.anno, i.mese, i.giorno, i.ore, i.minuti, i.secondi}; }

// One row of the carry table. Since prima holds the sum before any carry, values no field would
// keep are normal in it: 23:59:59 plus one second is entered as second 60, and 1 March minus one
// day as day 0 of March.
struct CasoPasso {
    const char* source;
    Istante prima;  // the working values as a step leaves them, before the carry
    Riporto riporto;
    // The state after the carry, compared with no regard to the field bounds. Day 70 of January
    // loses January's 31 days once and stays 39 here, although February has no such day.
    Istante dopo;
    // A non-negative number is written with a leading blank where a minus would stand, so " 2024"
    // but "-44". A bare "31" or "59" therefore marks a text put there by the change check: the
    // carry wrote day 39, the check found it above 31 and replaced it.
    std::array<const char*, 6> testi;  // Text1..Text6 once the field checks have run
};

// A failing case is named by its source.
void PrintTo(const CasoPasso& c, std::ostream* os) { *os << c.source; }

// Adds no state, it only passes a row to the TEST_P below. The plain TEST cases that share the
// name do not use this class; the parameterised runs are listed under Calendario/Riporti, so the
// two do not clash.
class Riporti : public testing::TestWithParam<CasoPasso> {};

// Calls the procedure directly and not through esegui_passo, which would first read the instant
// from the fields; there the change checks would already have cut a second 60 to 59 and a day 0 to
// 1.
TEST_P(Riporti, CarryAndWriteBack) {
    const CasoPasso& c = GetParam();
    IstanteCivile s = stato_da(c.prima);
    CampiMemoria campi;
    c.riporto(s, campi);

    EXPECT_EQ(s.anno, c.dopo.anno);
    EXPECT_EQ(s.mese, c.dopo.mese);
    EXPECT_EQ(s.giorno, c.dopo.giorno);
    EXPECT_EQ(s.ore, c.dopo.ore);
    EXPECT_EQ(s.minuti, c.dopo.minuti);
    // The seconds alone may hold a fraction, such as 30.12345, so a few units in the last place
    // are allowed. The other five values must match exactly.
    EXPECT_DOUBLE_EQ(s.secondi, c.dopo.secondi);
    const auto testi = campi.data_ora();
    for (std::size_t i = 0; i < testi.size(); ++i) EXPECT_EQ(testi[i], c.testi[i]) << "Text" << i + 1;
}

// clang-format off
const CasoPasso casi_riporto[] = {
    {"31 December 23:59:59 plus one second", {2023, 12, 31, 23, 59, 60}, incremento_sc,
     {2024, 1, 1, 0, 0, 0}, {" 2024", " 1", " 1", " 0", " 0", " 0"}},
    {"1 January 0:00:00 minus one second", {2024, 1, 1, 0, 0, -1}, incremento_sc,
     {2023, 12, 31, 23, 59, 59}, {" 2023", " 12", " 31", " 23", " 59", " 59"}},
    {"23 h plus one hour", {2024, 6, 30, 24, 10, 5}, incremento_hh,
     {2024, 7, 1, 0, 10, 5}, {" 2024", " 7", " 1", " 0", " 10", " 5"}},
    {"28 February plus one day, leap year", {2024, 2, 29, 12, 0, 0}, incremento_gg,
     {2024, 2, 29, 12, 0, 0}, {" 2024", " 2", " 29", " 12", " 0", " 0"}},
    {"28 February plus one day, common year", {2023, 2, 29, 12, 0, 0}, incremento_gg,
     {2023, 3, 1, 12, 0, 0}, {" 2023", " 3", " 1", " 12", " 0", " 0"}},
    {"1 March minus one day, 2000", {2000, 3, 0, 12, 0, 0}, incremento_gg,
     {2000, 2, 29, 12, 0, 0}, {" 2000", " 2", " 29", " 12", " 0", " 0"}},
    {"1 March minus one day, 1900", {1900, 3, 0, 12, 0, 0}, incremento_gg,
     {1900, 2, 28, 12, 0, 0}, {" 1900", " 2", " 28", " 12", " 0", " 0"}},
    {"3 March minus five days, common year", {2023, 3, -2, 0, 0, 0}, incremento_gg,
     {2023, 2, 26, 0, 0, 0}, {" 2023", " 2", " 26", " 0", " 0", " 0"}},
    {"3 March minus five days, leap year", {2024, 3, -2, 0, 0, 0}, incremento_gg,
     {2024, 2, 27, 0, 0, 0}, {" 2024", " 2", " 27", " 0", " 0", " 0"}},
    {"1 January minus five days", {2024, 1, -4, 0, 0, 0}, incremento_gg,
     {2023, 12, 27, 0, 0, 0}, {" 2023", " 12", " 27", " 0", " 0", " 0"}},
    {"day -40 of December cascades", {2024, 12, -40, 0, 0, 0}, incremento_gg,
     {2024, 10, 21, 0, 0, 0}, {" 2024", " 10", " 21", " 0", " 0", " 0"}},
    {"day -60 of March borrows from February", {2023, 3, -60, 0, 0, 0}, incremento_gg,
     {2022, 12, 30, 0, 0, 0}, {" 2022", " 12", " 30", " 0", " 0", " 0"}},
    // The state keeps 39; only the field shows the day's bound.
    {"day 70 of January: one overflow", {2024, 1, 70, 0, 0, 0}, incremento_gg,
     {2024, 2, 39, 0, 0, 0}, {" 2024", " 2", "31", " 0", " 0", " 0"}},
    {"day 70 of December: into February", {2024, 12, 70, 0, 0, 0}, incremento_gg,
     {2025, 2, 8, 0, 0, 0}, {" 2025", " 2", " 8", " 0", " 0", " 0"}},
    {"day 32 of a fractional month", {2024, 2.5, 32, 0, 0, 0}, incremento_gg,
     {2024, 2.5, 32, 0, 0, 0}, {" 2024", " 2.5", "31", " 0", " 0", " 0"}},
    {"31 January plus one month, common year", {2023, 2, 31, 0, 0, 0}, incremento_mm,
     {2023, 2, 28, 0, 0, 0}, {" 2023", " 2", " 28", " 0", " 0", " 0"}},
    {"31 January plus one month, leap year", {2024, 2, 31, 0, 0, 0}, incremento_mm,
     {2024, 2, 29, 0, 0, 0}, {" 2024", " 2", " 29", " 0", " 0", " 0"}},
    {"30 April plus one month", {2024, 5, 30, 0, 0, 0}, incremento_mm,
     {2024, 5, 31, 0, 0, 0}, {" 2024", " 5", " 31", " 0", " 0", " 0"}},
    {"31 May plus one month", {2024, 6, 31, 0, 0, 0}, incremento_mm,
     {2024, 6, 30, 0, 0, 0}, {" 2024", " 6", " 30", " 0", " 0", " 0"}},
    {"30 May plus one month", {2024, 6, 30, 0, 0, 0}, incremento_mm,
     {2024, 6, 30, 0, 0, 0}, {" 2024", " 6", " 30", " 0", " 0", " 0"}},
    {"28 January plus one month, leap year", {2024, 2, 28, 0, 0, 0}, incremento_mm,
     {2024, 2, 29, 0, 0, 0}, {" 2024", " 2", " 29", " 0", " 0", " 0"}},
    {"31 December plus one month", {2023, 13, 31, 0, 0, 0}, incremento_mm,
     {2024, 1, 31, 0, 0, 0}, {" 2024", " 1", " 31", " 0", " 0", " 0"}},
    {"31 January minus one month", {2024, 0, 31, 0, 0, 0}, incremento_mm,
     {2023, 12, 31, 0, 0, 0}, {" 2023", " 12", " 31", " 0", " 0", " 0"}},
    {"a month far out is not reduced modulo 12", {2024, 27, 10, 0, 0, 0}, incremento_mm,
     {2025, 1, 10, 0, 0, 0}, {" 2025", " 1", " 10", " 0", " 0", " 0"}},
    {"29 February of a leap year plus one year", {2025, 2, 29, 0, 0, 0}, incremento_aa,
     {2025, 2, 28, 0, 0, 0}, {" 2025", " 2", " 28", " 0", " 0", " 0"}},
    {"28 February before a leap year plus one year", {2024, 2, 28, 0, 0, 0}, incremento_aa,
     {2024, 2, 28, 0, 0, 0}, {" 2024", " 2", " 28", " 0", " 0", " 0"}},
    {"31 March plus one year", {2025, 3, 31, 0, 0, 0}, incremento_aa,
     {2025, 3, 31, 0, 0, 0}, {" 2025", " 3", " 31", " 0", " 0", " 0"}},
    {"second 0 plus 60", {2024, 5, 5, 10, 10, 60}, incremento_sc,
     {2024, 5, 5, 10, 11, 0}, {" 2024", " 5", " 5", " 10", " 11", " 0"}},
    {"second 59 plus 60", {2024, 5, 5, 10, 10, 119}, incremento_sc,
     {2024, 5, 5, 10, 11, 59}, {" 2024", " 5", " 5", " 10", " 11", " 59"}},
    {"second 0 minus 60", {2024, 5, 5, 10, 10, -60}, incremento_sc,
     {2024, 5, 5, 10, 9, 0}, {" 2024", " 5", " 5", " 10", " 9", " 0"}},
    {"second 59 minus 60", {2024, 5, 5, 10, 10, -1}, incremento_sc,
     {2024, 5, 5, 10, 9, 59}, {" 2024", " 5", " 5", " 10", " 9", " 59"}},
    {"125 minutes: one period only", {2024, 5, 5, 10, 125, 0}, incremento_mn,
     {2024, 5, 5, 11, 65, 0}, {" 2024", " 5", " 5", " 11", "59", " 0"}},
    {"58.5 plus one second is an overflow", {2024, 5, 5, 10, 10, 59.5}, incremento_sc,
     {2024, 5, 5, 10, 11, 0}, {" 2024", " 5", " 5", " 10", " 11", " 0"}},
    {"a rest below a millisecond becomes 0", {2024, 5, 5, 10, 10, 0.0004}, incremento_sc,
     {2024, 5, 5, 10, 10, 0}, {" 2024", " 5", " 5", " 10", " 10", " 0"}},
    // The seconds field shows three decimals; the state keeps the value.
    {"seconds shown to three decimals", {2024, 5, 5, 10, 10, 30.12345}, incremento_sc,
     {2024, 5, 5, 10, 10, 30.12345}, {" 2024", " 5", " 5", " 10", " 10", " 30.123"}},
    {"a millisecond half goes away from zero", {2024, 5, 5, 10, 10, 30.1225}, incremento_sc,
     {2024, 5, 5, 10, 10, 30.1225}, {" 2024", " 5", " 5", " 10", " 10", " 30.123"}},
    {"an exact binary half goes away from zero", {2024, 5, 5, 10, 10, 1.0625}, incremento_sc,
     {2024, 5, 5, 10, 10, 1.0625}, {" 2024", " 5", " 5", " 10", " 10", " 1.063"}},
    {"a millisecond is shown", {2024, 5, 5, 10, 10, 0.001}, incremento_sc,
     {2024, 5, 5, 10, 10, 0.001}, {" 2024", " 5", " 5", " 10", " 10", " .001"}},
    {"other procedures write the seconds in full", {2024, 5, 5, 10, 10, 30.12345}, incremento_mn,
     {2024, 5, 5, 10, 10, 30.12345}, {" 2024", " 5", " 5", " 10", " 10", " 30.12345"}},
    {"negative years pass through", {-44, 3, 0, 0, 0, 0}, incremento_gg,
     {-44, 2, 29, 0, 0, 0}, {"-44", " 2", " 29", " 0", " 0", " 0"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calendario, Riporti, testing::ValuesIn(casi_riporto));

// Covers what the table cannot see: 59.5 counts as an overflow, and 60 taken from it leaves -0.5,
// which has to end as plain zero. Since 0.0 == -0.0 holds, the comparison alone would accept a
// negative zero, hence the separate look at the sign bit.
TEST(Riporti, SecondsLeftNegativeBecomePositiveZero) {
    IstanteCivile s = stato_da({2024, 5, 5, 10, 10, 59.5});
    CampiMemoria campi;
    incremento_sc(s, campi);
    EXPECT_EQ(s.secondi, 0.0);
    EXPECT_FALSE(std::signbit(s.secondi));
}

// A carry through every unit writes the six fields once, in field order, when
// it is done; the seconds as their own procedure shows them.
TEST(Riporti, ChainWritesTheSixFieldsOnceInFieldOrder) {
    // Second 60 carries into minute 60, hour 24 and day 6 in turn, so every unit up to the day
    // moves. The added 2^-12 (about 0.00024 s) is exact in binary and survives the carry as a rest
    // below a millisecond; the seconds must still read " 0".
    IstanteCivile s = stato_da({2024, 5, 5, 23, 59, 60 + 0x1p-12});
    CampiMemoria campi;
    incremento_sc(s, campi);

    const std::array<Campo, 6> ordine = prova::campi_data_ora;
    // An assertion that ends the test, because the loop indexes the six-element ordine by the
    // number of writes.
    ASSERT_EQ(campi.scritture.size(), 6u);
    for (std::size_t i = 0; i < campi.scritture.size(); ++i)
        EXPECT_EQ(campi.scritture[i].first, ordine[i]) << "write " << i;
    EXPECT_EQ(campi.scritture.back().second, " 0");
    EXPECT_EQ(campi.data_ora(), (std::array<std::string, 6>{" 2024", " 5", " 6", " 0", " 0", " 0"}));
}

// A leading blank and a fraction are read as they stand, while an empty text and one that is no
// number both count as 0.
TEST(LeggiDataOra, ReadsTheSixFieldsAsNumbers) {
    CampiMemoria campi;
    const char* testi[] = {" 2025", " 6", "15.5", "", "abc", " 12.25"};
    // carica stores the text without running the change check; imposta would have emptied "abc"
    // before it could be read.
    for (std::size_t i = 0; i < 6; ++i) campi.carica(prova::campi_data_ora[i], testi[i]);
    const IstanteCivile s = leggi_data_ora(campi);
    EXPECT_EQ(s.anno, 2025);
    EXPECT_EQ(s.mese, 6);
    EXPECT_EQ(s.giorno, 15.5);
    EXPECT_EQ(s.ore, 0);
    EXPECT_EQ(s.minuti, 0);
    EXPECT_EQ(s.secondi, 12.25);
}

}  // namespace
}  // namespace quorvane
