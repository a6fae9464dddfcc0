// SPDX-License-Identifier: MIT
#pragma once
// The window's retained picture onto the frame that shows it.
//
// QPainter::drawImage copies an opaque picture onto one of the same format
// line by line, and in Qt 6 hands the lines of a large picture to its global
// thread pool. Waking and starting those threads costs more than the copy
// (about a millisecond for a full-screen picture): at start-up the pool is a
// sixth of what the window costs beyond a bare Qt program, and on a resize it
// nearly doubles the window's CPU time. The same lines copied here, in the
// painting thread, are the same bytes.

#include <QImage>
#include <QPainter>

#include "display/qt/superficie_immagine.h"

namespace quorvane {

// Draws the picture with its top-left corner at the painter's origin, as
// pittore.drawImage(QPoint(0, 0), immagine) does. When the painter paints
// straight into an unshared picture of the same format (or, for an RGB32
// picture, premultiplied ARGB32), with no more than a whole-pixel offset and
// the picture's own pixel ratio, no user clip, full opacity and the default
// composition, the lines inside the painter's clip are copied there and it
// returns true; otherwise it calls drawImage.
bool disegna_immagine(QPainter& pittore, const QImage& immagine);

}  // namespace quorvane

namespace quorvane {

// The same for the surface's picture, as pittore.drawImage(QPoint(0, 0),
// superficie.immagine()) draws it: when the painter paints straight into an
// unshared 32-bit picture as above, the surface writes the pixels inside the
// painter's clip there itself, and no picture is made for them.
bool disegna_superficie(QPainter& pittore, SuperficieImmagine& superficie);

}  // namespace quorvane
