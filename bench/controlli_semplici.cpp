// SPDX-License-Identifier: MIT
// The floor of the window's start with its controls: a bare Qt program that
// shows the window's controls as plain widgets, each built once at its box
// and font for the screen's scale, over a black widget that covers the
// screen's available area, as the window takes it. The labels, buttons and
// options carry the window's captions and colours, the fields are empty and
// the readouts blank, as the table gives them; nothing else (no style of the
// program's own, no fitting of captions, no picture, no form). With
// QUORVANE_EXIT_AFTER_FIRST_PAINT=1 it ends right after its first frame, as
// the window does. Run beside it by bench/avvio_confronto.sh, named as a
// further program or as the floor.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "app/finestra/caratteri.h"
#include "app/finestra/scala_progetto.h"
#include "app/tabella_controlli.h"
#include "display/qt/colore_qt.h"
#include "widget_nero.h"

namespace {

using namespace quorvane;

class UscitaDopoPrimoDisegno : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return false;
    }
};

QString testo(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

QWidget* widget_semplice(const Controllo& c, QWidget* genitore) {
    switch (c.tipo) {
        case TipoControllo::etichetta: {
            auto* etichetta = new QLabel(testo(c.didascalia), genitore);
            etichetta->setWordWrap(!c.adatta_al_testo);
            if (c.bordo) etichetta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            return etichetta;
        }
        case TipoControllo::campo: return new QLineEdit(genitore);
        case TipoControllo::pulsante: return new QPushButton(testo(c.didascalia), genitore);
        case TipoControllo::opzione: return new QRadioButton(testo(c.didascalia), genitore);
        case TipoControllo::immagine: return new QLabel(genitore);
        case TipoControllo::linea: return nullptr;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication applicazione(argc, argv);
    registra_sostituzioni_caratteri();
    WidgetNero nero;
    UscitaDopoPrimoDisegno uscita;
    if (qEnvironmentVariable("QUORVANE_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1")) nero.installEventFilter(&uscita);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    nero.setGeometry(area);
    const ScalaProgetto scala = scala_per(area.width(), area.height());
    for (const Controllo& c : tabella_controlli()) {
        QWidget* widget = widget_semplice(c, &nero);
        if (!widget) continue;
        widget->setObjectName(testo(c.nome));
        widget->setFont(carattere_qt(c.carattere, scala));
        const RettangoloPixel r = scala.rettangolo(c.sinistra, c.alto, c.larghezza, c.altezza);
        widget->setGeometry(r.x, r.y, r.larghezza, r.altezza);
        QPalette tavolozza = widget->palette();
        if (c.testo) tavolozza.setColor(widget->foregroundRole(), colore_qt(*c.testo));
        if (c.sfondo) tavolozza.setColor(widget->backgroundRole(), colore_qt(*c.sfondo));
        widget->setPalette(tavolozza);
        widget->setAutoFillBackground(c.sfondo.has_value());
    }
    nero.show();
    return applicazione.exec();
}
