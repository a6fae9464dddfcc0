// SPDX-License-Identifier: MIT
#pragma once
// Pictures saved as PNG: the one way both programs write a picture.

#include <QImage>
#include <optional>
#include <string>

namespace quorvane {

// Encodes the picture as PNG in memory, then puts it whole into the file with
// scrivi_atomicamente, or onto standard output when the file is "-" (and that
// is not a terminal; a reader of it that stopped, lettore_fermato, is no
// failure: what it took was what it wanted). The file name is bytes, as the command line gave them:
// Qt's own file names would turn a name that is not UTF-8 into another one.
// Returns nothing when done, else why not, in one line without the file name.
std::optional<std::string> scrivi_png(const QImage& immagine, const std::string& file);

}  // namespace quorvane
