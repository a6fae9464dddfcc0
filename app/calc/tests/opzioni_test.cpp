// SPDX-License-Identifier: MIT
#include "app/calc/opzioni.h"
#include "app/riga_comando/opzioni_comuni.h"
#include "testing/esito.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <sstream>

namespace quorvane {
namespace {

// Runs command lines through analizza_opzioni and checks either the parsed Opzioni or the one-line
// error it gives back. Bad command lines are rows of a table that drives one parameterized test,
// while accepted ones are checked field by field in tests of their own, grouped by dates, times,
// offsets, pictures and series. The last tests read the help text, comparing it with the option
// table, the README and the width of a terminal. This helper only lets a test write its arguments
// as a braced list.
std::variant<Opzioni, std::string> analizza(std::initializer_list<std::string_view> argomenti) {
    return analizza_opzioni(argomenti);
}

// One command line that must be refused. The views point at string literals, which live as long as
// the program, so rows can be copied freely.
struct Sbagliato {
    // Serves as the printed description and, once cleaned by nome_del_caso, as the test's name, so
    // it must differ from row to row.
    const char* source;
    std::vector<std::string_view> argomenti;
    const char* nominato;  // what the message must name
};

// No state of its own: it exists to hand one row to the test body.
class OpzioniSbagliate : public testing::TestWithParam<Sbagliato> {};

TEST_P(OpzioniSbagliate, OneLineNamingTheProblem) {
    const Sbagliato& c = GetParam();
    const auto esito = analizza_opzioni(c.argomenti);
    // Fatal, because the lines below dereference the message.
    ASSERT_TRUE(prova::errore_di(esito).has_value());
    // Looks for a fragment, so the rest of the wording may change as long as the rejected text or
    // option is still named.
    EXPECT_NE(prova::errore_di(esito)->find(c.nominato), std::string::npos) << *prova::errore_di(esito);
    // A caller prints the message as a single line, so text quoted from the user must not bring a
    // line break into it.
    EXPECT_EQ(prova::errore_di(esito)->find_first_of("\n\r"), std::string::npos) << *prova::errore_di(esito);
}

// The array must stand above the instantiation, which copies it during static initialization, in
// the order of this file. Dates follow the Gregorian rule for every year: 1900, 1500 and -100
// divide by 100 but not by 400, so 29 February is refused. Bounds apply to the value with its
// fraction, so hour 23.5 and second 59.5 are already too large. Control characters and direction
// overrides appear as '?' in the expected text.
const Sbagliato sbagliati[] = {
    {"month 13", {"--date", "2000-13-01"}, "month '13'"},
    {"month 0", {"--date", "2000-0-10"}, "month '0'"},
    {"day 0", {"--date", "2000-01-0"}, "day '0'"},
    {"day 32", {"--date", "2000-01-32"}, "day '32'"},
    {"31 April", {"--date", "2025-04-31"}, "day '31'"},
    {"30.5 April", {"--date", "2025-04-30.5"}, "day '30.5'"},
    {"29 February of a common year", {"--date", "2023-02-29"}, "day '29'"},
    {"1900 is no leap year", {"--date", "1900-02-29"}, "day '29'"},
    {"Gregorian rule also before 1582", {"--date", "1500-02-29"}, "day '29'"},
    {"-100 is no leap year", {"--date", "-100-02-29"}, "day '29'"},
    {"date of two parts", {"--date", "2000-01"}, "malformed date"},
    {"date with slashes", {"--date", "2000/01/01"}, "malformed date"},
    {"date with trailing text", {"--date", "2000-01-01x"}, "malformed date"},
    {"decimal comma", {"--date", "2000-1,5-01"}, "malformed date"},
    {"empty month", {"--date", "2000--01"}, "malformed date"},
    {"empty date", {"--date", ""}, "malformed date"},
    {"year beyond a double", {"--date", "1e400-01-01"}, "year '1e400'"},
    {"an offset of one hour digit", {"--time", "22:00+1:00"}, "malformed offset '+1:00'"},
    {"an offset of a day", {"--time", "22:00+24:00"}, "malformed offset '+24:00'"},
    {"an offset of 60 minutes", {"--time", "22:00-01:60"}, "malformed offset '-01:60'"},
    {"an offset of three digits", {"--time", "22:00+010"}, "malformed offset '+010'"},
    // Two offsets: the line names them, not the well-formed time as malformed.
    {"an offset, then Z", {"--time", "12:00:00+01:00Z"}, "the time '12:00:00' has two offsets, '+01:00' and 'Z'"},
    {"Z, then an offset", {"--time", "12:00:00Z+01:00"}, "the time '12:00:00' has two offsets, '+01:00' and 'Z'"},
    {"two offsets on --from",
     {"--from", "2025-06-15T22:00-0400z", "--count", "2", "--step", "1h"},
     "--from: the time '22:00' has two offsets, '-0400' and 'z'"},
    {"a right-to-left override shown escaped", {"--time", "12:00\u202e:00"}, "malformed time '12:00?:00'"},
    {"an offset with a blank",
     {"--from", "2025-06-15 22:00 +01:00", "--count", "2", "--step", "1h"},
     "--from: malformed time"},
    {"an offset on --to",
     {"--from", "2025-06-15 22:00", "--to", "2025-06-15T23:00+1", "--step", "1h"},
     "--to: malformed offset '+1'"},
    {"a whole instant in --date and --time",
     {"--date", "2025-06-15T22:00+02:00", "--time", "22:00"},
     "gives the time too"},
    {"a whole instant in --date, malformed", {"--date", "2025-06-15T25:00"}, "--date: hours '25'"},
    {"hour 24", {"--time", "24:00:00"}, "hours '24'"},
    {"hour -1", {"--time", "-1:00:00"}, "hours '-1'"},
    {"hour 23.5", {"--time", "23.5:00:00"}, "hours '23.5'"},
    {"minute 60", {"--time", "12:60:00"}, "minutes '60'"},
    {"second 59.5", {"--time", "12:00:59.5"}, "seconds '59.5'"},
    {"time of one part", {"--time", "12"}, "malformed time"},
    {"time with an empty second", {"--time", "12:00:"}, "malformed time"},
    {"time with an empty minute", {"--time", "12:"}, "malformed time"},
    {"time of four parts", {"--time", "12:00:00:00"}, "malformed time"},
    {"time with blanks", {"--time", "12: 00:00"}, "malformed time"},
    {"longitude 181", {"--longitude", "181"}, "longitude '181'"},
    {"longitude -180.5", {"--longitude", "-180.5"}, "longitude '-180.5'"},
    {"longitude text", {"--longitude", "abc"}, "longitude 'abc'"},
    {"longitude with comma", {"--longitude", "12,5"}, "longitude '12,5'"},
    {"longitude lone sign", {"--longitude", "-"}, "longitude '-'"},
    {"longitude infinite", {"--longitude", "1e999"}, "longitude '1e999'"},
    {"zone 15", {"--zone", "15"}, "zone '15'"},
    {"zone -12.5", {"--zone", "-12.5"}, "zone '-12.5'"},
    {"zone empty", {"--zone="}, "zone ''"},
    {"unknown option", {"--foo"}, "unknown option '--foo'"},
    {"unknown option with a value", {"--foo=1"}, "unknown option '--foo'"},
    {"stray argument", {"2000-01-01"}, "unexpected argument '2000-01-01'"},
    {"date without value", {"--date"}, "--date needs a value"},
    {"time without value", {"--json", "--time"}, "--time needs a value"},
    {"longitude without value", {"--longitude"}, "--longitude needs a value"},
    {"png without value", {"--png"}, "--png needs a value"},
    {"flag with a value", {"--json=yes"}, "--json takes no value"},
    {"view 4", {"--png", "a.png", "--view", "4"}, "view '4'"},
    {"view 0", {"--png", "a.png", "--view", "0"}, "view '0'"},
    {"an option taken for a file name", {"--png", "--json"}, "option --png needs a value (FILE)"},
    {"tz together with zone", {"--tz", "Europe/Rome", "--zone", "1"}, "--tz cannot be combined with --zone"},
    {"size zero", {"--png", "a.png", "--size", "0x10"}, "size '0x10'"},
    {"size of one number", {"--png", "a.png", "--size", "100"}, "size '100'"},
    {"size without height", {"--png", "a.png", "--size", "100x"}, "size '100x'"},
    {"size negative", {"--png", "a.png", "--size", "-5x10"}, "size '-5x10'"},
    {"size fractional", {"--png", "a.png", "--size", "10.5x10"}, "size '10.5x10'"},
    {"size too large", {"--png", "a.png", "--size", "8193x10"}, "size '8193x10'"},
    {"size without png", {"--size", "10x10"}, "--size is only used with --png"},
    {"control characters stay off the line", {"--foo\nbar"}, "'--foo?bar'"},
};

// The test library finds this by argument-dependent lookup, so it must stay in the namespace of
// Sbagliato. Without it a failing row would be printed as raw bytes.
void PrintTo(const Sbagliato& c, std::ostream* os) { *os << c.source; }

// Test names may hold only letters, digits and underscores, so "-100 is no leap year" becomes
// "_100_is_no_leap_year". Sources that differ only in punctuation would give the same name, and
// the test library refuses duplicates.
std::string nome_del_caso(const testing::TestParamInfo<Sbagliato>& info) {
    std::string nome = info.param.source;
    // The cast in the test is needed because isalnum is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    for (char& c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Calc, OpzioniSbagliate, testing::ValuesIn(sbagliati), nome_del_caso);

TEST(Opzioni, DefaultsAreClockInstantLongitudeZoneZeroSolarUprightPicture) {
    const auto esito = analizza({});
    ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
    const Opzioni& o = prova::valore_di(esito);
    // Options that were not given stay empty instead of holding a default, so the code that uses
    // them can tell an absent value from a typed 0.
    EXPECT_FALSE(o.data);
    EXPECT_FALSE(o.ora);
    EXPECT_FALSE(o.comuni.longitudine) << "the longitude is then 0";
    EXPECT_FALSE(o.comuni.fuso) << "the zone comes from the time zone's rules";
    EXPECT_FALSE(o.comuni.legale);
    EXPECT_EQ(o.formato, Formato::testo);
    EXPECT_FALSE(o.png);
    EXPECT_FALSE(o.comuni.aiuto);
    // The view and the picture's size do get real defaults, even though no picture was asked for.
    EXPECT_EQ(o.comuni.visione, Visione::Radrizzata);
    EXPECT_EQ(o.larghezza_px, 1024);
    EXPECT_EQ(o.altezza_px, 768);
}

TEST(Opzioni, DatesAtTheEdgesOfTheWindowsChecks) {
    struct Caso {
        const char* source;
        const char* testo;
        Data attesa;
    };
    // Years 0 and 2000 divide by 400 and -4 by 4 only, so all three have a 29 February. A leading
    // minus belongs to the year, and so does the one in an exponent: "1e-3-01-01" splits into year
    // 0.001, month 1 and day 1. Month 2.5 is no whole month whose length could be looked up, so
    // day 31 passes.
    const Caso casi[] = {
        {"negative year", "-500-03-01", {-500, 3, 1}},
        {"year 0 is a leap year", "0-02-29", {0, 2, 29}},
        {"-4 is a leap year", "-4-02-29", {-4, 2, 29}},
        {"2000 is a leap year", "2000-02-29", {2000, 2, 29}},
        {"last day of the year", "2025-12-31", {2025, 12, 31}},
        {"a fractional month is checked against 31 days only", "2025-2.5-31", {2025, 2.5, 31}},
        {"fractional day", "2025-06-15.75", {2025, 6, 15.75}},
        {"year with an exponent", "1e-3-01-01", {0.001, 1, 1}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const auto esito = analizza({"--date", c.testo});
        ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
        // The date is optional and is dereferenced below, so a missing one must stop the test
        // here.
        ASSERT_TRUE(prova::valore_di(esito).data);
        // Compared exactly: the parser must return the double nearest to the typed text, with no
        // rounding of its own.
        EXPECT_EQ(prova::valore_di(esito).data->anno, c.attesa.anno);
        EXPECT_EQ(prova::valore_di(esito).data->mese, c.attesa.mese);
        EXPECT_EQ(prova::valore_di(esito).data->giorno, c.attesa.giorno);
    }
}

TEST(Opzioni, TimesAtTheEdgesOfTheWindowsChecks) {
    struct Caso {
        const char* testo;
        Ora attesa;
    };
    // Fractions stay in the part where they were typed: 12.5 hours is not turned into 12 hours and
    // 30 minutes, and 30.5 minutes leaves the seconds at 0. The seconds may be left out and then
    // count as 0, but the minutes may not, since "12" alone is malformed.
    const Caso casi[] = {
        {"0:0:0", {0, 0, 0}},
        {"23:59:59", {23, 59, 59}},
        {"22:30:15.25", {22, 30, 15.25}},
        {"12.5:30.5:0", {12.5, 30.5, 0}},
        {"22:30", {22, 30, 0}},
        {"0:30.5", {0, 30.5, 0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto esito = analizza({"--time", c.testo});
        ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
        ASSERT_TRUE(prova::valore_di(esito).ora);
        EXPECT_EQ(prova::valore_di(esito).ora->ore, c.attesa.ore);
        EXPECT_EQ(prova::valore_di(esito).ora->minuti, c.attesa.minuti);
        EXPECT_EQ(prova::valore_di(esito).ora->secondi, c.attesa.secondi);
    }
}

TEST(Opzioni, LongitudeAndZoneKeepTheirTextsUpToTheBounds) {
    // Mixes the two ways of giving a value, after an equals sign and as the next argument. In the
    // second, "+12" is taken as the value although it starts with a sign.
    const auto esito = analizza({"--longitude=-180", "--zone", "+12", "--legal"});
    ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
    // Both stay text, exactly as typed, so the plus sign of "+12" is still there. Longitude -180
    // is accepted, while -180.5 is in the table of refused values.
    EXPECT_EQ(prova::valore_di(esito).comuni.longitudine, "-180");
    EXPECT_EQ(prova::valore_di(esito).comuni.fuso, "+12");
    EXPECT_TRUE(prova::valore_di(esito).comuni.legale);
}

TEST(Opzioni, PictureOptionsAndLaterOptionsOverride) {
    // The view and the file name are given twice, and the last one wins: view 2 gives way to 3,
    // and a.png to b.png. Options standing between the repeats keep their effect.
    const auto esito =
        analizza({"--png", "a.png", "--view", "2", "--size=640x480", "--view=3", "--json", "--png", "b.png"});
    ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
    EXPECT_EQ(prova::valore_di(esito).png, "b.png");
    EXPECT_EQ(prova::valore_di(esito).comuni.visione, Visione::Rovesciata);
    EXPECT_EQ(prova::valore_di(esito).larghezza_px, 640);
    EXPECT_EQ(prova::valore_di(esito).altezza_px, 480);
    EXPECT_EQ(prova::valore_di(esito).formato, Formato::json);
}

TEST(Opzioni, ViewChoosesTheDialReadingAlsoWithoutAPicture) {
    // Unlike --size, which is refused without --png, the view is accepted alone.
    const auto esito = analizza({"--view", "2"});
    ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
    EXPECT_EQ(prova::valore_di(esito).comuni.visione, Visione::SemiRadrizzata);
}

TEST(Opzioni, FileNameThatBeginsWithADashNeedsTheEqualsSign) {
    // Everything after the equals sign is the value, even when it looks like an option. Written as
    // two arguments, the same words are refused with "needs a value", as the table of bad command
    // lines shows.
    const auto esito = analizza({"--png=--json"});
    ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
    EXPECT_EQ(prova::valore_di(esito).png, "--json");
    // The text format shows that --json was used up as the file name and not read as a flag too.
    EXPECT_EQ(prova::valore_di(esito).formato, Formato::testo);
}

TEST(Opzioni, SeriesInstantsWithoutSecondsStartAtSecondZero) {
    // The two instants use the two accepted separators, a blank and a T, and both leave the
    // seconds out.
    const auto esito = analizza({"--from", "2025-06-15 22:30", "--to", "2025-06-15T23:00", "--step", "10m"});
    ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
    const Opzioni& o = prova::valore_di(esito);
    // The series is tested first, so its end is looked at only when there is a series. Both are
    // dereferenced below.
    ASSERT_TRUE(o.serie && o.serie->a);
    EXPECT_EQ(o.serie->da.ore, 22);
    EXPECT_EQ(o.serie->da.minuti, 30);
    EXPECT_EQ(o.serie->da.secondi, 0);
    EXPECT_EQ(o.serie->a->ore, 23);
    EXPECT_EQ(o.serie->a->secondi, 0);
}

// An ISO 8601 offset after the time says which reading of the clock is
// meant; the date and the time keep their own checks.
TEST(Opzioni, AnOffsetAfterTheTimeIsReadInSecondsEast) {
    struct Caso {
        std::vector<std::string_view> argomenti;
        double ore, minuti, secondi;
        // Empty means that no offset was typed, which is not the same as 0, the value that Z
        // gives.
        std::optional<std::int64_t> scarto;
    };
    // The sign covers the whole offset, so -00:19:32 is -(19 * 60 + 32) = -1172 seconds, and +0530
    // is 19800. A sign right after an exponent's e belongs to the number: in "15e-1+01" the
    // seconds are 1.5 and the offset is +01, while "15e-1" alone has no offset.
    const Caso casi[] = {
        {{"--time", "02:30:00+01:00"}, 2, 30, 0, 3600},
        {{"--time", "02:30-04:00"}, 2, 30, 0, -4 * 3600},
        {{"--time", "02:30:15.5+0530"}, 2, 30, 15.5, 5 * 3600 + 30 * 60},
        {{"--time", "02:30Z"}, 2, 30, 0, 0},
        {{"--time", "23:59:59-00:19:32"}, 23, 59, 59, -(19 * 60 + 32)},
        {{"--time", "02:30:15e-1+01"}, 2, 30, 1.5, 3600},
        {{"--time", "02:30:15e-1"}, 2, 30, 1.5, std::nullopt},
        {{"--date", "2025-10-26T02:30:00+01:00"}, 2, 30, 0, 3600},
        {{"--date", "2025-10-26 02:30"}, 2, 30, 0, std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.argomenti[1]));
        const auto esito = analizza_opzioni(c.argomenti);
        ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
        const Opzioni& o = prova::valore_di(esito);
        // Holds for the --date rows too, because a whole instant given to --date fills the time as
        // well as the date.
        ASSERT_TRUE(o.ora);
        EXPECT_EQ(o.ora->ore, c.ore);
        EXPECT_EQ(o.ora->minuti, c.minuti);
        EXPECT_EQ(o.ora->secondi, c.secondi);
        EXPECT_EQ(o.scarto, c.scarto);
        // The day shows that the date part was cut off cleanly at the T or the blank.
        if (c.argomenti[0] == "--date") {
            ASSERT_TRUE(o.data);
            EXPECT_EQ(o.data->giorno, 26);
        }
    }
    // Both ends read 02:30 on the clock, but the first is 00:30 UTC and the second 01:30 UTC. Only
    // the offsets keep this series from having no length, so each end must store its own.
    const auto serie =
        analizza({"--from", "2025-10-26T02:30:00+02:00", "--to", "2025-10-26 02:30+01:00", "--step", "10m"});
    ASSERT_FALSE(prova::errore_di(serie)) << *prova::errore_di(serie);
    EXPECT_EQ(prova::valore_di(serie).serie->scarto_da, 7200);
    EXPECT_EQ(prova::valore_di(serie).serie->scarto_a, 3600);
}

TEST(Opzioni, HelpEndsTheParse) {
    // The unknown option after --help is not reported, since reading stops there; the valid one
    // before it does no harm.
    const auto esito = analizza({"--json", "--help", "--bogus"});
    EXPECT_FALSE(prova::errore_di(esito));
    EXPECT_TRUE(prova::valore_di(esito).comuni.aiuto);
}

// Every option of the table, each under the heading of its topic, the topics
// in their order; the output's fields and the methods are the manual's.
TEST(Opzioni, HelpNamesEveryOptionUnderItsTopic) {
    const std::string aiuto = testo_aiuto();
    for (const DefinizioneOpzione& d : opzioni_calc()) {
        SCOPED_TRACE(d.nome);
        // The line breaks on both sides make the search match a heading that fills its line, not
        // the same word inside a sentence.
        const std::string titolo = std::string("\n") + titolo_tema(d.tema) + ":\n";
        const std::size_t inizio = aiuto.find(titolo);
        ASSERT_NE(inizio, std::string::npos) << aiuto;
        // A topic's block ends at the first blank line after its heading.
        const std::size_t fine = aiuto.find("\n\n", inizio + 1);
        // The two leading blanks tie the match to the start of an entry, so a mention of the
        // option inside another's description does not count. Only help has a short form in front.
        const std::string nome = std::string_view(d.nome) == "help" ? "-h, --help" : std::string("  --") + d.nome;
        const std::size_t dove = aiuto.find(nome + (d.valore ? std::string(" ") + d.valore : std::string()), inizio);
        // An option that is not found gives npos, which is never less than the end of the block,
        // so a missing entry fails just like a misplaced one.
        EXPECT_LT(dove, fine) << "--" << d.nome << " is not under " << titolo_tema(d.tema);
    }
    // Each heading's position becomes the lower bound for the next, so two headings that swap
    // places fail.
    std::size_t dopo = 0;
    for (const char* titolo :
         {"Instant:", "Series:", "Place:", "Apparent place:", "Output:", "Picture:", "Preferences:", "General:"}) {
        const std::size_t dove = aiuto.find(std::string("\n") + titolo + "\n");
        EXPECT_GT(dove, dopo) << titolo << " out of its order";
        dopo = dove;
    }
    EXPECT_NE(aiuto.find("man quorvane-calc"), std::string::npos);
    // It lists no field: the manual does, with the units.
    EXPECT_EQ(aiuto.find("hour_angle_deg"), std::string::npos);
    const auto righe = std::count(aiuto.begin(), aiuto.end(), '\n');
    // A ceiling on the help's length: an option that needs more lines than are left has to move
    // its details to the manual.
    EXPECT_LE(righe, 121) << "the fields, the zone's rules and the methods belong in the manual";
}

// The README's usage block is what --help prints, the build's addresses aside.
TEST(Opzioni, ReadmeUsageIsTheHelp) {
    std::ifstream file(QUORVANE_SORGENTI "/README.md");
    ASSERT_TRUE(file) << "no README.md";
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    const std::string readme((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The search for the block starts at this heading, so an earlier text block in the README is
    // not taken for the usage.
    const std::size_t sezione = readme.find("\n### Usage\n");
    ASSERT_NE(sezione, std::string::npos);
    const std::string apertura = "```text\n";
    const std::size_t inizio = readme.find(apertura, sezione);
    ASSERT_NE(inizio, std::string::npos);
    const std::size_t fine = readme.find("\n```\n", inizio);
    ASSERT_NE(fine, std::string::npos);
    std::string atteso = testo_aiuto();
    // Cuts by length alone, which relies on the help ending with exactly this text.
    atteso.resize(atteso.size() - testo_segnalazioni().size());
    // The line break before the closing fence belongs to the help, hence the + 1. With the opening
    // at 100, its 8 characters and the closing found at 200, the piece starts at 108 and is 200 +
    // 1 - 100 - 8 = 93 characters long.
    EXPECT_EQ(readme.substr(inizio + apertura.size(), fine + 1 - inizio - apertura.size()), atteso);
}

// Every line of --help fits a terminal of 80 columns, leaving the last free.
TEST(Opzioni, HelpLinesFitIn79Columns) {
    std::istringstream aiuto(testo_aiuto());
    std::string riga;
    for (int numero = 1; std::getline(aiuto, riga); ++numero) {
        // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
        // skipped, so an accented letter stored as C3 A8 counts once. This takes every character
        // to be one column wide.
        const auto colonne = std::count_if(riga.begin(), riga.end(), [](char c) { return (c & 0xC0) != 0x80; });
        // Not fatal, so one run lists all the lines that are too long.
        EXPECT_LE(colonne, 79) << "line " << numero << ": " << riga;
    }
}

}  // namespace
}  // namespace quorvane
