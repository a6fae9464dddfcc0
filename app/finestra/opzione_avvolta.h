#pragma once
// An option button whose caption wraps over several lines within its box, as
// the view options need: QRadioButton draws its text on one line only.

#include <QRadioButton>

namespace quorvane {

class OpzioneAvvolta : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* evento) override;
    // The whole box selects the option, the caption included.
    bool hitButton(const QPoint& punto) const override;
};

}  // namespace quorvane
