// SPDX-License-Identifier: MIT
// The floor of the window's start with its controls: a bare Qt program that
// shows the window's controls as plain widgets (controlli_semplici.h) over a
// black widget that covers the screen's available area, as the window takes
// it, laid out once at that size. With QUORVANE_EXIT_AFTER_FIRST_PAINT=1 it
// ends right after its first frame, as the window does. Run beside it by
// bench/avvio_confronto.sh.
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>

#include "controlli_semplici.h"

namespace {

class UscitaDopoPrimoDisegno : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication applicazione(argc, argv);
    ControlliSemplici controlli;
    UscitaDopoPrimoDisegno uscita;
    if (qEnvironmentVariable("QUORVANE_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1"))
        controlli.installEventFilter(&uscita);
    controlli.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    controlli.show();
    return applicazione.exec();
}
