// SPDX-License-Identifier: MIT
#pragma once
// Pictures saved as PNG: the one way both programs write a picture.

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>
#include <variant>

namespace quorvane {

// The picture encoded as PNG in memory, or why not, in one line.
std::variant<QByteArray, std::string> codifica_png(const QImage& immagine);

// Encodes the picture as PNG, then puts it where scrivi_dati_png (dati_png.h)
// puts it: whole into the file, or onto standard output for "-".
// Returns nothing when done, else why not, in one line without the file name.
std::optional<std::string> scrivi_png(const QImage& immagine, const std::string& file);

}  // namespace quorvane
