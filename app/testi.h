// SPDX-License-Identifier: MIT
#pragma once
// The window's texts and their translation. Every text the window shows is written in the code
// in Italian, the source language, and marked with QUORVANE_TESTO so that
// lupdate collects it into i18n/quorvane_*.ts. The Qt window translates each
// whole text as it shows it (a caption, a name, a description); a text with a
// part filled in at run time (a city, a reading) is composed here from its
// translated model, "longitudine di %1 (dal fuso)", through a Traduttore.

#include <initializer_list>
#include <string>
#include <string_view>

// A source text for lupdate (an alias of QT_TRANSLATE_NOOP): the text itself.
// The context is always "Quorvane", the one context of the window's texts.
#define QUORVANE_TESTO(contesto, testo) testo

namespace quorvane {

// The context that every text of the window is translated in.
inline constexpr const char* contesto_testi = "Quorvane";

// Turns a source text into the language shown.
class Traduttore {
public:
    virtual ~Traduttore() = default;
    // The text in the language shown: the source itself when it has no translation.
    virtual std::string testo(std::string_view sorgente) const = 0;
};

// Italian: every text as written.
const Traduttore& senza_traduzione();

// The model translated, with %1, %2 ... (up to %9) replaced by the arguments in order.
std::string componi(const Traduttore& traduttore, std::string_view modello,
                    std::initializer_list<std::string_view> argomenti);

}  // namespace quorvane
