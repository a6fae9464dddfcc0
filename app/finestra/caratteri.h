// SPDX-License-Identifier: MIT
#pragma once
// Fonts of the window. The designs name "Times New Roman" and "MS Sans Serif";
// Debian ships their metric-compatible Liberation twins instead.

#include <QFont>

#include "app/finestra/scala_progetto.h"
#include "app/tabella_controlli.h"
#include "display/qt/colore_qt.h"

namespace quorvane {

// Registers the substitutions "Times New Roman" -> "Liberation Serif" and
// "MS Sans Serif" -> "Liberation Sans". Call once before the window is built.
void registra_sostituzioni_caratteri();

// The font at its size in pixels at 96 dots an inch (9.75 pt -> 13 px,
// 8.25 pt -> 11 px, 12 pt -> 16 px, 18 pt -> 24 px), so that the window looks
// the same whatever density the screen reports; those pixels at the design's
// scale, rounded.
QFont carattere_qt(const Carattere& carattere, const ScalaProgetto& scala = {});

// The font's size in pixels at the design size.
int pixel_carattere(const Carattere& carattere);

}  // namespace quorvane
