// SPDX-License-Identifier: MIT
#include "app/finestra/caratteri.h"

#include <QString>
#include <cmath>

namespace quorvane {

void registra_sostituzioni_caratteri() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

// Rounds to the nearest whole pixel: 10 pt comes to 13.33 and gives 13.
int pixel_carattere(const Carattere& carattere) { return static_cast<int>(std::lround(carattere.punti * 96 / 72)); }

QFont carattere_qt(const Carattere& carattere, const ScalaProgetto& scala) {
    QFont font(QString::fromUtf8(carattere.famiglia.data(), static_cast<qsizetype>(carattere.famiglia.size())));
    // The size is made whole at the design size first and scaled after, so each scale starts from
    // the same whole number of pixels.
    font.setPixelSize(scala.pixel(pixel_carattere(carattere)));
    font.setBold(carattere.grassetto);
    return font;
}

}  // namespace quorvane
