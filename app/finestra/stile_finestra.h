// SPDX-License-Identifier: MIT
#pragma once
// The window's style: Fusion, drawing every palette it is handed under the
// cache key of the first equal palette it has seen.
//
// Fusion keeps the faces it draws (a button's bevel, a field's frame) in the
// pixmap cache, under a name that holds the palette's cache key; and a
// widget's setPalette always makes a palette with a key of its own, even with
// the very colours the widget had before. Night vision sets the palette of
// every control at each switch, so each switch drew every face afresh and
// left some 4 KB of names in the cache, which it never gives back (not even
// QPixmapCache::clear() frees them). Under one key for equal colours, the
// faces of the second and later switches are found in the cache: memory
// stays flat, and each face is drawn as it would be drawn anew.

#include <QProxyStyle>
#include <vector>

namespace quorvane {

class StileFinestra : public QProxyStyle {
public:
    StileFinestra();

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opzione, QPainter* pittore,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* pittore,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione, QPainter* pittore,
                            const QWidget* widget = nullptr) const override;

private:
    // The first palette seen with those colours, in the current colour group asked.
    QPalette stabile(const QPalette& tavolozza) const;

    mutable std::vector<QPalette> tavolozze_;
};

}  // namespace quorvane
