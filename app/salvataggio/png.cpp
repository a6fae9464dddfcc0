// SPDX-License-Identifier: MIT
#include "app/salvataggio/png.h"

#include <unistd.h>

#include <QBuffer>
#include <QImageWriter>

#include "app/riga_comando/flussi_standard.h"
#include "app/salvataggio/scrittura_atomica.h"

namespace quorvane {

std::optional<std::string> scrivi_png(const QImage& immagine, const std::string& file) {
    // The callers keep a picture's sides within 1..8192 pixels: one that is
    // null beyond that found no memory for its pixels.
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

    if (!uscita_standard) return scrivi_atomicamente(file, dati);
    int codice = 0;
    auto errore = scrivi_tutto(STDOUT_FILENO, dati, &codice);
    if (errore && lettore_fermato(codice)) return std::nullopt;
    return errore;
}

}  // namespace quorvane
