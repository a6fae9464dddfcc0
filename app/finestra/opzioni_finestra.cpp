// SPDX-License-Identifier: MIT
#include "app/finestra/opzioni_finestra.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "app/riga_comando/citazione.h"
#include "app/riga_comando/riga_comando.h"

namespace quorvane {
namespace {

const DefinizioneOpzione opzioni_proprie[] = {
    {"screenshot", "FILE",
     "Render the window as it opens to the PNG FILE, print\n"
     "\"screenshot: <absolute path>\" and exit; \"-\" sends the\n"
     "picture to standard output. Needs no display.\n"},
    {"size", "WxH",
     "Open the window W x H pixels large, as a screen of that\n"
     "size shows it, in place of the whole screen (1 to 8192 each).\n"},
};

std::vector<DefinizioneOpzione> tutte_le_opzioni() {
    std::vector<DefinizioneOpzione> tutte(std::begin(opzioni_proprie), std::end(opzioni_proprie));
    for (const DefinizioneOpzione& d : opzioni_comuni()) tutte.push_back(d);
    return tutte;
}

// Qt's own command-line options, as QGuiApplication and QApplication read them
// (one dash); those that take the next argument as their value first.
// clang-format off
constexpr std::string_view qt_con_valore[] = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle", "-session", "-style", "-stylesheet", "-display", "-geometry", "-name", "-title",
    "-visual", "-ncols", "-cmap", "-im", "-inputstyle",
};
// clang-format on
constexpr std::string_view qt_senza_valore[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
// Written with their value after "=".
constexpr std::string_view qt_con_uguale[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

template <std::size_t N>
bool tra(const std::string_view (&nomi)[N], std::string_view nome) {
    return std::find(std::begin(nomi), std::end(nomi), nome) != std::end(nomi);
}

bool con_uguale(std::string_view a) {
    return std::any_of(std::begin(qt_con_uguale), std::end(qt_con_uguale),
                       [&](std::string_view p) { return a.starts_with(p); });
}

}  // namespace

EsitoOpzioniFinestra leggi_opzioni_finestra(const std::vector<std::string>& argomenti) {
    EsitoOpzioniFinestra esito;
    OpzioniFinestra& o = esito.opzioni;

    // Qt's options go to Qt; the rest is ours.
    std::vector<std::string> nostri;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        if (tra(qt_con_valore, a)) {
            if (i + 1 == argomenti.size()) {
                esito.errore = "Qt's option " + a + " needs a value";
                return esito;
            }
            o.qt.push_back(a);
            o.qt.push_back(argomenti[++i]);
        } else if (tra(qt_senza_valore, a) || con_uguale(a)) {
            o.qt.push_back(a);
        } else {
            nostri.push_back(a);
        }
    }

    // A screenshot with no file: said in the words of the window's first release.
    for (std::size_t i = 0; i < nostri.size(); ++i) {
        const bool senza_nome =
            nostri[i] == "--screenshot=" ||
            (nostri[i] == "--screenshot" && (i + 1 == nostri.size() || nostri[i + 1].empty() ||
                                             (nostri[i + 1].size() > 1 && nostri[i + 1][0] == '-')));
        if (senza_nome) {
            esito.errore = "--screenshot needs a file name";
            return esito;
        }
    }

    RigaComando riga(tutte_le_opzioni());
    if (auto errore = riga.analizza(argomenti_in_byte(nostri))) {
        esito.errore = std::move(errore);
        return esito;
    }
    auto comuni = leggi_opzioni_comuni(riga);
    if (auto* errore = std::get_if<std::string>(&comuni)) {
        esito.errore = std::move(*errore);
        return esito;
    }
    o.comuni = std::get<OpzioniComuni>(std::move(comuni));
    o.schermata = riga.valore("screenshot");
    if (const auto testo = riga.valore("size")) {
        o.dimensione = leggi_dimensione_schermo(*testo);
        if (!o.dimensione) {
            esito.errore = "--size " + citato(*testo) + " is not WIDTHxHEIGHT, each a whole number from 1 to " +
                           std::to_string(lato_massimo_schermo);
            return esito;
        }
    }
    return esito;
}

ImpostazioniAvvio impostazioni_avvio(const OpzioniComuni& comuni) {
    ImpostazioniAvvio avvio;
    if (comuni.longitudine) avvio.longitudine = *comuni.longitudine;
    if (comuni.fuso) avvio.fuso = *comuni.fuso;
    avvio.legale = comuni.legale;
    if (comuni.visione) avvio.visione = *comuni.visione;
    avvio.luogo_apparente = comuni.apparente;
    return avvio;
}

std::variant<OrologioZona, std::string> apri_orologio_zona(const std::string& nome) {
    auto zona = ZonaOraria::apri(nome);
    if (auto* errore = std::get_if<std::string>(&zona)) return std::move(*errore);
    OrologioZona orologio(std::get<ZonaOraria>(std::move(zona)));
    const FusoOrario fuso = orologio.al_momento(orologio.leggi());
    if (fuso.ore < -12 || fuso.ore > 12) {
        char ore[32];
        const auto fine = std::to_chars(std::begin(ore), std::end(ore), fuso.ore).ptr;
        return "the time zone " + citato(orologio.zona().nome()) + " is " + std::string(ore, fine) +
               " hours from Universal Time, beyond the zone field's -12..12";
    }
    return orologio;
}

std::string testo_aiuto_finestra() {
    return std::string(R"(Usage: quorvane [OPTION]...

Shows where Polaris stands around the true north celestial pole, on a polar
scope's reticle, for the date and time in the window's fields.

Options:
)") + testo_opzioni(tutte_le_opzioni()) +
           R"(
--longitude, --zone and --legal fill the longitude and zone fields and the
"Ora Solare"/"Ora Legale" setting before the first picture. With --tz, the
window's clock is that zone's: the date and time fields, the zone field and the
legal-time setting all come from it at start-up and each time "adesso" reads
the clock. Without any of them the window starts as always: longitude and zone
0, solar time, the local clock.

Ctrl+N switches night vision on and off at any time: the whole window in dim
red, the star the brightest mark. Nothing is recomputed.

With --apparent the star and the six readouts show Polaris's apparent place
of date, and a small caption under the reticle says so. The local instant is
taken to Universal Time by the zone and the time base, UTC to TT by ERFA's
leap-second table (its last TAI - UTC past its end, Espenak-Meeus Delta T
before 1960), UT1 as UTC (at most 0.9 s apart: up to 13.5" of hour angle).
For a year outside 1800..2200 the caption says so and no star is drawn.

Qt's own options (-platform NAME, -display HOST:N, -style NAME ...) are passed
to Qt.

Exit status:
  0 ended by "ESCI" or a double-click, or a screenshot written; 1 no display,
  or the screenshot or this text could not be written; 2 a bad command line,
  named in one line on standard error.
)";
}

}  // namespace quorvane
