// SPDX-License-Identifier: MIT
#pragma once
// A text of the user's quoted in a message that must stay one short line.

#include <string>
#include <string_view>

namespace quorvane {

// The text in single quotes. Control characters, the marks that change the
// direction of the text around them, the byte-order mark and bytes that are
// not UTF-8 are shown as "?", so that the message stays on one line and reads
// as it is written, and a text longer
// than 60 characters is cut there, at a character boundary, and ends in "…".
std::string citato(std::string_view testo);

}  // namespace quorvane
