// SPDX-License-Identifier: MIT
#pragma once
// A started window for the widget tests: a fixed clock, the esci() calls
// counted instead of ending the process, and small helpers that act as a user
// would, through the keyboard and the mouse.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTest>
#include <functional>
#include <memory>

#include "app/finestra/caratteri.h"
#include "app/finestra/finestra.h"
#include "app/finestra/stile_finestra.h"
#include "app/orologio.h"
#include "testing/orologio_fisso.h"

namespace quorvane {

class Banco {
public:
    // Shown, active and started, at the design size unless told otherwise;
    // prima, if given, is done to the window before it is shown and started,
    // as the program does with its command line.
    explicit Banco(LetturaOrologio ora = {"9.05.03", "15/06/2000"}, QSize dimensione = {1024, 768},
                   const std::function<void(Finestra&)>& prima = {});

    Finestra& finestra() { return *finestra_; }
    prova::OrologioFisso& orologio() { return orologio_; }  // change its reading to move the window's clock
    int uscite() const { return uscite_; }

    QWidget* controllo(const char* nome) const;
    QLineEdit* campo(const char* nome) const;
    QPushButton* pulsante(const char* nome) const;
    QLabel* etichetta(const char* nome) const;
    QString testo(const char* nome) const;  // a field's text or a label's caption

    // Clicks into the field, selects its text and types over it, key by key.
    void digita(const char* campo, const QString& testo);
    // Types the six date and time fields, year first.
    void digita_istante(const QString& anno, const QString& mese, const QString& giorno, const QString& ore,
                        const QString& minuti, const QString& secondi);
    void clic(const char* nome);  // a left click at the control's centre
    void tasto(Qt::Key tasto);    // a key press on the widget that has the focus

    QImage schermata();  // the window as it is shown

private:
    prova::OrologioFisso orologio_;
    std::unique_ptr<Finestra> finestra_;
    int uscite_ = 0;
};

}  // namespace quorvane

// The Qt Test main of the widget tests: the same style and fonts as the
// program, on Qt's offscreen platform unless another one is asked for.
#define QUORVANE_TEST_FINESTRA(Classe)                        \
    int main(int argc, char** argv) {                         \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
            qputenv("QT_QPA_PLATFORM", "offscreen");          \
        }                                                     \
        QApplication applicazione(argc, argv);                \
        QApplication::setStyle(new quorvane::StileFinestra);  \
        quorvane::registra_sostituzioni_caratteri();          \
        Classe prova;                                         \
        return QTest::qExec(&prova, argc, argv);              \
    }
