// SPDX-License-Identifier: MIT
#pragma once
// A picture already encoded as PNG, put where it goes. No toolkit here: a
// program that only receives the encoded picture needs no image library.

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Puts the PNG whole into the file with scrivi_atomicamente, or onto standard
// output when the file is "-" (and that is not a terminal; a reader of it that
// stopped, lettore_fermato, is no failure: what it took was what it wanted).
// The file name is bytes, as the command line gave them. Returns nothing when
// done, else why not, in one line without the file name.
std::optional<std::string> scrivi_dati_png(std::string_view png, const std::string& file);

}  // namespace quorvane
