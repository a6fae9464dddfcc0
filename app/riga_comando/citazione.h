// SPDX-License-Identifier: MIT
#pragma once
// A text of the user's quoted in a message that must stay one short line.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

// The text in single quotes. Control characters, the marks that change the
// direction of the text around them, the byte-order mark and bytes that are
// not UTF-8 are shown as "?", so that the message stays on one line and reads
// as it is written, and a text longer
// than 60 characters is cut there, at a character boundary, and ends in "…".
std::string citato(std::string_view testo);

// The length of the well-formed UTF-8 character at testo[i], and its code in
// `codice`; 0 for anything else (a stray or missing continuation byte, an
// overlong form, a surrogate, a code beyond U+10FFFF).
std::size_t carattere_utf8(std::string_view testo, std::size_t i, unsigned& codice);

}  // namespace quorvane
