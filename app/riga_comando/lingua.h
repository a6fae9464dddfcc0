// SPDX-License-Identifier: MIT
#pragma once
// The window's language as --lang and the lang preference give it.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/lingua.h"

namespace quorvane {

// "it" or "en"; none for any other text ("system" too: lingua_di_sistema).
std::optional<Lingua> lingua_da_testo(std::string_view testo);

// The line that refuses a text that is none of it, en and system:
// "language 'fr' must be it, en or system".
std::string lingua_rifiutata(std::string_view testo);

// The first of the user's languages, most wanted first, as BCP 47 tags or
// locale names ("en-AU", "it_IT"), that the window has a translation for; none
// when it has for none ("de-DE", "C").
std::optional<Lingua> lingua_tradotta(std::span<const std::string> lingue);

// --lang system: Qt's QLocale::uiLanguages() of the system's locale (which
// reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG), the first with a
// translation; else Italian, the window's own.
Lingua lingua_di_sistema();

}  // namespace quorvane
