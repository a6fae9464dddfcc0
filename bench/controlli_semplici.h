// SPDX-License-Identifier: MIT
#pragma once
// The window's controls as plain Qt widgets over the black floor: each at its
// box and font for the widget's scale, with the window's captions and
// colours; the fields empty and the readouts blank, as the table gives them;
// nothing else (no style of the program's own, no fitting of captions, no
// picture, no form). A resize lays them out once at the new scale, plainly.
// The floor of the window with its controls, at start-up
// (bench/controlli_semplici.cpp) and at a resize (app_bench).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "app/finestra/caratteri.h"
#include "app/finestra/scala_progetto.h"
#include "app/tabella_controlli.h"
#include "display/qt/colore_qt.h"
#include "widget_nero.h"

class ControlliSemplici : public WidgetNero {
public:
    ControlliSemplici() {
        quorvane::registra_sostituzioni_caratteri();
        for (const quorvane::Controllo& c : quorvane::tabella_controlli()) {
            QWidget* widget = crea(c);
            if (!widget) continue;
            widget->setObjectName(testo(c.nome));
            QPalette tavolozza = widget->palette();
            if (c.testo) tavolozza.setColor(widget->foregroundRole(), quorvane::colore_qt(*c.testo));
            if (c.sfondo) tavolozza.setColor(widget->backgroundRole(), quorvane::colore_qt(*c.sfondo));
            widget->setPalette(tavolozza);
            widget->setAutoFillBackground(c.sfondo.has_value());
            controlli_.emplace_back(&c, widget);
        }
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        const quorvane::ScalaProgetto scala = quorvane::scala_per(width(), height());
        for (const auto& [c, widget] : controlli_) {
            widget->setFont(quorvane::carattere_qt(c->carattere, scala));
            const quorvane::RettangoloPixel r = scala.rettangolo(c->sinistra, c->alto, c->larghezza, c->altezza);
            widget->setGeometry(r.x, r.y, r.larghezza, r.altezza);
        }
    }

private:
    static QString testo(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

    QWidget* crea(const quorvane::Controllo& c) {
        using quorvane::TipoControllo;
        switch (c.tipo) {
            case TipoControllo::etichetta: {
                auto* etichetta = new QLabel(testo(c.didascalia), this);
                etichetta->setWordWrap(!c.adatta_al_testo);
                if (c.bordo) etichetta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                return etichetta;
            }
            case TipoControllo::campo: return new QLineEdit(this);
            case TipoControllo::pulsante: return new QPushButton(testo(c.didascalia), this);
            case TipoControllo::opzione: return new QRadioButton(testo(c.didascalia), this);
            case TipoControllo::immagine: return new QLabel(this);
            case TipoControllo::linea: return nullptr;
        }
        return nullptr;
    }

    std::vector<std::pair<const quorvane::Controllo*, QWidget*>> controlli_;
};
