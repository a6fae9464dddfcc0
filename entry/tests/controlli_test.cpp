// SPDX-License-Identifier: MIT
#include "entry/controlli.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "testing/campi_memoria.h"
#include "testing/testo_accettato.h"

namespace quorvane {
namespace {

using prova::CampiMemoria;
using prova::testo_accettato;

// Pins both field checks by tables that give a text, the text expected afterwards and the number
// of redraws. Change checks are set off by imposta, as typing would do, whereas focus-loss checks
// are called directly on texts put in by carica, which runs no check. As every change check
// redraws once, the count tells whether a correction was written and its nested check ran. The
// remaining tests cover what one field's check may read or alter in the others.
struct CasoCambio {
    const char* source;
    Campo campo;
    const char* prima;    // the field's text before the keystroke or paste
    const char* scritto;  // the text the keystroke or paste leaves
    const char* dopo;     // the text once the checks have run
    // Month "13" gives 2: the first check redraws and writes "12", and that write runs a second
    // check, which redraws and finds nothing to correct. A field emptied by the user gives 1,
    // because writing "" over "" raises nothing.
    int ridisegni;        // one per check run, nested ones included
};

// A failing case is named by its source.
void PrintTo(const CasoCambio& c, std::ostream* os) { *os << c.source; }

// clang-format off
const CasoCambio casi_cambio[] = {
    {"month: 1 typed",                       Campo::mese, "",    "1",     "1",     1},
    {"month: 3 typed after the 1",           Campo::mese, "1",   "13",    "12",    2},
    {"month: 0",                             Campo::mese, "",    "0",     "1",     2},
    {"month: a fraction inside the range",   Campo::mese, "2",   "2.5",   "2.5",   1},
    {"month: beyond any double",             Campo::mese, "",    "1e400", "12",    2},
    {"month: below any double",              Campo::mese, "",    "-1e400","1",     2},
    {"day: 0",                               Campo::giorno, "",    "0",     "1",     2},
    {"day: 32",                              Campo::giorno, "3",   "32",    "31",    2},
    {"day: 31 stays",                        Campo::giorno, "3",   "31",    "31",    1},
    {"hours: 0 stays",                       Campo::ore, "",    "0",     "0",     1},
    {"hours: 24",                            Campo::ore, "2",   "24",    "23",    2},
    {"hours: negative",                      Campo::ore, "5",   "-5",    "0",     2},
    {"minutes: 0 stays",                     Campo::minuti, "",    "0",     "0",     1},
    {"minutes: 60",                          Campo::minuti, "6",   "60",    "59",    2},
    {"seconds: 0 stays",                     Campo::secondi, "",    "0",     "0",     1},
    {"seconds: 59.5",                        Campo::secondi, "59.",  "59.5", "59",    2},
    {"seconds: 30.25 stays",                 Campo::secondi, "30.2", "30.25","30.25", 1},
    {"seconds: a tiny negative",             Campo::secondi, "",    "-1e-300", "0",   2},
    {"year: no bounds",                      Campo::anno, "",    "1e400", "1e400", 1},
    {"year: a negative year pasted whole",   Campo::anno, "",    "-2024", "-2024", 1},
    {"year: minus typed in front of digits", Campo::anno, "44",  "-44",   "-44",   1},
    {"year: a lone minus typed first",       Campo::anno, "",    "-",     "",      2},
    {"month: a lone minus typed first",      Campo::mese, "",    "-",     "",      2},
    {"year: a letter",                       Campo::anno, "202", "202a",  "",      2},
    {"day: a letter",                        Campo::giorno, "",    "x",     "",      2},
    {"seconds: a comma",                     Campo::secondi, "1",   "1,",    "",      2},
    {"hours: a lone point",                  Campo::ore, "",    ".",     "",      2},
    {"minutes: emptied by the user",         Campo::minuti, "7",   "",      "",      1},
    {"longitude: a lone minus stays",        Campo::longitudine, "",    "-",     "-",     1},
    {"longitude: no bounds while typing",    Campo::longitudine, "20",  "200",   "200",   1},
    {"longitude: minus and a letter",        Campo::longitudine, "-",   "-a",    "",      2},
    {"longitude: blank and minus",           Campo::longitudine, "",    " -",    "",      2},
    {"zone: a fraction",                     Campo::fuso, "5.",  "5.5",   "5.5",   1},
    {"zone: a letter",                       Campo::fuso, "1",   "1h",    "",      2},
};
// clang-format on

class ControlloCambio : public testing::TestWithParam<CasoCambio> {};

// In every row prima differs from scritto; were they equal, imposta would raise no check and the
// redraw count would be 0.
TEST_P(ControlloCambio, CorrectsInPlace) {
    const CasoCambio& c = GetParam();
    CampiMemoria campi;
    campi.carica(c.campo, c.prima);
    campi.imposta(c.campo, c.scritto);
    EXPECT_EQ(campi.testo(c.campo), c.dopo);
    EXPECT_EQ(campi.ridisegni, c.ridisegni);
    EXPECT_TRUE(testo_accettato(c.campo, c.dopo));
    // Ties the helper testo_accettato to the check itself: a text is acceptable exactly when the
    // check leaves it alone. The conversion to std::string makes this a comparison of contents,
    // not of pointers.
    EXPECT_EQ(testo_accettato(c.campo, c.scritto), std::string(c.scritto) == c.dopo);
}

INSTANTIATE_TEST_SUITE_P(Controlli, ControlloCambio, testing::ValuesIn(casi_cambio));

// A change check may correct the field it runs for and no other, even when the new value makes
// another one invalid.
TEST(ControlloCambio, TouchesNoOtherField) {
    CampiMemoria campi;
    // 7 lies within the bounds of every field, so no later difference can come from the starting
    // texts.
    for (Campo campo : prova::tutti_i_campi) campi.carica(campo, "7");
    // Valid for month 7 but not for month 4, which is set next.
    campi.carica(Campo::giorno, "31");
    campi.imposta(Campo::mese, "4");  // a shorter month does not re-check the day
    // Beyond the bound, so that a correcting write with its nested check is covered too, not just
    // a plain change.
    campi.imposta(Campo::ore, "99");
    for (Campo campo : prova::tutti_i_campi) {
        if (campo != Campo::mese && campo != Campo::ore) {
            EXPECT_EQ(campi.testo(campo), campo == Campo::giorno ? "31" : "7");
        }
    }
}

// One row of the focus-loss table. anno and mese matter only to the rows of the day; the others
// leave them empty.
struct CasoUscita {
    const char* source;
    Campo campo;
    // An empty year reads as 0, which is a leap year, so day 29 of February stays. 2023.5 rounds
    // to 2024 and keeps it as well, while 4294967300, a century not divisible by 400, cuts it to
    // 28.
    const char* anno;  // Text1, read by the day's check
    // A month that is empty or a fraction, such as 4.4, has no length, so day 31 is left as it is
    // and not measured against April.
    const char* mese;  // Text2, read by the day's check
    const char* testo;
    const char* dopo;
    // The year and day checks do not redraw by themselves: 0 when the text stays, 1 when a
    // correction sets off the change check. Longitude and zone redraw first, which makes it 1 and
    // 2. The fields without a focus-loss check stay at 0.
    int ridisegni;
};

// GoogleTest finds this by the namespace of its argument, so it has to stay in the same one as
// CasoUscita.
void PrintTo(const CasoUscita& c, std::ostream* os) { *os << c.source; }

// clang-format off
const CasoUscita casi_uscita[] = {
    {"year: a number stays",             Campo::anno, "",     "",    "2024", "2024", 0},
    {"year: not a number",               Campo::anno, "",     "",    "20x",  "",     1},
    {"month: no focus-loss check",       Campo::mese, "",     "",    "13",   "13",   0},
    {"hours: no focus-loss check",       Campo::ore, "",     "",    "x",    "x",    0},
    {"minutes: no focus-loss check",     Campo::minuti, "",     "",    "99",   "99",   0},
    {"seconds: no focus-loss check",     Campo::secondi, "",     "",    "-",    "-",    0},
    {"longitude: a lone minus",          Campo::longitudine, "",     "",    "-",    "0",    2},
    {"longitude: empty",                 Campo::longitudine, "",     "",    "",     "0",    2},
    {"longitude: 200",                   Campo::longitudine, "",     "",    "200",  "180",  2},
    {"longitude: -200",                  Campo::longitudine, "",     "",    "-200", "-180", 2},
    {"longitude: on the bound",          Campo::longitudine, "",     "",    "-180", "-180", 1},
    {"longitude: a fraction beyond",     Campo::longitudine, "",     "",    "180.5","180",  2},
    {"longitude: inside",                Campo::longitudine, "",     "",    "12.5", "12.5", 1},
    {"longitude: beyond any double",     Campo::longitudine, "",     "",    "-1e400","-180",2},
    {"zone: 13, Tonga's, stays",         Campo::fuso, "",     "",    "13",   "13",   1},
    {"zone: 15",                         Campo::fuso, "",     "",    "15",   "14",   2},
    {"zone: -13",                        Campo::fuso, "",     "",    "-13",  "-12",  2},
    {"zone: 5.5 stays",                  Campo::fuso, "",     "",    "5.5",  "5.5",  1},
    {"zone: a lone minus",               Campo::fuso, "",     "",    "-",    "0",    2},
    {"zone: already 0",                  Campo::fuso, "",     "",    "0",    "0",    1},
    {"day 31 of April",                  Campo::giorno, "2024", "4",   "31",   "30",   1},
    {"day 31 of May",                    Campo::giorno, "2024", "5",   "31",   "31",   0},
    {"day 31 of December",               Campo::giorno, "2024", "12",  "31",   "31",   0},
    {"day 30 of June",                   Campo::giorno, "2024", "6",   "30",   "30",   0},
    {"day 29 of February, common year",  Campo::giorno, "2023", "2",   "29",   "28",   1},
    {"day 29 of February, leap year",    Campo::giorno, "2024", "2",   "29",   "29",   0},
    {"day 30 of February, leap year",    Campo::giorno, "2024", "2",   "30",   "29",   1},
    {"day 29 of February, 1900",         Campo::giorno, "1900", "2",   "29",   "28",   1},
    {"day 29 of February, year 0",       Campo::giorno, "",     "2",   "29",   "29",   0},
    {"day 29 of February, year 2023.5",  Campo::giorno, "2023.5","2",  "29",   "29",   0},
    {"day 29 of February, 2^32 + 2",     Campo::giorno, "4294967298", "2", "29", "28", 1},
    {"day 29 of February, 2^32 + 8",     Campo::giorno, "4294967304", "2", "29", "29", 0},
    {"day 29 of February, 2^32 + 4",     Campo::giorno, "4294967300", "2", "29", "28", 1},
    {"day 28.5 of February",             Campo::giorno, "2023", "2",   "28.5", "28",   1},
    {"day 31, empty month",              Campo::giorno, "2024", "",    "31",   "31",   0},
    {"day 31, month 2.5",                Campo::giorno, "2024", "2.5", "31",   "31",   0},
    {"day 31, month 4.4",                Campo::giorno, "2024", "4.4", "31",   "31",   0},
    {"day not a number",                 Campo::giorno, "2024", "4",   "3x",   "",     1},
    {"day empty",                        Campo::giorno, "2024", "4",   "",     "",     0},
};
// clang-format on

class ControlloUscita : public testing::TestWithParam<CasoUscita> {};

// Calls the check once on prepared fields. Texts such as "20x" or month 13 can be tested only
// because carica bypasses the change check, which would have corrected them beforehand.
TEST_P(ControlloUscita, CorrectsOnLeaving) {
    const CasoUscita& c = GetParam();
    CampiMemoria campi;
    campi.carica(Campo::anno, c.anno);
    campi.carica(Campo::mese, c.mese);
    // Has to come after the year and the month: when one of those is the field under test, this
    // replaces the empty text just loaded into it.
    campi.carica(c.campo, c.testo);
    controllo_uscita(c.campo, campi, campi.pulisci);
    EXPECT_EQ(campi.testo(c.campo), c.dopo);
    EXPECT_EQ(campi.ridisegni, c.ridisegni);
}

INSTANTIATE_TEST_SUITE_P(Controlli, ControlloUscita, testing::ValuesIn(casi_uscita));

// The day's check reads the year and the month from their fields as they stand.
TEST(ControlloUscita, DayCheckReadsTheYearAndTheMonthFromTheirFields) {
    // The texts have the leading blank that the carry procedures write, which must not keep them
    // from being read as numbers.
    CampiMemoria campi;
    campi.carica(Campo::anno, " 2024");
    campi.carica(Campo::mese, " 2");
    campi.carica(Campo::giorno, " 30");
    controllo_uscita(Campo::giorno, campi, campi.pulisci);
    EXPECT_EQ(campi.testo(Campo::giorno), "29");
    // Only the year changes, and the day still holds the "29" of the first check. The second
    // result, 28, shows that the year is read afresh at each call and not remembered.
    campi.carica(Campo::anno, " 2023");
    controllo_uscita(Campo::giorno, campi, campi.pulisci);
    EXPECT_EQ(campi.testo(Campo::giorno), "28");
}

// Goes through imposta throughout, so the change checks run as they would while typing. They hold
// the day to 31 whatever the month; its real length counts only on leaving the field.
TEST(ControlloUscita, DayIsCheckedOnlyWhenItsFieldIsLeft) {
    CampiMemoria campi;
    campi.imposta(Campo::anno, "2024");
    campi.imposta(Campo::mese, "5");
    campi.imposta(Campo::giorno, "31");
    // May has 31 days, so this first check changes nothing.
    controllo_uscita(Campo::giorno, campi, campi.pulisci);
    // Runs the month's change check alone, so day 31 outlives the change to April until the day
    // field is left again.
    campi.imposta(Campo::mese, "4");
    EXPECT_EQ(campi.testo(Campo::giorno), "31");
    controllo_uscita(Campo::giorno, campi, campi.pulisci);
    EXPECT_EQ(campi.testo(Campo::giorno), "30");
}

}  // namespace
}  // namespace quorvane
