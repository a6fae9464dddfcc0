// SPDX-License-Identifier: MIT
#pragma once
// Qt's settings in the environment that change the size of the window's
// picture or of its text, checked before they can do harm. Qt takes them as
// they come: it ignores a text that is not a number without a word (and in
// QT_SCREEN_SCALE_FACTORS then gives the next factor to the wrong screen),
// takes 0, infinity or a huge value and then fails to draw in hundreds of
// warnings, or paints a picture of gigabytes, or glyphs of thousands of pixels.

#include <optional>
#include <string>

#include "app/riga_comando/dimensione_schermo.h"

namespace quorvane {

// The largest factor taken from QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS,
// and the largest QT_FONT_DPI: ten times the standard 96 dots per inch.
inline constexpr double fattore_qt_massimo = 10;
inline constexpr int dpi_caratteri_massimo = 960;

// Before Qt starts: each setting alone, read as Qt reads it, or why it is
// refused, in one line that names it and its value.
//   QT_SCALE_FACTOR                  a number above 0 and at most 10;
//   QT_SCREEN_SCALE_FACTORS          such factors separated by ";", each
//                                    alone ("2;1.5", screens in Qt's order)
//                                    or after a screen's name ("HDMI-1=2");
//   QT_FONT_DPI                      a whole number from 1 to 960;
//   QT_ENABLE_HIGHDPI_SCALING        a whole number (0 turns scaling off);
//   QT_SCALE_FACTOR_ROUNDING_POLICY  one of the names Qt knows, any case.
// An empty value is an unset one, as Qt takes it (but for the policy, which
// Qt reads when it is set at all).
std::optional<std::string> impostazione_qt_rifiutata();

// Once Qt has started, before the window opens: the window of a size the
// program sets (in Qt's pixels) at the screen's device pixel ratio, the
// product of all the settings above and of the screen's own density, makes a
// picture that must have 1 to lato_massimo_schermo pixels a side. Beyond that
// Qt cannot paint it, and below one pixel there is nothing to paint. Why not,
// naming the settings that made the ratio.
std::optional<std::string> immagine_rifiutata(DimensioneSchermo finestra, double rapporto_pixel);

}  // namespace quorvane
