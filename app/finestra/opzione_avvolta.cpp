#include "app/finestra/opzione_avvolta.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace quorvane {

void OpzioneAvvolta::paintEvent(QPaintEvent*) {
    QStylePainter pittore(this);
    QStyleOptionButton opzione;
    initStyleOption(&opzione);

    QStyleOptionButton indicatore = opzione;
    indicatore.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opzione, this);
    pittore.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicatore);

    const int spazio = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opzione, this);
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
