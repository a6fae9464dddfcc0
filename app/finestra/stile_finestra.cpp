// SPDX-License-Identifier: MIT
#include "app/finestra/stile_finestra.h"

#include <QStyleOption>
#include <algorithm>

namespace quorvane {

namespace {

// Far more than the window's controls use by day and at night together (a few
// each); past it a palette is drawn as it comes, under its own key.
constexpr std::size_t tavolozze_massime = 64;

// Draws with the option's palette replaced by an equal one for the call, and
// gives the caller its option back as it was. The option is the caller's, on
// its stack: nothing else sees it meanwhile.
template <class Opzione, class Disegno>
void con_tavolozza(const Opzione* opzione, const QPalette& tavolozza, Disegno&& disegno) {
    if (opzione->palette.isCopyOf(tavolozza)) {
        disegno(opzione);
        return;
    }
    auto* scambiata = const_cast<Opzione*>(opzione);
    const QPalette propria = scambiata->palette;
    scambiata->palette = tavolozza;
    disegno(opzione);
    scambiata->palette = propria;
}

}  // namespace

StileFinestra::StileFinestra() : QProxyStyle(QStringLiteral("Fusion")) {}

QPalette StileFinestra::stabile(const QPalette& tavolozza) const {
    auto it = std::find_if(tavolozze_.begin(), tavolozze_.end(),
                           [&](const QPalette& p) { return p.isCopyOf(tavolozza) || p == tavolozza; });
    if (it == tavolozze_.end()) {
        if (tavolozze_.size() >= tavolozze_massime) return tavolozza;
        tavolozze_.push_back(tavolozza);
        it = tavolozze_.end() - 1;
    }
    QPalette p = *it;
    // The colour group shown lives in the palette, not under its key.
    p.setCurrentColorGroup(tavolozza.currentColorGroup());
    return p;
}

void StileFinestra::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opzione, QPainter* pittore,
                                  const QWidget* widget) const {
    if (!opzione) return QProxyStyle::drawPrimitive(elemento, opzione, pittore, widget);
    con_tavolozza(opzione, stabile(opzione->palette),
                  [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(elemento, o, pittore, widget); });
}

void StileFinestra::drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* pittore,
                                const QWidget* widget) const {
    if (!opzione) return QProxyStyle::drawControl(elemento, opzione, pittore, widget);
    con_tavolozza(opzione, stabile(opzione->palette),
                  [&](const QStyleOption* o) { QProxyStyle::drawControl(elemento, o, pittore, widget); });
}

void StileFinestra::drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione, QPainter* pittore,
                                       const QWidget* widget) const {
    if (!opzione) return QProxyStyle::drawComplexControl(controllo, opzione, pittore, widget);
    con_tavolozza(opzione, stabile(opzione->palette), [&](const QStyleOptionComplex* o) {
        QProxyStyle::drawComplexControl(controllo, o, pittore, widget);
    });
}

}  // namespace quorvane
