// SPDX-License-Identifier: MIT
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
#include <optional>
#include <string>
#include <vector>

#include "app/finestra/apertura_schermo.h"
#include "app/finestra/caratteri.h"
#include "app/finestra/finestra.h"
#include "app/finestra/impostazioni_qt.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/stile_finestra.h"
#include "app/finestra/traduzione.h"
#include "app/orologio.h"
#include "app/preferenze/preferenze.h"
#include "app/preferenze/salva_preferenze.h"
#include "app/riga_comando/citazione.h"
#include "app/riga_comando/dimensione_schermo.h"
#include "app/riga_comando/flussi_standard.h"
#include "app/riga_comando/uscita.h"
#include "app/salvataggio/png.h"
#include "app/versione/versione.h"
#include "app/zona_oraria/tz_sistema.h"
#include "display/twips.h"

namespace quorvane {
namespace {

// The window's size where the program sets it rather than the screen: the
// size given, else on the offscreen platform, whose screen is only a stand-in
// (800 x 800 pixels), the design size, so that a screenshot shows all of it.
std::optional<DimensioneSchermo> dimensione_propria(const std::optional<DimensioneSchermo>& dimensione) {
    if (dimensione) return dimensione;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return DimensioneSchermo{larghezza_progetto_px, altezza_progetto_px};
    }
    return std::nullopt;
}

// Plain Xvfb has no window manager, which would ignore a request to maximise:
// the window takes the screen's available area itself and still says it is
// maximised, for a window manager that honours the state; on the offscreen
// platform it takes the design size. With a size given, the window takes that
// size at the screen's top-left corner, as a screen of that size would show it maximised.
void mostra_massimizzata(Finestra& finestra, const std::optional<DimensioneSchermo>& dimensione) {
    const auto propria = dimensione_propria(dimensione);
    if (propria) {
        finestra.setGeometry(QRect(0, 0, propria->larghezza, propria->altezza));
    } else if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        finestra.setGeometry(schermo->availableGeometry());
    }
    if (!dimensione) finestra.setWindowState(finestra.windowState() | Qt::WindowMaximized);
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
void scegli_piattaforma(const OpzioniFinestra& opzioni, int argc_qt, char** argv_qt) {
    if (opzioni.schermata && !piattaforma_richiesta(argc_qt, argv_qt)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// The value of one of Qt's options ("-platform", "-display"), else of the
// environment variable that stands for it.
const char* opzione_qt(const std::vector<std::string>& qt, std::string_view nome, const char* variabile) {
    for (std::size_t i = 0; i + 1 < qt.size(); ++i)
        if (qt[i] == nome) return qt[i + 1].c_str();
    return std::getenv(variabile);
}

}  // namespace

int avvia_finestra(int argc, char** argv) {
    prepara_flussi_standard();
    // The preferences stand before the command line, which overrides them;
    // a bad file is said before anything of Qt starts.
    const auto riga =
        con_preferenze(std::vector<std::string>(argv + 1, argv + argc), opzioni_finestra(), ambiente_del_processo());
    if (const auto* errore = std::get_if<std::string>(&riga)) {
        std::fprintf(stderr, "quorvane: %s\n", errore->c_str());
        return 2;
    }
    const auto esito = leggi_opzioni_finestra(std::get<RigaConPreferenze>(riga).argomenti);
    if (const auto* errore = std::get_if<std::string>(&esito)) {
        std::fprintf(stderr, "quorvane: %s (see --help)\n", errore->c_str());
        return 2;
    }
    const OpzioniFinestra& opzioni = std::get<OpzioniFinestra>(esito);
    if (opzioni.comuni.aiuto) return stampa_e_termina(testo_aiuto_finestra(), "quorvane");
    if (opzioni.comuni.versione) return stampa_e_termina(testo_versione("quorvane"), "quorvane");
    // The system's clock and zone follow TZ, unless --tz names a zone of its own.
    if (!opzioni.comuni.fuso_iana || *opzioni.comuni.fuso_iana == "system")
        if (const auto avviso = avviso_tz(std::getenv("TZ")))
            std::fprintf(stderr, "quorvane: warning: %s\n", avviso->c_str());
    // With --tz, the window's clock is that zone's, and so are the zone and the time base.
    std::optional<OrologioZona> orologio_zona;
    if (opzioni.comuni.fuso_iana) {
        auto aperto = apri_orologio_zona(*opzioni.comuni.fuso_iana);
        if (const auto* errore = std::get_if<std::string>(&aperto)) {
            std::fprintf(stderr, "quorvane: %s (see --help)\n", errore->c_str());
            return 2;
        }
        orologio_zona.emplace(std::get<OrologioZona>(std::move(aperto)));
    }
    if (const auto rifiuto = impostazione_qt_rifiutata()) {
        std::fprintf(stderr, "quorvane: %s\n", rifiuto->c_str());
        return 2;
    }

    // Qt sees the program's name and its own options, nothing else.
    std::vector<std::string> argomenti_qt = opzioni.qt;
    std::vector<char*> argv_qt{argv[0]};
    for (std::string& a : argomenti_qt) argv_qt.push_back(a.data());
    int qt_argc = static_cast<int>(argv_qt.size());
    argv_qt.push_back(nullptr);
    scegli_piattaforma(opzioni, qt_argc, argv_qt.data());
    AperturaSchermo apertura(schermo_descritto(opzione_qt(opzioni.qt, "-platform", "QT_QPA_PLATFORM"),
                                               opzione_qt(opzioni.qt, "-display", "DISPLAY")),
                             opzioni.schermata.has_value());
    QApplication applicazione(qt_argc, argv_qt.data());
    apertura.aperto();
    tace_note_offscreen();
    // The screen's device pixel ratio is known only now, and nothing is drawn yet.
    if (const auto propria = dimensione_propria(opzioni.dimensione)) {
        const QScreen* schermo = QGuiApplication::primaryScreen();
        if (const auto rifiuto = immagine_rifiutata(*propria, schermo ? schermo->devicePixelRatio() : 1.0)) {
            std::fprintf(stderr, "quorvane: %s\n", rifiuto->c_str());
            return 2;
        }
    }
    // Before the window: every text it shows is translated as it is built.
    LinguaApplicazione lingua(opzioni.lingua);
    if (!lingua.pronta()) {
        std::fprintf(stderr, "quorvane: the English translation is missing from this build\n");
        return 1;
    }
    QApplication::setStyle(new StileFinestra);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(id_applicazione));
    registra_sostituzioni_caratteri();

    OrologioSistema orologio_sistema;
    const Orologio& orologio = orologio_zona ? static_cast<const Orologio&>(*orologio_zona) : orologio_sistema;
    Finestra finestra(orologio);
    ImpostazioniAvvio avvio = impostazioni_avvio(opzioni.comuni);
    if (orologio_zona) {
        avvio.fuso_orologio = &*orologio_zona;
        longitudine_dal_fuso(avvio, opzioni.comuni, orologio_zona->zona().nome());
    }
    avvio.lettura_quadrante = opzioni.lettura_quadrante;
    finestra.form().imposta_avvio(std::move(avvio));
    if (opzioni.comuni.notte) finestra.imposta_tavolozza(Tavolozza::notte);
    const AmbientePreferenze ambiente = ambiente_del_processo();
    finestra.imposta_preferenze({file_da_salvare(std::vector<std::string>(argv + 1, argv + argc), ambiente),
                                 opzioni.comuni, ambiente, opzioni.lettura_quadrante,
                                 opzioni.lingua == Lingua::inglese ? "en" : "it"});
    mostra_massimizzata(finestra, opzioni.dimensione);
    finestra.avvia();

    if (opzioni.schermata) {
        int stato = 0;
        QTimer::singleShot(0, &finestra, [&] {
            stato = salva_schermata(finestra, *opzioni.schermata);
            QCoreApplication::exit(stato);
        });
        applicazione.exec();
        return stato;
    }
    if (qEnvironmentVariable("QUORVANE_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1")) {
        finestra.installEventFilter(new UscitaDopoPrimoDisegno(&finestra));
    }
    return applicazione.exec();
}

}  // namespace quorvane
