// SPDX-License-Identifier: MIT
#include "astro/testo_campo.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace quorvane {
namespace {

// Tests the three functions that turn field text into numbers and back: valore_campo reads
// leniently whatever number the text begins with, testo_numerico accepts only a text that is one
// whole number, and testo_campo writes. The same pair of text and value serves both directions, as
// input and expected result or the reverse. The last two tests join the functions in a round trip
// and repeat a few answers under other process locales.
struct CasoValore {
    const char* testo;
    double valore;
};

TEST(ValoreCampo, ReadsTheNumberTheTextBeginsWith) {
    // Blanks are dropped even between digits, so "1 2" reads as 12. An exponent counts only if
    // digits follow it: "3e+" gives 3. A text that begins with no number gives 0, and so does the
    // underflowing "1e-400".
    const CasoValore casi[] = {
        {"2024", 2024}, {" 2024", 2024}, {"-3", -3},  {"+7", 7},     {".5", 0.5},    {"-.25", -0.25},
        {"12.5", 12.5}, {"12,5", 12},  // comma is no decimal point
        {"1 2", 12},    {"\t3\n4 ", 34}, {"- 5", -5}, {"1e3", 1000}, {"1E-2", 0.01}, {"2.5e+1x", 25},
        {"3e", 3},      {"3e+", 3},      {"3ex", 3},  {"5.", 5},     {"1.5.3", 1.5}, {"12abc", 12},
        {"", 0},        {"-", 0},        {".", 0},    {"abc", 0},    {"+-3", 0},     {"e5", 0},
        {"inf", 0},     {"nan", 0},      {"0x10", 0}, {"1e-400", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(valore_campo(c.testo), c.valore);
    }
}

TEST(ValoreCampo, OverflowGivesAnInfinityOfItsSign) {
    EXPECT_EQ(valore_campo("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(valore_campo("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(valore_campo("1e308"), 1e308);
}

struct CasoNumerico {
    const char* testo;
    bool numerico;
};

TEST(TestoNumerico, AcceptsOneNumberBetweenBlanks) {
    // Stricter than valore_campo: blanks may stand only at the ends, and "1e" or "12abc"-like
    // tails are refused rather than cut off.
    const CasoNumerico casi[] = {
        {"12", true},   {" 12 ", true}, {"-1.5", true},    {"+3", true},    {".5", true},     {"5.", true},
        {"1e5", true},  {"1E-5", true}, {"2.5e+10", true}, {" 2024", true}, {"", false},      {" ", false},
        {"-", false},   {"+", false},   {".", false},      {"-.", false},   {"1e", false},    {"1e+", false},
        {"e5", false},  {"1a", false},  {"1 2", false},    {"1..2", false}, {"1.2.3", false}, {"12,5", false},
        {"--1", false}, {"inf", false}, {"nan", false},    {"0x1A", false}, {"1e5.5", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(testo_numerico(c.testo), c.numerico);
    }
}

TEST(TestoCampo, WritesTheShortestTextWithABlankForTheSign) {
    // The zero before the point is dropped, and negative zero loses its sign. Fifteen significant
    // digits are kept, so 0.1 + 0.2, slightly above 0.3, gives " .3"; 123456789012345 still fits
    // in plain digits, while 1e15 needs an exponent.
    const CasoValore casi[] = {
        {" 2024", 2024},
        {" .5", 0.5},
        {"-3", -3},
        {" 0", 0},
        {" 0", -0.0},
        {"-.25", -0.25},
        {" 30.123", 30.123},
        {" 59", 59},
        {" .3", 0.1 + 0.2},
        {" 123456789012345", 123456789012345.0},
        {" 1e+15", 1e15},
        {" .0001", 0.0001},
        {" 1.5e-05", 1.5e-5},
        {"-1e+308", -1e308},
        {" .333333333333333", 1.0 / 3},
        {" 37.952934467", 37.952934467},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(testo_campo(c.valore), c.testo);
    }
    // These texts do not read back: valore_campo gives 0 for "inf" and "nan".
    EXPECT_EQ(testo_campo(std::numeric_limits<double>::infinity()), " inf");
    EXPECT_EQ(testo_campo(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(testo_campo(std::nan("")), " nan");
}

// Every text written for a finite number is numeric and reads back as the
// number rounded to 15 significant digits.
TEST(TestoCampo, ReadsBackThroughValoreCampo) {
    // The fixed seed makes each run draw the same sequence, so a failure can be repeated.
    std::mt19937_64 caso(20261222);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> esponente(-30, 30);
    for (int n = 0; n < 20000; ++n) {
        const double x = mantissa(caso) * std::pow(10.0, esponente(caso));
        const std::string t = testo_campo(x);
        ASSERT_TRUE(testo_numerico(t)) << t;
        const double letto = valore_campo(t);
        // Rounding to 15 digits moves a number by at most 5e-15 of its size, within this limit.
        ASSERT_NEAR(letto, x, std::fabs(x) * 1e-14) << t;
        // Once rounded, the number must give the same text again, so repeated writing and reading
        // does not drift.
        ASSERT_EQ(testo_campo(letto), t);
    }
}

// The process locale must not change any answer: Qt sets it from the
// environment, and a German or French locale uses "," as decimal point.
TEST(TestoCampo, IgnoresTheProcessLocale) {
    for (const char* nome : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(nome);
        if (!std::setlocale(LC_ALL, nome)) {
            std::setlocale(LC_ALL, "C");
            GTEST_SKIP() << nome << " is not installed";
        }
        EXPECT_EQ(valore_campo("12.5"), 12.5);
        EXPECT_EQ(valore_campo("12,5"), 12);
        EXPECT_TRUE(testo_numerico("-1.5e3"));
        EXPECT_FALSE(testo_numerico("1,5"));
        EXPECT_EQ(testo_campo(0.5), " .5");
        EXPECT_EQ(testo_campo(-1234.5678), "-1234.5678");
        // The locale belongs to the whole process, so later tests would inherit it. The checks
        // above are EXPECTs, which let a failing run still reach this line.
        std::setlocale(LC_ALL, "C");
    }
}

}  // namespace
}  // namespace quorvane
