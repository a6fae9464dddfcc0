// SPDX-License-Identifier: MIT
#pragma once
// An option button whose caption wraps over several lines within its box, as
// the view options need: QRadioButton draws its text on one line only.

#include <QRadioButton>
#include <utility>

class QStyleOptionButton;

namespace quorvane {

class OpzioneAvvolta : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    // The design's scale: the round indicator and the gap to its caption are
    // the style's own times this, as the caption's font is, so that the
    // option looks like the design enlarged. At 1 the style draws them as it
    // does anywhere else.
    void imposta_scala(double scala);
    // The font given, or the largest smaller size of it at which the caption
    // wraps whole within its area. Call once the box and the scale are set.
    void adatta_carattere(const QFont& carattere);
    // Where the caption wraps: the box right of the indicator and its gap.
    QRect area_didascalia() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    // The whole box selects the option, the caption included.
    bool hitButton(const QPoint& punto) const override;

private:
    // The indicator's box and the gap from it to the caption.
    std::pair<QRect, int> indicatore(const QStyleOptionButton& opzione) const;

    double scala_ = 1;
};

}  // namespace quorvane
