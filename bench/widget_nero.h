// SPDX-License-Identifier: MIT
#pragma once
// The floor of the window's own work on a display: a bare widget that paints
// itself black, and nothing else.
#include <QPainter>
#include <QWidget>

class WidgetNero : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};
