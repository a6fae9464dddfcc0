// SPDX-License-Identifier: MIT
#pragma once
// The window's language as --lang and the lang preference give it.

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

enum class Lingua { italiano, inglese };

// "it" or "en"; none for any other text.
std::optional<Lingua> lingua_da_testo(std::string_view testo);

// The line that refuses any other text: "language 'fr' must be it or en".
std::string lingua_rifiutata(std::string_view testo);

}  // namespace quorvane
