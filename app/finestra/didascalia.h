// SPDX-License-Identifier: MIT
#pragma once
// A label's caption shown whole within its box at every scale of the window.

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;

namespace quorvane {

// What of a text wrapped at its spaces must fit an area: the boxes of its
// lines as the font measures them (ascent to descent, with the leading
// between lines), or only its ink, the pixels its glyphs paint.
enum class Misura { righe, inchiostro };

// The box of the pixels the text paints when drawn wrapped in the area with
// that alignment, wherever they fall, in the area's coordinates.
QRect inchiostro_avvolto(const QFont& carattere, const QRect& area, int allineamento, const QString& testo);

// The given font, or the largest smaller size of it at which the text,
// wrapped at its spaces, fits the area whole by that measure; its ink may
// pass the area by the one smoothed pixel at its edge.
QFont carattere_avvolto(const QFont& carattere, const QRect& area, int allineamento, const QString& testo,
                        Misura misura);

// Sets the label's font: the given one, or the largest smaller size of it at
// which the caption's glyphs fit the width of the label's contents, on one
// line; a caption that wraps gets the size at which its lines fit the
// contents (carattere_avvolto). The line of one that does not wrap also gets
// its height: a caption in words the height for the font's descenders,
// whatever its letters, since the program may write another one there; a
// readout (not in words) the height of its figures, whatever it shows now,
// for the same reason. A bordered label's text first comes up from the indent
// Qt gives it below the border, down to none, before the font gets smaller.
// Run again whenever the box or the caption in words changes.
void adatta_didascalia(QLabel& etichetta, const QFont& carattere, bool in_parole);

// The fits above are kept by what they depend on (the font, the size of the
// box, the text, the measure) and found again, not measured again: a window
// resized back to a scale it had, or a caption written again, measures
// nothing. This forgets them, so that the next fits are measured.
void dimentica_adattamenti();

}  // namespace quorvane
