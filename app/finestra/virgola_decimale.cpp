// SPDX-License-Identifier: MIT
#include "app/finestra/virgola_decimale.h"

namespace quorvane {

QValidator::State VirgolaInPunto::validate(QString& testo, int&) const {
    // One character replaces one, so the text keeps its length and the cursor its place.
    testo.replace(QLatin1Char(','), QLatin1Char('.'));
    return Acceptable;
}

}  // namespace quorvane
