#include "app/finestra/caratteri.h"

#include <QString>
#include <cmath>

namespace quorvane {

void registra_sostituzioni_caratteri() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont carattere_qt(const Carattere& carattere) {
    QFont font(QString::fromUtf8(carattere.famiglia.data(),
                                 static_cast<qsizetype>(carattere.famiglia.size())));
    font.setPixelSize(static_cast<int>(std::lround(carattere.punti * 96 / 72)));
    font.setBold(carattere.grassetto);
    return font;
}

}  // namespace quorvane
