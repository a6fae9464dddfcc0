// SPDX-License-Identifier: MIT
#pragma once
// The display's colours as Qt takes them.

#include <QColor>
#include <QRgb>

#include "display/superficie.h"

namespace quorvane {

inline QColor colore_qt(Colore colore) { return QColor(colore.r, colore.g, colore.b); }

// As a 32-bit picture stores the colour.
inline QRgb rgb_qt(Colore colore) { return qRgb(colore.r, colore.g, colore.b); }

}  // namespace quorvane
