// SPDX-License-Identifier: MIT
#include "app/salvataggio/png.h"

#include <unistd.h>

#include <QBuffer>
#include <QImageWriter>

#include "app/salvataggio/scrittura_atomica.h"

namespace quorvane {

std::optional<std::string> scrivi_png(const QImage& immagine, const std::string& file) {
    if (immagine.isNull()) return std::string("no memory for a picture of that size");
    const bool uscita_standard = file == "-";
    if (uscita_standard && ::isatty(STDOUT_FILENO)) {
        return std::string("standard output is a terminal: send it to a file or a pipe");
    }

    // In memory, the encoder meets no disk: whatever fails later is a write,
    // and is told in the system's words, not in the image library's.
    QByteArray png;
    QBuffer memoria(&png);
    memoria.open(QIODevice::WriteOnly);
    QImageWriter codificatore(&memoria, "png");
    if (!codificatore.write(immagine)) return std::string("the picture cannot be encoded as PNG");
    const std::string_view dati(png.constData(), static_cast<std::size_t>(png.size()));

    return uscita_standard ? scrivi_tutto(STDOUT_FILENO, dati) : scrivi_atomicamente(file, dati);
}

}  // namespace quorvane
