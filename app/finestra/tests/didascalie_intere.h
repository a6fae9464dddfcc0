// SPDX-License-Identifier: MIT
#pragma once
// The caption-fit check that every language's window must pass: each caption
// whole inside its box, as the window shows it now.

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;

namespace quorvane {

class Finestra;

// The box of the pixels where two pictures of one size differ, or an empty one.
QRect differenze(const QImage& a, const QImage& b);

// What a label shows of its caption: the pixels that change when the caption
// is taken away, in the label's own pixels.
QRect inchiostro_visibile(QLabel* etichetta);

// A caption that one window shows and another, of the same size and state
// otherwise, does not: what is wrong with it, or an empty text. The pictures
// may differ only inside the label; the label lies inside the window and over
// no other control shown; its ink lies within its contents, all its glyphs wide.
QString didascalia_sola(Finestra& con, Finestra& senza, QLabel* etichetta);

// The first pixel within the box that is not night vision's red (green and
// blue each at most a tenth of red), as "x,y: #rrggbb"; empty when none is.
QString fuori_dal_rosso(const QImage& schermata, const QRect& box);

// The data of a Qt Test over the window's shapes, by day and at night: the
// columns "area" (QSize) and "notte" (bool), a row for each pair.
void righe_aree_e_notte();

// One line for each caption not shown whole, naming it; empty when all are.
// A label's ink lies within its contents, the frame left clear, and on one
// line it shows all its glyphs; a view option shows all the ink of its
// wrapped caption; a button's caption is no wider than the button's inside.
// None got there by a font smaller than its design's times the scale allows.
QStringList didascalie_tagliate(Finestra& finestra);

}  // namespace quorvane
