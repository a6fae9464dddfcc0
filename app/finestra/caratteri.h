// SPDX-License-Identifier: MIT
#pragma once
// Fonts of the window. The designs name "Times New Roman" and "MS Sans Serif";
// Debian ships their metric-compatible Liberation twins instead.

#include <QFont>

#include "app/finestra/scala_progetto.h"
#include "app/tabella_controlli.h"
#include "display/qt/colore_qt.h"

namespace quorvane {

// Before Qt starts: fontconfig's fonts are the design's alone, Debian's
// Liberation fonts, with DejaVu for any character they lack, under the
// system's and the user's rendering settings (hinting, antialiasing, the LCD
// filter, the user's own file), so that Qt's font database is built from a
// handful of fonts and not from every font of the system: the window draws
// the same pixels and starts sooner. Nothing changes when FONTCONFIG_FILE or
// FONTCONFIG_PATH is set, or when the Liberation fonts are missing. True when
// the design's fonts were set.
bool limita_caratteri_fontconfig();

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
