// SPDX-License-Identifier: MIT
#include "app/riga_comando/citazione.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Checks citato, which puts an argument in single quotes for a message of one line: control
// characters, line separators and bytes that are not UTF-8 come out as "?", and a text longer than
// sixty characters is cut and ends in an ellipsis.
TEST(Citazione, QuotesAndKeepsTheLineShortAndWhole) {
    struct Caso {
        const char* source;
        std::string testo;
        std::string citato;
    };
    const std::string sessanta(60, 'a');
    // The limit counts characters, not bytes: 59 letters and two degree signs make 61, so the
    // first sign stays and the ellipsis replaces the second. An overlong pair gives one "?" for
    // each of its two bytes.
    const Caso casi[] = {
        {"plain text", "--foo", "'--foo'"},
        {"empty", "", "''"},
        {"UTF-8 kept", "Zürich°", "'Zürich°'"},
        {"line feed and tab shown as ?", "a\nb\tc\r", "'a?b?c?'"},
        {"DEL and a C1 control",
         "a\x7f"
         "b\xc2\x85",
         "'a?b?'"},
        {"line separator U+2028", "a\xe2\x80\xa8", "'a?'"},
        {"a byte that is not UTF-8", "\xe9.png", "'?.png'"},
        {"a cut UTF-8 sequence", "ab\xc3", "'ab?'"},
        {"an overlong encoding", "\xc0\xaf",
         "'?"
         "?'"},
        {"sixty characters stay whole", sessanta, "'" + sessanta + "'"},
        {"sixty-one are cut with an ellipsis", sessanta + "b", "'" + sessanta + "…'"},
        {"cut between characters, not inside one", std::string(59, 'a') + "°°", "'" + std::string(59, 'a') + "°…'"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(citato(c.testo), c.citato);
    }
}

TEST(Citazione, HugeArgumentGivesAShortLine) {
    const std::string enorme(128 * 1024, 'x');
    const std::string c = citato(enorme + "\n");
    // Sixty letters, two quotes and the three UTF-8 bytes of the ellipsis make 65 bytes.
    EXPECT_LT(c.size(), 70u);
    EXPECT_EQ(c.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace quorvane
