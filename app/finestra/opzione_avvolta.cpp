// SPDX-License-Identifier: MIT
#include "app/finestra/opzione_avvolta.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <cmath>

#include "app/finestra/didascalia.h"

namespace quorvane {

void OpzioneAvvolta::imposta_scala(double scala) {
    if (scala == scala_) return;
    scala_ = scala;
    update();
}

namespace {

constexpr int allineamento = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

}  // namespace

std::pair<QRect, int> OpzioneAvvolta::indicatore(const QStyleOptionButton& opzione) const {
    if (scala_ == 1)
        return {style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opzione, this),
                style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opzione, this)};
    // Where the style puts its own indicator, at the left and centred on
    // the height, at its size times the scale.
    auto scalato = [this, &opzione](QStyle::PixelMetric misura) {
        return static_cast<int>(std::lround(style()->pixelMetric(misura, &opzione, this) * scala_));
    };
    const QSize lato(scalato(QStyle::PM_ExclusiveIndicatorWidth), scalato(QStyle::PM_ExclusiveIndicatorHeight));
    return {QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, lato, rect()),
            scalato(QStyle::PM_RadioButtonLabelSpacing)};
}

QRect OpzioneAvvolta::area_didascalia() const {
    QStyleOptionButton opzione;
    initStyleOption(&opzione);
    const auto [riquadro, spazio] = indicatore(opzione);
    return rect().adjusted(riquadro.right() + 1 + spazio, 0, 0, 0);
}

void OpzioneAvvolta::adatta_carattere(const QFont& carattere) {
    // By its ink: the design's four lines of "Visione Semi-Radrizzata" fill
    // its box to the leading above the first and the descent below the last.
    setFont(carattere_avvolto(carattere, area_didascalia(), allineamento, text(), Misura::inchiostro));
}

void OpzioneAvvolta::paintEvent(QPaintEvent*) {
    QStylePainter pittore(this);
    QStyleOptionButton opzione;
    initStyleOption(&opzione);

    QStyleOptionButton indicatore_opzione = opzione;
    const auto [riquadro, spazio] = indicatore(opzione);
    indicatore_opzione.rect = riquadro;
    pittore.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicatore_opzione);

    const QRect area = rect().adjusted(riquadro.right() + 1 + spazio, 0, 0, 0);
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
