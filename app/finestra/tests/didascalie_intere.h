// SPDX-License-Identifier: MIT
#pragma once
// The caption-fit check that every language's window must pass: each caption
// whole inside its box, as the window shows it now.

#include <QImage>
#include <QRect>
#include <QStringList>

class QLabel;

namespace quorvane {

class Finestra;

// The box of the pixels where two pictures of one size differ, or an empty one.
QRect differenze(const QImage& a, const QImage& b);

// What a label shows of its caption: the pixels that change when the caption
// is taken away, in the label's own pixels.
QRect inchiostro_visibile(QLabel* etichetta);

// One line for each caption not shown whole, naming it; empty when all are.
// A label's ink lies within its contents, the frame left clear, and on one
// line it shows all its glyphs; a view option shows all the ink of its
// wrapped caption; a button's caption is no wider than the button's inside.
// None got there by a font smaller than its design's times the scale allows.
QStringList didascalie_tagliate(Finestra& finestra);

}  // namespace quorvane
