// SPDX-License-Identifier: MIT
#include "app/finestra/opzione_avvolta.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <cmath>

namespace quorvane {

void OpzioneAvvolta::imposta_scala(double scala) {
    if (scala == scala_) return;
    scala_ = scala;
    update();
}

void OpzioneAvvolta::paintEvent(QPaintEvent*) {
    QStylePainter pittore(this);
    QStyleOptionButton opzione;
    initStyleOption(&opzione);

    QStyleOptionButton indicatore = opzione;
    int spazio = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opzione, this);
    if (scala_ == 1) {
        indicatore.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opzione, this);
    } else {
        // Where the style puts its own indicator, at the left and centred on
        // the height, at its size times the scale.
        auto scalato = [this, &opzione](QStyle::PixelMetric misura) {
            return static_cast<int>(std::lround(style()->pixelMetric(misura, &opzione, this) * scala_));
        };
        const QSize lato(scalato(QStyle::PM_ExclusiveIndicatorWidth), scalato(QStyle::PM_ExclusiveIndicatorHeight));
        indicatore.rect = QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, lato, rect());
        spazio = scalato(QStyle::PM_RadioButtonLabelSpacing);
    }
    pittore.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicatore);

    const QRect area = rect().adjusted(indicatore.rect.right() + 1 + spazio, 0, 0, 0);
    constexpr int allineamento = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    pittore.setPen(palette().color(foregroundRole()));
    pittore.drawText(area, allineamento, text());

    if (hasFocus()) {
        QStyleOptionFocusRect fuoco;
        fuoco.initFrom(this);
        fuoco.rect = pittore.boundingRect(area, allineamento, text()).adjusted(-1, 0, 1, 0) & rect();
        pittore.drawPrimitive(QStyle::PE_FrameFocusRect, fuoco);
    }
}

bool OpzioneAvvolta::hitButton(const QPoint& punto) const { return rect().contains(punto); }

}  // namespace quorvane
