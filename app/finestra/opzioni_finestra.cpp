// SPDX-License-Identifier: MIT
#include "app/finestra/opzioni_finestra.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "app/preferenze/preferenze.h"
#include "app/riga_comando/citazione.h"
#include "app/riga_comando/lingua.h"
#include "app/riga_comando/riga_comando.h"
#include "app/zona_oraria/citta_zona.h"
#include "astro/testo_campo.h"
#include "entry/limiti.h"

namespace quorvane {
namespace {

// Turns the window's command line into parsed options, start-up settings and the help text.
// leggi_opzioni_finestra first looks for a request that overrides the rest, then sets Qt's
// arguments aside and parses the remainder against the table that opzioni_finestra builds. That
// same table feeds the option list in the help, so an entry added to it reaches both.
// impostazioni_avvio turns the parsed options into start-up settings, which longitudine_dal_fuso
// may then amend from the clock's zone. Readers that can fail return a variant holding either the
// result or one line of error text.
const DefinizioneOpzione opzioni_proprie[] = {
    {Tema::uscita, "screenshot", "FILE",
     "Render the window as it opens to the PNG FILE, print\n"
     "\"screenshot: <absolute path>\" and exit; \"-\" sends the\n"
     "picture to standard output. Needs no display.\n"},
    {Tema::immagine, "size", "WxH",
     "Open the window W x H pixels large, as a screen of that\n"
     "size shows it, in place of the whole screen (each {}).\n",
     &limiti::lato_immagine},
};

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

// N is deduced from the array passed by reference, so lists of different lengths share this one
// search. The whole argument must match, case included: "-style" is found, but neither "--style"
// nor "-style=fusion" is; the latter is left to con_uguale.
template <std::size_t N>
bool tra(const std::string_view (&nomi)[N], std::string_view nome) {
    return std::find(std::begin(nomi), std::end(nomi), nome) != std::end(nomi);
}

// Compares only the start of the argument, since the value follows in the same string:
// "-style=fusion" matches "-style=". Nothing after it has to be consumed, unlike the names in
// qt_con_valore.
bool con_uguale(std::string_view a) {
    return std::any_of(std::begin(qt_con_uguale), std::end(qt_con_uguale),
                       [&](std::string_view p) { return a.starts_with(p); });
}

}  // namespace

// The fixed array is copied into a vector so that the saved options can be appended before
// con_opzioni_comuni completes the list. A new vector is built at each call.
std::vector<DefinizioneOpzione> opzioni_finestra() {
    std::vector<DefinizioneOpzione> proprie(std::begin(opzioni_proprie), std::end(opzioni_proprie));
    for (const DefinizioneOpzione& d : opzioni_salvate_finestra()) proprie.push_back(d);
    return con_opzioni_comuni(proprie);
}

// Checks run in a fixed order and the first failure is returned, so a line with several mistakes
// reports one: a Qt option without its value comes before a missing screenshot name, and that
// before anything the parser refuses. Options gathered up to then are dropped with the error.
std::variant<OpzioniFinestra, std::string> leggi_opzioni_finestra(const std::vector<std::string>& argomenti) {
    OpzioniFinestra o;
    // Must come before the split below: "--help -style" has to give the help, though -style lacks
    // its value and would be refused there. Only o.comuni is filled on this path; the other fields
    // keep their defaults.
    if (auto richiesta = opzioni_richiesta(argomenti)) {
        o.comuni = *richiesta;
        return o;
    }

    // Qt's options go to Qt; the rest is ours.
    std::vector<std::string> nostri;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        if (tra(qt_con_valore, a)) {
            // Tested before the ++i below, which would otherwise read past the end of the vector.
            if (i + 1 == argomenti.size()) return "Qt's option " + a + " needs a value";
            o.qt.push_back(a);
            // The next argument is taken whatever it looks like, even with a leading dash, and ++i
            // keeps the loop from classifying it again. With "-style fusion --live", both of the
            // first two go to Qt and the next turn starts at --live.
            o.qt.push_back(argomenti[++i]);
        } else if (tra(qt_senza_valore, a) || con_uguale(a)) {
            o.qt.push_back(a);
        } else {
            // Unknown or mistyped arguments land here too, so it is our parser that judges them,
            // not Qt.
            nostri.push_back(a);
        }
    }

    // A screenshot with no file: said in the words of the window's first release.
    for (std::size_t i = 0; i < nostri.size(); ++i) {
        // The neighbour looked at is the next one left after Qt's arguments were removed:
        // "--screenshot -platform offscreen" counts as having no name. A following "--size" is
        // refused as a name, while a lone "-" passes because its length is 1. A file name that
        // begins with a dash gets through this test when written as "--screenshot=-a.png". The
        // end-of-list test must stay first, as it guards each nostri[i + 1] after it.
        const bool senza_nome =
            nostri[i] == "--screenshot=" ||
            (nostri[i] == "--screenshot" && (i + 1 == nostri.size() || nostri[i + 1].empty() ||
                                             (nostri[i + 1].size() > 1 && nostri[i + 1][0] == '-')));
        if (senza_nome) return std::string("--screenshot needs a file name");
    }

    RigaComando riga(opzioni_finestra());
    if (auto errore = riga.analizza(argomenti_in_byte(nostri))) return std::move(*errore);
    auto comuni = leggi_opzioni_comuni(riga);
    if (auto* errore = std::get_if<std::string>(&comuni)) return std::move(*errore);
    // The error alternative has returned above, so this std::get cannot throw.
    o.comuni = std::get<OpzioniComuni>(std::move(comuni));
    o.schermata = riga.valore("screenshot");
    // Written only when the option is present, so otherwise the value from leggi_opzioni_comuni
    // stands, unset included. The two lines below overwrite theirs either way.
    if (riga.presente("dial")) o.comuni.quadrante = true;
    o.comuni.tempo_reale = riga.presente("live");
    o.comuni.traccia = riga.presente("track");
    // Splits the user's choice from the language in use. "en" is stored here and also converted
    // into o.lingua below; "system" is not stored here and only sets o.lingua; without the option
    // o.lingua stays Italian. Storing before the name is checked does no harm, because a refusal
    // returns the error and discards o.
    if (const auto testo = riga.valore("lang"); testo && *testo != "system") o.comuni.lingua = testo;
    if (const auto testo = riga.valore("lang"); testo && *testo == "system") {
        o.lingua = lingua_di_sistema();
    } else if (testo) {
        const auto lingua = lingua_da_testo(*testo);
        if (!lingua) return "--lang: " + lingua_rifiutata(*testo);
        o.lingua = *lingua;
    }
    if (const auto testo = riga.valore("size")) {
        auto dimensione = opzione_dimensione(*testo);
        if (auto* errore = std::get_if<std::string>(&dimensione)) return std::move(*errore);
        o.dimensione = std::get<DimensioneSchermo>(dimensione);
    }
    return o;
}

// Optional values are copied only when set, so that an absent longitude or zone leaves the default
// of ImpostazioniAvvio; the remaining fields are copied as they are.
ImpostazioniAvvio impostazioni_avvio(const OpzioniComuni& comuni) {
    ImpostazioniAvvio avvio;
    if (comuni.longitudine) avvio.longitudine = *comuni.longitudine;
    if (comuni.fuso) avvio.fuso = *comuni.fuso;
    avvio.legale = comuni.legale;
    avvio.visione = comuni.visione;
    avvio.luogo_apparente = comuni.apparente;
    avvio.osservatore = comuni.osservatore;
    avvio.polo = comuni.polo;
    avvio.polo_automatico = comuni.polo_automatico;
    avvio.reticolo = comuni.reticolo;
    avvio.tempo_reale = comuni.tempo_reale;
    avvio.traccia = comuni.traccia;
    // Here the unset state of quadrante ends: the window gets a plain yes or no, and unset counts
    // as no.
    avvio.lettura_quadrante = comuni.quadrante.value_or(false);
    // A city is not enough by itself: its longitudine must be set as well, or neither the name nor
    // the flag is written. The first test also guards the dereference in the second.
    if (comuni.citta && comuni.citta->longitudine) {
        avvio.citta_longitudine = comuni.citta->citta.nome;
        avvio.longitudine_dalla_citta = true;
    }
    return avvio;
}

// A longitude given in the options wins, and a zone without a city leaves avvio untouched.
// Longitude and city name are written together, so the name shown belongs to the number beside it.
// longitudine_dalla_citta is not raised here, unlike for a chosen city.
void longitudine_dal_fuso(ImpostazioniAvvio& avvio, const OpzioniComuni& comuni, std::string_view zona) {
    if (comuni.longitudine) return;
    if (auto citta = longitudine_della_zona(zona)) {
        avvio.longitudine = std::move(citta->testo);
        avvio.citta_longitudine = std::move(citta->citta);
    }
}

// The offset is checked only for the instant the clock reads now, since a zone's offset can change
// with the date. An offset of 15 hours, past the field's upper limit of 14, gives the error line
// instead of a clock.
std::variant<OrologioZona, std::string> apri_orologio_zona(const std::string& nome) {
    auto zona = ZonaOraria::apri(nome);
    if (auto* errore = std::get_if<std::string>(&zona)) return std::move(*errore);
    // The zone is moved into the clock, so from here on its name has to come from orologio.zona(),
    // no longer from zona.
    OrologioZona orologio(std::get<ZonaOraria>(std::move(zona)));
    const FusoOrario fuso = orologio.al_momento(orologio.leggi());
    // The zone field cannot hold it: said as quorvane-calc refuses such a --zone.
    if (!limiti::fuso.entro(fuso.ore))
        return "--tz " + citato(orologio.zona().nome()) + ": " +
               fuori_intervallo(limiti::fuso.nome, testo_breve(fuso.ore), testo_intervallo(limiti::fuso));
    return orologio;
}

// Returns the text without printing it. Only the option list and the pieces from other functions
// are generated; the paragraphs between are written by hand, so a change in what an option does
// must be carried into them too. In the raw strings each line break counts, including the one
// right after an opening parenthesis, which makes the blank line between sections.
std::string testo_aiuto_finestra() {
    return std::string(R"(Usage: quorvane [OPTION]...

Shows where Polaris stands around the true north celestial pole, on a polar
scope's reticle, for the date and time in the window's fields; with --pole
south, sigma Octantis around the true south celestial pole.

)") + testo_opzioni(opzioni_finestra()) +
           R"(
--longitude, --zone and --legal fill the longitude and zone fields and the
"Ora Solare"/"Ora Legale" setting before the first picture. With --tz and no
longitude, the longitude field shows that of the zone's principal city
(tzdata's zone1970.tab), and a small caption above it names the city until a
longitude is typed. With --tz, the
window's clock is that zone's: the date and time fields, the zone field and the
legal-time setting all come from it at start-up and each time "adesso" reads
the clock, and the zone's rules set the zone field and the legal-time setting
again after each step and auto-run tick, for the instant reached. A day, month
or year step keeps the clock time; a time the clock skipped moves on by the
skip, one it shows twice takes the earlier reading. An hour, minute or second
step moves the instant itself. A date or time typed by hand keeps the zone and
legal time shown until the next step or "adesso". Without any of them the
window starts as always: longitude and zone 0, solar time, the local clock.
A TZ that names no zone and is no POSIX rule ("CEST") gets a warning: the
clock then shows Universal Time.

Ctrl+N switches night vision on and off at any time: the whole window in dim
red, the star the brightest mark. Nothing is recomputed. Ctrl+S saves the
place and the look as they stand, live mode included (never the date or the
time), into the preferences file below, keeping its other lines and comments;
a caption above the reticle says where, or why not.

Ctrl+R changes the pattern of --reticle in turn (plain, clock, circles,
stars), with its reading under the reticle; Ctrl+S keeps the one shown.

Ctrl+F finds a city of the GeoNames list by its name: the one chosen gives
the longitude, its zone's rules, with --apparent the latitude and with
--pole auto the hemisphere, as --city does, over the place given at start;
the date and time shown stay as they read. Ctrl+S keeps it. Escape closes
the search.

With --track, or at Ctrl+T, the window draws tonight's track under the star:
its path from the end of civil twilight (the Sun 6 degrees down) to its
start, at the clock's whole five minutes, a labelled ring at each hour, as
quorvane-calc's picture draws a series. Tonight is the night of the instant
shown, or in daylight the next, at the latitude of --latitude, the city or
the clock's zone's city; a caption under ESCI names its ends, or says why
there is none (no latitude, as with a bare --zone; no dark all night). In
polar night it covers the day from mean noon to noon. Ctrl+S keeps it.

With --apparent the star and the six readouts show Polaris's apparent place
of date, and a small caption under the reticle says so. The local instant is
taken to Universal Time by the zone and the time base, UTC to TT by ERFA's
leap-second table (its last TAI - UTC past its end, Espenak-Meeus Delta T
before 1960), UT1 as UTC (at most 0.9 s apart: up to 13.5" of hour angle).
For a year outside 1800..2200 the caption says so and no star is drawn.

With --latitude (it brings --apparent) the star is drawn where a polar scope
aligned on the refracted pole shows it: at the hour angle of its observed
place about the true pole, refraction included, as quorvane-calc --latitude
computes it for the air of --pressure and --temperature; the readouts keep
the apparent place, and the caption under the reticle says so. With the star
below the horizon (its geometric altitude under 0, as Polaris from south of
the equator, or sigma Octantis with --pole south from north of it) no
refraction is applied: no star is drawn, and the caption says why, naming the
star. With --pole south the refracted pole is the south one, at the altitude
minus the latitude.

With --dial the star's clock reading and its hour angle stand below the
reticle, written again at every recompute; with --pole south sigma Octantis's,
read on the mirrored picture.

With --live, or at Ctrl+L, the window is live: at each turn of the clock's
second it reads the clock as "adesso" does (with --tz, that zone's clock, its
zone and its legal time, across a change of legal time) and recomputes, and a
small caption in the left column says "in tempo reale". A step, an auto-run,
"imposta" or typing into a date or time field ends it, and so does Ctrl+L
again; "adesso" reads the clock once, live or not.

--lang en shows the window in English: every caption, button, accessible
name and message ("Standard / Summer", "now", "clear", "compute", "QUIT");
the captions named above are those of the Italian window, the default.

Qt's own options (-platform NAME, -display HOST:N, -style NAME ...) are passed
to Qt.

)" + std::string(testo_aiuto_preferenze()) +
           R"(Exit status:
  0 ended by "ESCI" or a double-click, or a screenshot written; 1 no display,
  or the screenshot or this text could not be written; 2 a bad command line
  or preferences file, named in one line on standard error. --help and
  --version ignore the rest of the line, and the preferences.
)" + testo_segnalazioni();
}

}  // namespace quorvane
