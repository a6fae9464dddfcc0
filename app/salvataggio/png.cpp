// SPDX-License-Identifier: MIT
#include "app/salvataggio/png.h"

#include <QBuffer>
#include <QImageWriter>

#include "app/salvataggio/dati_png.h"

namespace quorvane {

std::variant<QByteArray, std::string> codifica_png(const QImage& immagine) {
    // The callers keep a picture's sides within 1..8192 pixels: one that is
    // null beyond that found no memory for its pixels.
    if (immagine.isNull()) return std::string("no memory for a picture of that size");
    // In memory, the encoder meets no disk: whatever fails later is a write,
    // and is told in the system's words, not in the image library's.
    QByteArray png;
    QBuffer memoria(&png);
    memoria.open(QIODevice::WriteOnly);
    QImageWriter codificatore(&memoria, "png");
    if (!codificatore.write(immagine)) return std::string("the picture cannot be encoded as PNG");
    return png;
}

std::optional<std::string> scrivi_png(const QImage& immagine, const std::string& file) {
    auto codificata = codifica_png(immagine);
    if (auto* errore = std::get_if<std::string>(&codificata)) return std::move(*errore);
    const QByteArray& png = std::get<QByteArray>(codificata);
    return scrivi_dati_png(std::string_view(png.constData(), static_cast<std::size_t>(png.size())), file);
}

}  // namespace quorvane
