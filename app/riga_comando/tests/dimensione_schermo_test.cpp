// SPDX-License-Identifier: MIT
#include "app/riga_comando/dimensione_schermo.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace quorvane {
namespace {

// Checks that leggi_dimensione_schermo takes two whole numbers of 1 to 8192 joined by an x in
// either case, and gives nullopt for the malformed or out-of-range texts listed, and that
// opzione_dimensione turns such a refusal into a message naming --size.
TEST(LeggiDimensioneSchermo, TakesWidthByHeightAndNothingElse) {
    struct Caso {
        const char* testo;
        std::optional<DimensioneSchermo> attesa;
    };
    // A sign, a blank, a fraction or a third number spoils the whole text, even where its
    // beginning would read as a size. 99999999999 does not fit in 32 bits: it must be refused, not
    // wrapped round to a smaller number.
    const Caso casi[] = {
        {"1920x1080", DimensioneSchermo{1920, 1080}},
        {"800X600", DimensioneSchermo{800, 600}},
        {"1x1", DimensioneSchermo{1, 1}},
        {"8192x8192", DimensioneSchermo{8192, 8192}},
        {"8193x100", std::nullopt},
        {"0x768", std::nullopt},
        {"1024x", std::nullopt},
        {"x768", std::nullopt},
        {"1024", std::nullopt},
        {"", std::nullopt},
        {"-1024x768", std::nullopt},
        {"+1024x768", std::nullopt},
        {" 1024x768", std::nullopt},
        {"1024x768 ", std::nullopt},
        {"1024.5x768", std::nullopt},
        {"1024x768x2", std::nullopt},
        {"1024*768", std::nullopt},
        {"99999999999x1", std::nullopt},
        {"0001024x768", DimensioneSchermo{1024, 768}},  // leading zeros, as both programs read them
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(leggi_dimensione_schermo(c.testo), c.attesa);
    }
}

TEST(OpzioneDimensione, NamesTheOptionAndItsBounds) {
    const auto esito = opzione_dimensione("8193x100");
    // Stops the test here on the wrong alternative, since std::get would throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(esito));
    EXPECT_EQ(std::get<std::string>(esito),
              "--size '8193x100' is not WIDTHxHEIGHT, each a whole number of 1..8192 pixels");
}

}  // namespace
}  // namespace quorvane
