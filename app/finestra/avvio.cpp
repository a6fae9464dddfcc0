#include "app/finestra/avvio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/finestra/apertura_schermo.h"
#include "app/finestra/caratteri.h"
#include "app/finestra/dimensione_schermo.h"
#include "app/finestra/finestra.h"
#include "app/orologio.h"
#include "app/riga_comando/citazione.h"
#include "app/riga_comando/uscita.h"
#include "app/salvataggio/png.h"

namespace quorvane {
namespace {

constexpr const char* uso =
    "Usage: quorvane [--screenshot FILE] [--size WIDTHxHEIGHT]\n"
    "Shows where Polaris stands around the true north celestial pole.\n"
    "\n"
    "  --screenshot FILE  render the window as it opens to the PNG FILE and exit\n"
    "  --size WxH         open the window W x H pixels large, as a screen of that\n"
    "                     size shows it, in place of the whole screen (1 to 8192 each)\n"
    "  --help             show this help and exit\n";

struct Opzioni {
    bool aiuto = false;
    std::string schermata;  // empty: no screenshot
    std::optional<DimensioneSchermo> dimensione;  // none: the whole screen
};

bool leggi_dimensione(const char* testo, Opzioni& opzioni) {
    opzioni.dimensione = leggi_dimensione_schermo(testo);
    if (!opzioni.dimensione)
        std::fprintf(stderr, "quorvane: --size '%s' is not WIDTHxHEIGHT, each a whole number from 1 to %d\n",
                     testo, lato_massimo_schermo);
    return opzioni.dimensione.has_value();
}

// Fills the options; on a refused argument, says why on stderr and returns false.
bool leggi_opzioni(int argc, char** argv, Opzioni& opzioni) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            opzioni.aiuto = true;
        } else if (std::strcmp(a, "--screenshot") == 0) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::fprintf(stderr, "quorvane: --screenshot needs a file name\n");
                return false;
            }
            opzioni.schermata = argv[++i];
        } else if (std::strncmp(a, "--screenshot=", 13) == 0) {
            if (a[13] == '\0') {
                std::fprintf(stderr, "quorvane: --screenshot needs a file name\n");
                return false;
            }
            opzioni.schermata = a + 13;
        } else if (std::strcmp(a, "--size") == 0) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "quorvane: --size needs WIDTHxHEIGHT\n");
                return false;
            }
            if (!leggi_dimensione(argv[++i], opzioni)) return false;
        } else if (std::strncmp(a, "--size=", 7) == 0) {
            if (!leggi_dimensione(a + 7, opzioni)) return false;
        } else {
            std::fprintf(stderr, "quorvane: unknown option %s (see --help)\n", citato(a).c_str());
            return false;
        }
    }
    return true;
}

// Plain Xvfb has no window manager, which would ignore a request to maximise:
// the window takes the screen's available area itself and still says it is
// maximised, for a window manager that honours the state. The offscreen
// platform's screen is only a stand-in (800 x 800 pixels): there the window
// takes its design size, 1024 x 768, so that a screenshot shows all of it.
// With a size given, the window takes that size at the screen's top-left
// corner, as a screen of that size would show it maximised.
void mostra_massimizzata(Finestra& finestra, const std::optional<DimensioneSchermo>& dimensione) {
    if (dimensione) {
        finestra.setGeometry(QRect(0, 0, dimensione->larghezza, dimensione->altezza));
        finestra.show();
        finestra.activateWindow();
        return;
    }
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        finestra.setGeometry(QRect(0, 0, 1024, 768));
    } else if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        finestra.setGeometry(schermo->availableGeometry());
    }
    finestra.setWindowState(finestra.windowState() | Qt::WindowMaximized);
    finestra.show();
    finestra.activateWindow();
}

// Ends the program once its first frame has been painted and shown.
class UscitaDopoPrimoDisegno : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !armata_) {
            armata_ = true;
            // Queued: runs after the paint event and the flush to the screen.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool armata_ = false;
};

// The path as the messages show it: absolute, byte for byte as given.
std::string assoluto(const std::string& file) {
    if (file.starts_with('/')) return file;
    const QByteArray cartella = QFile::encodeName(QDir::currentPath());
    return cartella.toStdString() + (cartella.endsWith('/') ? "" : "/") + file;
}

// "-" sends the picture to standard output, and then nothing else goes there.
int salva_schermata(Finestra& finestra, const std::string& file) {
    const bool su_uscita = file == "-";
    const std::string percorso = su_uscita ? file : assoluto(file);
    if (const auto motivo = scrivi_png(finestra.grab().toImage(), percorso)) {
        std::fprintf(stderr, "quorvane: cannot write the screenshot to %s: %s\n",
                     su_uscita ? "standard output" : citato(percorso).c_str(), motivo->c_str());
        return 1;
    }
    if (su_uscita) return 0;
    return stampa_e_termina("screenshot: " + percorso + "\n", "quorvane");
}

// A screenshot needs no display: with no platform asked for, it is drawn on
// Qt's offscreen platform, which shows nothing.
void scegli_piattaforma(const Opzioni& opzioni, int argc_qt, char** argv_qt) {
    if (!opzioni.schermata.empty() && !piattaforma_richiesta(argc_qt, argv_qt)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace

int avvia_finestra(int argc, char** argv) {
    Opzioni opzioni;
    if (!leggi_opzioni(argc, argv, opzioni)) return 2;
    if (opzioni.aiuto) {
        return stampa_e_termina(uso, "quorvane");
    }
    if (const auto rifiuto = fattore_scala_rifiutato(std::getenv("QT_SCALE_FACTOR"))) {
        std::fprintf(stderr, "quorvane: %s\n", rifiuto->c_str());
        return 1;
    }

    // Qt sees no command line: the program's only options are the ones above.
    int qt_argc = 1;
    scegli_piattaforma(opzioni, qt_argc, argv);
    AperturaSchermo apertura(schermo_descritto(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY")));
    QApplication applicazione(qt_argc, argv);
    apertura.aperto();
    tace_note_offscreen();
    QApplication::setStyle(QStringLiteral("Fusion"));
    registra_sostituzioni_caratteri();

    OrologioSistema orologio;
    Finestra finestra(orologio);
    mostra_massimizzata(finestra, opzioni.dimensione);
    finestra.avvia();

    if (!opzioni.schermata.empty()) {
        int esito = 0;
        QTimer::singleShot(0, &finestra, [&] {
            esito = salva_schermata(finestra, opzioni.schermata);
            QCoreApplication::exit(esito);
        });
        applicazione.exec();
        return esito;
    }
    if (qEnvironmentVariable("QUORVANE_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1")) {
        finestra.installEventFilter(new UscitaDopoPrimoDisegno(&finestra));
    }
    return applicazione.exec();
}

}  // namespace quorvane
