// SPDX-License-Identifier: MIT
#include "app/riga_comando/citazione.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Runs citato over a table of texts and compares each result whole, quotes included. Control
// characters, line separators and bidirectional marks must each come out as one "?", while other
// UTF-8 text passes unchanged. Malformed input counts by byte: the overlong pair C0 AF gives two
// "?".
TEST(Citazione, QuotesAndKeepsTheLineShortAndWhole) {
    struct Caso {
        const char* source;
        std::string testo;
        std::string citato;
    };
    // Exactly at the limit, which counts characters and not bytes: 59 letters and two "°" are 61
    // characters, so the second "°" gives way to the ellipsis.
    const std::string sessanta(60, 'a');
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
        // Marks that reorder the line around them (UAX #9), each alone.
        {"right-to-left override U+202E", "a\u202eb", "'a?b'"},
        {"left-to-right embedding U+202A", "a\u202ab", "'a?b'"},
        {"right-to-left embedding U+202B", "a\u202bb", "'a?b'"},
        {"pop directional formatting U+202C", "a\u202cb", "'a?b'"},
        {"left-to-right override U+202D", "a\u202db", "'a?b'"},
        {"left-to-right isolate U+2066", "a\u2066b", "'a?b'"},
        {"right-to-left isolate U+2067", "a\u2067b", "'a?b'"},
        {"first strong isolate U+2068", "a\u2068b", "'a?b'"},
        {"pop directional isolate U+2069", "a\u2069b", "'a?b'"},
        {"left-to-right mark U+200E", "a\u200eb", "'a?b'"},
        {"right-to-left mark U+200F", "a\u200fb", "'a?b'"},
        {"Arabic letter mark U+061C", "a\u061cb", "'a?b'"},
        {"byte-order mark U+FEFF", "\ufeff[General]", "'?[General]'"},
        {"their neighbours stay: U+202F, U+2065, U+206A", "\u202f\u2065\u206a", "'\u202f\u2065\u206a'"},
        {"Hebrew and Arabic letters stay", "שלום مرحبا", "'שלום مرحبا'"},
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
        // EXPECT_EQ does not stop the loop, so the trace names the row that failed.
        SCOPED_TRACE(c.source);
        EXPECT_EQ(citato(c.testo), c.citato);
    }
}

TEST(Citazione, HugeArgumentGivesAShortLine) {
    const std::string enorme(128 * 1024, 'x');
    const std::string c = citato(enorme + "\n");
    // size() counts bytes: two quotes, 60 letters and the three-byte ellipsis make 65.
    EXPECT_LT(c.size(), 70u);
    EXPECT_EQ(c.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace quorvane
