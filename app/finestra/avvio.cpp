// SPDX-License-Identifier: MIT
#include "app/finestra/avvio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/calc/testi_png.h"
#include "app/citta/polo_automatico.h"
#include "app/controllo_orario/dati_controllo.h"
#include "app/controllo_orario/secondi_intercalari.h"
#include "app/controllo_orario/stato_orologio.h"
#include "app/finestra/apertura_schermo.h"
#include "app/finestra/caratteri.h"
#include "app/finestra/finestra.h"
#include "app/finestra/impostazioni_qt.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/finestra/stile_finestra.h"
#include "app/finestra/traduzione.h"
#include "app/gps/lettore_gpsd.h"
#include "app/orologio.h"
#include "app/preferenze/preferenze.h"
#include "app/preferenze/salva_preferenze.h"
#include "app/riga_comando/citazione.h"
#include "app/riga_comando/dimensione_schermo.h"
#include "app/riga_comando/flussi_standard.h"
#include "app/riga_comando/uscita.h"
#include "app/salvataggio/png.h"
#include "app/versione/versione.h"
#include "app/zona_oraria/regole_zona.h"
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

// Ends the program once its first frame has been painted and shown, and
// paints no other: the frame that the window's activation asks for next
// (ESCI's focus) would first wait for the X server to have read the first
// one, which says nothing of the first frame's time.
class UscitaDopoPrimoDisegno : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (armata_) return evento->type() == QEvent::UpdateRequest || evento->type() == QEvent::Paint;
        if (evento->type() == QEvent::Paint) {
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
int salva_schermata(Finestra& finestra, const std::string& file, const OpzioniComuni& comuni) {
    const bool su_uscita = file == "-";
    const std::string percorso = su_uscita ? file : assoluto(file);
    QImage schermata = finestra.grab().toImage();
    // What the picture shows, in its text chunks, as quorvane-calc --png tells it.
    for (const auto& [chiave, testo] :
         testi_istante_mostrato(comuni, finestra.form().stato().istante, finestra.form().stato().luogo,
                                schermata.width(), schermata.height(), istante_di_creazione()))
        schermata.setText(QString::fromStdString(chiave), QString::fromStdString(testo));
    if (const auto motivo = scrivi_png(schermata, percorso)) {
        std::fprintf(stderr, "quorvane: cannot write the screenshot to %s: %s\n",
                     su_uscita ? "standard output" : citato(percorso).c_str(), motivo->c_str());
        return 1;
    }
    if (su_uscita) return 0;
    return stampa_e_termina("screenshot: " + percorso + "\n", "quorvane");
}

// A refusal of the command line, the preferences or one of Qt's settings:
// one line on stderr, and the status to end with.
int rifiuta(const std::string& motivo, const char* seguito = "") {
    std::fprintf(stderr, "quorvane: %s%s\n", motivo.c_str(), seguito);
    return 2;
}

constexpr const char* vedi_aiuto = " (see --help)";

// The options as read, with the arguments they were read from: the
// preferences file's, then the command line's, which override them.
struct OpzioniLette {
    OpzioniFinestra opzioni;
    std::vector<std::string> argomenti;
    std::size_t inizio_riga = 0;  // where the command line's own begin among them
};

// The options: the preferences file's, then the command line over them. Or
// the status to end with, the reason said.
std::variant<OpzioniLette, int> leggi_opzioni(int argc, char** argv) {
    // A bad file is said before anything of Qt starts.
    auto riga =
        con_preferenze(std::vector<std::string>(argv + 1, argv + argc), opzioni_finestra(), ambiente_del_processo());
    if (const auto* errore = std::get_if<std::string>(&riga)) return rifiuta(*errore);
    std::vector<std::string> argomenti = std::get<RigaConPreferenze>(std::move(riga)).argomenti;
    auto esito = leggi_opzioni_finestra(argomenti);
    if (const auto* errore = std::get_if<std::string>(&esito)) return rifiuta(*errore, vedi_aiuto);
    const std::size_t inizio = argomenti.size() - static_cast<std::size_t>(argc - 1);
    return OpzioniLette{std::get<OpzioniFinestra>(std::move(esito)), std::move(argomenti), inizio};
}

// What the window starts from besides its options: why --gps gave no place,
// and the file that Ctrl+S writes.
struct AvvioFinestra {
    // Why --gps gave no place, for the caption composed once the window's language is in place.
    std::optional<SenzaFix> senza_gps;
    RichiestaGps richiesta_gps;
    // The fix's time less the system clock's, seconds, when the fix told its time.
    std::optional<double> scarto_gps_secondi;
    std::optional<std::string> file_preferenze;
};

// With --gps: the options read again with the fix's place among the
// arguments, before the command line's own (from inizio_riga on). Without a
// fix the window starts without it: the options as they were, the caption
// that says why in senza_gps, and the reason on standard error.
std::variant<OpzioniFinestra, std::string> con_gps(OpzioniFinestra opzioni, const std::vector<std::string>& argomenti,
                                                   std::size_t inizio_riga, AvvioFinestra& extra) {
    if (!opzioni.comuni.gps) return opzioni;
    const RichiestaGps richiesta = *opzioni.comuni.gps;
    // The latitude feeds the observed place, where the window takes --latitude.
    const auto definizioni = opzioni_finestra();
    const bool latitudine = std::any_of(definizioni.begin(), definizioni.end(), [](const DefinizioneOpzione& d) {
        return std::string_view(d.nome) == "latitude";
    });
    const LuogoGps luogo =
        con_luogo_gps(argomenti, inizio_riga, richiesta, latitudine && opzioni.comuni.apparente, LettoreGpsd{});
    if (luogo.senza_fix) {
        extra.senza_gps = luogo.senza_fix;
        extra.richiesta_gps = richiesta;
        std::fprintf(stderr, "quorvane: warning: %s\n", messaggio_senza_fix(*luogo.senza_fix, richiesta).c_str());
        return opzioni;
    }
    if (luogo.dal_fix && luogo.dal_fix->fix.ut_secondi) {
        const auto adesso = std::chrono::system_clock::now().time_since_epoch();
        extra.scarto_gps_secondi = *luogo.dal_fix->fix.ut_secondi - std::chrono::duration<double>(adesso).count();
    }
    return leggi_opzioni_finestra(luogo.argomenti);
}

// --help and --version answer without a window: the status they end with, or none.
std::optional<int> risposta_senza_finestra(const OpzioniComuni& comuni) {
    if (comuni.aiuto) return stampa_e_termina(testo_aiuto_finestra(), "quorvane");
    if (comuni.versione) return stampa_e_termina(testo_versione("quorvane"), "quorvane");
    return std::nullopt;
}

// With --tz, the window's clock is that zone's, and so are the zone and the
// time base; without it, none here: the system's. Or the status to end with.
std::variant<std::optional<OrologioZona>, int> orologio_richiesto(const OpzioniComuni& comuni) {
    // The system's clock and zone follow TZ, unless --tz names a zone of its own.
    if (!comuni.fuso_iana || *comuni.fuso_iana == "system")
        if (const auto avviso = avviso_tz(std::getenv("TZ")))
            std::fprintf(stderr, "quorvane: warning: %s\n", avviso->c_str());
    if (!comuni.fuso_iana) return std::optional<OrologioZona>();
    auto aperto = apri_orologio_zona(*comuni.fuso_iana);
    if (const auto* errore = std::get_if<std::string>(&aperto)) return rifiuta(*errore, vedi_aiuto);
    return std::optional<OrologioZona>(std::get<OrologioZona>(std::move(aperto)));
}

// What Qt is given: the program's name and Qt's own options, nothing else.
// Qt keeps argc and argv: this lives as long as the application.
struct ArgomentiQt {
    ArgomentiQt(char* programma, std::vector<std::string> opzioni_qt) : testi(std::move(opzioni_qt)) {
        argv.push_back(programma);
        for (std::string& a : testi) argv.push_back(a.data());
        argc = static_cast<int>(argv.size());
        argv.push_back(nullptr);
    }
    ArgomentiQt(const ArgomentiQt&) = delete;
    ArgomentiQt& operator=(const ArgomentiQt&) = delete;

    std::vector<std::string> testi;
    std::vector<char*> argv;
    int argc = 0;
};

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

// Once Qt has started, nothing drawn yet: the picture of a window of the
// program's own size at the screen's device pixel ratio, known only now, or
// why Qt could not paint it.
std::optional<std::string> immagine_propria_rifiutata(const std::optional<DimensioneSchermo>& dimensione) {
    const auto propria = dimensione_propria(dimensione);
    if (!propria) return std::nullopt;
    const QScreen* schermo = QGuiApplication::primaryScreen();
    return immagine_rifiutata(*propria, schermo ? schermo->devicePixelRatio() : 1.0);
}

// The application's look, its name for the desktop and the fonts it stands in for.
void prepara_applicazione() {
    QApplication::setStyle(new StileFinestra);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(id_applicazione));
    registra_sostituzioni_caratteri();
}

// The window's start-up from the options, shown and started.
void apri_finestra(Finestra& finestra, const OpzioniFinestra& opzioni, const OrologioZona* orologio_zona,
                   AvvioFinestra extra) {
    ImpostazioniAvvio avvio = impostazioni_avvio(opzioni.comuni);
    if (extra.senza_gps) avvio.senza_gps = didascalia_senza_fix(*extra.senza_gps, extra.richiesta_gps, TraduttoreQt{});
    if (orologio_zona) {
        avvio.fuso_orologio = orologio_zona;
        longitudine_dal_fuso(avvio, opzioni.comuni, orologio_zona->zona().nome());
    }
    // The zone's city is the last resort: the clock's zone, else the system's.
    const auto zona_del_luogo = [&]() -> std::string {
        if (orologio_zona) return orologio_zona->zona().nome();
        if (auto sistema = ZonaOraria::apri("system"); std::holds_alternative<ZonaOraria>(sistema))
            return std::get<ZonaOraria>(sistema).nome();
        return {};
    };
    if (opzioni.comuni.polo_automatico) {
        const PoloScelto scelto = polo_automatico(opzioni.comuni, zona_del_luogo());
        avvio.polo = scelto.polo;
        avvio.perche_polo = didascalia_polo_automatico(scelto, TraduttoreQt{});
    }
    // The track's twilight at the same latitude; a bare --zone names no city.
    if (opzioni.comuni.traccia)
        avvio.latitudine_traccia =
            polo_automatico(opzioni.comuni, orologio_zona || !opzioni.comuni.fuso ? zona_del_luogo() : std::string())
                .latitudine;
    avvio.regole_orologio =
        regole_orologio_proprio(orologio_zona ? &orologio_zona->zona() : nullptr, std::getenv("TZ"));
    if (orologio_zona) avvio.citta_fuso = citta_del_fuso(orologio_zona->zona().nome());
    avvio.stato_orologio = stato_orologio_sistema;
    avvio.gps = opzioni.comuni.gps.has_value();
    avvio.scarto_gps_secondi = extra.scarto_gps_secondi;
    avvio.fine_secondi_intercalari_ut = fine_secondi_intercalari(file_secondi_intercalari());
    finestra.form().imposta_avvio(std::move(avvio));
    if (opzioni.comuni.notte) finestra.imposta_tavolozza(Tavolozza::notte);
    finestra.imposta_preferenze({std::move(extra.file_preferenze), opzioni.comuni, ambiente_del_processo()});
    mostra_massimizzata(finestra, opzioni.dimensione);
    finestra.avvia();
}

// The window as it opens, to the file, and then the end.
int esegui_schermata(Finestra& finestra, const std::string& file, const OpzioniComuni& comuni) {
    int stato = 0;
    QTimer::singleShot(0, &finestra, [&] {
        stato = salva_schermata(finestra, file, comuni);
        QCoreApplication::exit(stato);
    });
    QApplication::exec();
    return stato;
}

// The window at work until it ends the program.
int esegui_ciclo(Finestra& finestra) {
    if (qEnvironmentVariable("QUORVANE_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1")) {
        finestra.installEventFilter(new UscitaDopoPrimoDisegno(&finestra));
    }
    return QApplication::exec();
}

// From the options read to the program's end: Qt on its platform, then the window.
int esegui_finestra(char* programma, const OpzioniFinestra& opzioni, const std::optional<OrologioZona>& orologio_zona,
                    AvvioFinestra extra) {
    ArgomentiQt argomenti(programma, opzioni.qt);
    scegli_piattaforma(opzioni, argomenti.argc, argomenti.argv.data());
    AperturaSchermo apertura(schermo_descritto(opzione_qt(opzioni.qt, "-platform", "QT_QPA_PLATFORM"),
                                               opzione_qt(opzioni.qt, "-display", "DISPLAY")),
                             opzioni.schermata.has_value());
    limita_caratteri_fontconfig();
    QApplication applicazione(argomenti.argc, argomenti.argv.data());
    apertura.aperto();
    tace_note_offscreen();
    if (const auto rifiuto = immagine_propria_rifiutata(opzioni.dimensione)) return rifiuta(*rifiuto);
    // Before the window: every text it shows is translated as it is built.
    LinguaApplicazione lingua(opzioni.lingua);
    if (!lingua.pronta()) {
        std::fprintf(stderr, "quorvane: the English translation is missing from this build\n");
        return 1;
    }
    prepara_applicazione();

    OrologioSistema orologio_sistema;
    Finestra finestra(orologio_zona ? static_cast<const Orologio&>(*orologio_zona) : orologio_sistema);
    apri_finestra(finestra, opzioni, orologio_zona ? &*orologio_zona : nullptr, std::move(extra));
    return opzioni.schermata ? esegui_schermata(finestra, *opzioni.schermata, opzioni.comuni) : esegui_ciclo(finestra);
}

}  // namespace

int avvia_finestra(int argc, char** argv) {
    prepara_flussi_standard();
    const auto lette = leggi_opzioni(argc, argv);
    if (const int* stato = std::get_if<int>(&lette)) return *stato;
    const OpzioniLette& letto = std::get<OpzioniLette>(lette);
    if (const auto stato = risposta_senza_finestra(letto.opzioni.comuni)) return *stato;
    AvvioFinestra extra;
    const auto con_fix = con_gps(letto.opzioni, letto.argomenti, letto.inizio_riga, extra);
    if (const auto* errore = std::get_if<std::string>(&con_fix)) return rifiuta(*errore, vedi_aiuto);
    const OpzioniFinestra& opzioni = std::get<OpzioniFinestra>(con_fix);
    const auto orologio = orologio_richiesto(opzioni.comuni);
    if (const int* stato = std::get_if<int>(&orologio)) return *stato;
    // Qt's size and font settings, checked before Qt takes them.
    if (const auto rifiuto = impostazione_qt_rifiutata()) return rifiuta(*rifiuto);
    extra.file_preferenze = file_da_salvare(std::vector<std::string>(argv + 1, argv + argc), ambiente_del_processo());
    return esegui_finestra(argv[0], opzioni, std::get<std::optional<OrologioZona>>(orologio), std::move(extra));
}

}  // namespace quorvane
