// SPDX-License-Identifier: MIT
// The window's language from the user's languages, most wanted first, as Qt's
// QLocale::uiLanguages() lists them for the locales of the table.
#include "app/riga_comando/lingua.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

TEST(LinguaTradotta, TheFirstLanguageWithATranslation) {
    struct Caso {
        const char* source;
        std::vector<std::string> lingue;
        std::optional<Lingua> attesa;
    };
    const Caso casi[] = {
        {"LANG=en_AU.UTF-8", {"en-AU", "en-Latn-AU"}, Lingua::inglese},
        {"LANG=it_IT.UTF-8", {"it-IT", "it-Latn-IT", "it"}, Lingua::italiano},
        {"LANG=de_DE.UTF-8", {"de-DE", "de-Latn-DE", "de"}, std::nullopt},
        {"LANG=C.UTF-8", {"C"}, std::nullopt},
        {"LANGUAGE=de:it", {"de", "de-Latn-DE", "de-DE", "it", "it-Latn-IT", "it-IT"}, Lingua::italiano},
        {"LANGUAGE=en:it", {"en", "en-Latn-US", "en-US", "it"}, Lingua::inglese},
        {"a locale name", {"en_GB.UTF-8@euro"}, Lingua::inglese},
        {"no language", {}, std::nullopt},
        {"a tag that only begins like one", {"eng", "ita"}, std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(lingua_tradotta(c.lingue), c.attesa);
    }
}

}  // namespace
}  // namespace quorvane
