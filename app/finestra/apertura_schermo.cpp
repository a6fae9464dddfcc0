// SPDX-License-Identifier: MIT
#include "app/finestra/apertura_schermo.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/riga_comando/citazione.h"

namespace quorvane {
namespace {

// Holds back Qt's messages while the application starts, so that a display that fails to open
// costs one line. The AperturaSchermo constructor fills stato and installs trattieni, which queues
// each message or, on a fatal one, ends the process. aperto() or the destructor then calls
// rilascia, which restores the earlier handler and replays the queue in order. tace_note_offscreen
// must come after that release, which would otherwise remove its filter.
struct Trattenuto {
    QtMsgType tipo;
    std::string categoria;
    QString testo;
};

// The handler is a plain function: the state it needs lives here while an
// AperturaSchermo lives, and there is only ever one.
struct Stato {
    QtMessageHandler precedente = nullptr;
    std::string schermo;
    bool per_schermata = false;
    std::vector<Trattenuto> trattenuti;
    bool attivo = false;
};
Stato stato;

void trattieni(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtFatalMsg) {
        // Qt gives up here and would abort next: nothing is open yet, nothing to save.
        std::fprintf(stderr, "quorvane: cannot open the display %s: %s\n", stato.schermo.c_str(),
                     stato.per_schermata ? "set DISPLAY, or name no platform for a screenshot"
                                         : "set DISPLAY, or use --screenshot");
        // _exit flushes no stdio buffers and runs no exit handlers.
        std::fflush(stderr);
        ::_exit(1);
    }
    // Copied, since the context's pointers may not outlive this call; a null category becomes
    // empty, as std::string cannot take null.
    stato.trattenuti.push_back({tipo, contesto.category ? contesto.category : "", testo});
}

void rilascia() {
    // The destructor also comes here after aperto(), and must not replay or reinstall anything.
    if (!stato.attivo) return;
    stato.attivo = false;
    // Restored before the replay, so that a message logged meanwhile cannot grow the vector being
    // walked.
    qInstallMessageHandler(stato.precedente);
    for (const Trattenuto& t : stato.trattenuti) {
        const QMessageLogContext contesto(nullptr, 0, nullptr, t.categoria.c_str());
        if (stato.precedente) stato.precedente(t.tipo, contesto, t.testo);
    }
    stato.trattenuti.clear();
}

QtMessageHandler prima_del_filtro = nullptr;

void filtra_note(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtWarningMsg && testo.startsWith(QLatin1String("This plugin does not support"))) return;
    if (prima_del_filtro) prima_del_filtro(tipo, contesto, testo);
}

}  // namespace

bool piattaforma_richiesta(int argc_qt, char** argv_qt) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc_qt; ++i) {
        if (std::strcmp(argv_qt[i], "-platform") == 0 || std::strcmp(argv_qt[i], "--platform") == 0) return true;
    }
    return false;
}

std::string schermo_descritto(const char* piattaforma, const char* display) {
    // DISPLAY matters only to xcb: "eglfs" is named as a platform even with DISPLAY at ":0", while
    // "xcb", empty or null falls through to the display.
    if (piattaforma != nullptr && *piattaforma != '\0' && std::strncmp(piattaforma, "xcb", 3) != 0) {
        return "on platform " + citato(piattaforma);
    }
    if (display == nullptr || *display == '\0') return "(DISPLAY is not set)";
    return citato(display);
}

AperturaSchermo::AperturaSchermo(std::string schermo, bool per_schermata) {
    stato.schermo = std::move(schermo);
    stato.per_schermata = per_schermata;
    stato.trattenuti.clear();
    stato.attivo = true;
    // Installed last, because trattieni reads the fields set above.
    stato.precedente = qInstallMessageHandler(trattieni);
}

AperturaSchermo::~AperturaSchermo() { rilascia(); }

void AperturaSchermo::aperto() { rilascia(); }

void tace_note_offscreen() {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return;
    // Once only: a second call would make filtra_note its own predecessor, calling itself
    // endlessly.
    prima_del_filtro = qInstallMessageHandler(filtra_note);
}

}  // namespace quorvane
