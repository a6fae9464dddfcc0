// SPDX-License-Identifier: MIT
// The floor of the window's start: a bare Qt program that shows one black
// widget over the screen's available area, as the window takes it, and, with
// QUORVANE_EXIT_AFTER_FIRST_PAINT=1, ends right after its first frame, as the
// window does. Run beside it by bench/avvio_confronto.sh.
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>

#include "widget_nero.h"

class UscitaDopoPrimoDisegno : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return false;
    }
};

int main(int argc, char** argv) {
    QApplication applicazione(argc, argv);
    WidgetNero nero;
    UscitaDopoPrimoDisegno uscita;
    if (qEnvironmentVariable("QUORVANE_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1")) nero.installEventFilter(&uscita);
    nero.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    nero.show();
    return applicazione.exec();
}
