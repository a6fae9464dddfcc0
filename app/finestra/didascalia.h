// SPDX-License-Identifier: MIT
#pragma once
// A label's caption shown whole within its box at every scale of the window.

#include <QFont>

class QLabel;

namespace quorvane {

// Sets the label's font: the given one, or the largest smaller size of it at
// which the caption's glyphs fit the width of the label's contents, on one
// line; a caption that wraps is left in the given font. A caption in words
// (not a readout of figures) also gets the height for the font's descenders,
// whatever its letters, since the program may write another one there: a
// bordered label's text then comes up from the indent Qt gives it below the
// border, down to none, before the font gets smaller. Run again whenever the
// box or the caption changes.
void adatta_didascalia(QLabel& etichetta, const QFont& carattere, bool in_parole);

}  // namespace quorvane
