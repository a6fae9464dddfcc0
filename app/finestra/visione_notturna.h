// SPDX-License-Identifier: MIT
#pragma once
// Night vision for the window's widgets: a palette of dim reds for every role
// a widget paints with, and an effect that keeps whatever the style adds
// (the light contrast lines of buttons, the tint of a focus frame) red too.

#include <QGraphicsEffect>
#include <QPalette>

namespace quorvane {

// The night palette of a widget. A widget with a light background in the
// design (a field, a readout box, a button) gets a dark red face with red
// text on it, one with a dark background black: no face lights up at night.
QPalette tavolozza_notturna(const QPalette& progetto, QPalette::ColorRole ruolo_sfondo);

// Paints the widget as it is, then each pixel as a red as bright as the
// brightest of its three components, and no brighter than the captions:
// red stays as it was, anything else turns red.
class FiltroNotturno : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

protected:
    void draw(QPainter* pittore) override;
};

}  // namespace quorvane
