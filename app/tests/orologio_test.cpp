// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <string_view>

#include "app/orologio.h"

namespace quorvane {
namespace {

// Checks the clock's side of the program: the hour and date texts made from a std::tm, the form of
// the texts read from the system clock, and the wait until the next whole second. Fixed instants
// are compared with exact texts, but the real clock can only be matched against a pattern. This
// helper takes the calendar's own numbers and shifts them to the tm convention, so June 2000
// becomes month 5 of year 100.
std::tm istante(int anno, int mese, int giorno, int ore, int minuti, int secondi) {
    std::tm t{};
    t.tm_year = anno - 1900;
    t.tm_mon = mese - 1;
    t.tm_mday = giorno;
    t.tm_hour = ore;
    t.tm_min = minuti;
    t.tm_sec = secondi;
    return t;
}

TEST(TestiOrologio, HourWithoutLeadingZeroAndDateInFixedFields) {
    struct Caso {
        const char* source;
        std::tm tempo;
        const char* ora;
        const char* data;
    };
    // The year is padded to four characters, the minus sign included, so -44 gives "-044"; a
    // longer year such as 12345 is not cut.
    const Caso casi[] = {
        {"one-digit hour", istante(2000, 6, 15, 9, 5, 3), "9.05.03", "15/06/2000"},
        {"two-digit hour", istante(1999, 12, 31, 23, 59, 7), "23.59.07", "31/12/1999"},
        {"midnight", istante(2024, 1, 1, 0, 0, 0), "0.00.00", "01/01/2024"},
        {"leap second", istante(2016, 12, 31, 23, 59, 60), "23.59.60", "31/12/2016"},
        {"year with leading zeros", istante(33, 4, 3, 15, 0, 0), "15.00.00", "03/04/0033"},
        {"five-digit year", istante(12345, 2, 28, 12, 30, 45), "12.30.45", "28/02/12345"},
        {"year before 0, still ten characters", istante(-44, 3, 15, 11, 0, 0), "11.00.00", "15/03/-044"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(testo_ora(c.tempo), c.ora);
        EXPECT_EQ(testo_data(c.tempo), c.data);
    }
}

// True when the text has the shape of the model: each "9" a digit, each other character itself.
bool ha_la_forma(std::string_view testo, std::string_view modello) {
    // Equal lengths are required first, so the loop can index modello with the same i.
    if (testo.size() != modello.size()) return false;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // isdigit is undefined for negative values other than EOF, which a plain char may hold,
        // hence the cast.
        const bool cifra = std::isdigit(static_cast<unsigned char>(testo[i]));
        if (modello[i] == '9' ? !cifra : testo[i] != modello[i]) return false;
    }
    return true;
}

TEST(OrologioSistema, ReadsTextsInTheExpectedForm) {
    const LetturaOrologio lettura = OrologioSistema{}.leggi();
    // Two patterns are needed because the hour has no leading zero: "9.05.03" fits the first,
    // "23.59.07" the second.
    EXPECT_TRUE(ha_la_forma(lettura.ora, "9.99.99") || ha_la_forma(lettura.ora, "99.99.99")) << lettura.ora;
    EXPECT_TRUE(ha_la_forma(lettura.data, "99/99/9999")) << lettura.data;
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// Live mode's wake-up: rounded up, so that it never comes before the second
// turns; on a whole second, the whole next one; before 1970 alike.
TEST(MillisecondiAlSecondo, RoundedUpToTheNextWholeSecond) {
    using namespace std::chrono;
    struct Caso {
        const char* nome;
        microseconds da_1970;
        int attesi;
    };
    // The answers run from 1 to 1000, never 0. One microsecond past a second leaves 999.999 ms,
    // which rounds up to 1000. At -9.75 s the next whole second is -9, so 750 ms remain; a
    // remainder taken towards zero would go wrong there.
    const Caso casi[] = {
        {"on a whole second", seconds(1752615000), 1000},
        {"one microsecond past it", seconds(1752615000) + microseconds(1), 1000},
        {"half a second past it", seconds(1752615000) + milliseconds(500), 500},
        {"a microsecond short of the next", seconds(1752615001) - microseconds(1), 1},
        {"999.4 ms short of it", seconds(1752615001) - microseconds(999400), 1000},
        {"before 1970, 250 ms past a second", seconds(-10) + milliseconds(250), 750},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The tick of system_clock differs between libraries and may be coarser than a
        // microsecond, so the conversion has to be explicit.
        EXPECT_EQ(millisecondi_al_secondo(system_clock::time_point(duration_cast<system_clock::duration>(c.da_1970))),
                  c.attesi);
    }
}

}  // namespace
}  // namespace quorvane
