// SPDX-License-Identifier: MIT
#pragma once
// The options that the window and quorvane-calc share, their definitions for
// the parser and the help, and the checks of their values: the bounds that the
// window's entry fields keep.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/citta/citta.h"
#include "app/gps/luogo_gps.h"
#include "app/riga_comando/riga_comando.h"
#include "astro/luogo_osservato.h"
#include "astro/polo.h"
#include "display/schema_reticolo.h"
#include "display/stella.h"

namespace quorvane {

// --longitude, --zone, --legal, --tz, --view, --pole, --night, --apparent,
// --latitude, --pressure, --temperature, --city, --gps, --gps-server, --gps-wait, --config,
// --no-config, --version, --help.
std::vector<DefinizioneOpzione> opzioni_comuni();

// The window's own options that the preferences file keeps, which the
// file's reader knows too: --dial, --live, --lang.
std::vector<DefinizioneOpzione> opzioni_salvate_finestra();

// Every option of either program declared a preference, each once: the keys
// the preferences file may hold.
std::vector<DefinizioneOpzione> opzioni_con_preferenza();

// A program's own options, then the shared ones: the whole table of its command line.
std::vector<DefinizioneOpzione> con_opzioni_comuni(std::span<const DefinizioneOpzione> proprie);

struct OpzioniComuni {
    std::optional<std::string> longitudine;  // the text for Text8, -180..180, as given
    std::optional<std::string> fuso;         // the text for Text9, -12..14, as given
    bool legale = false;                     // --legal: the clock shows legal (daylight) time
    std::optional<std::string> fuso_iana;    // --tz: an IANA zone name, or "system"
    Visione visione = Visione::Radrizzata;
    Polo polo = Polo::nord;                  // --pole: the pole looked at, and so its star
    Reticolo reticolo = Reticolo::semplice;  // --reticle: the etched pattern drawn
    // --pole auto: polo is the hemisphere's, chosen by each program from the
    // latitude in force (polo_automatico), and is no fixed choice to save.
    bool polo_automatico = false;
    bool notte = false;
    bool apparente = false;  // --apparent: Polaris's apparent place of date in place of the method's
    // --latitude, --pressure, --temperature: the observed place, refraction
    // included, which is built on the apparent place: --latitude sets apparente.
    std::optional<Osservatore> osservatore;
    std::optional<RichiestaGps> gps;  // --gps: the place from gpsd
    // --city: the city, and which of the longitude, the latitude and the zone's
    // rules it gave (those not given otherwise).
    struct LuogoCitta {
        Citta citta;
        bool longitudine = false, latitudine = false, zona = false;
    };
    std::optional<LuogoCitta> citta;
    // The window's own settings, which its command line alone sets (and the
    // preferences before it), the window reads and Ctrl+S keeps:
    // --live: the window starts in live mode; as saved, live mode as it stands.
    bool tempo_reale = false;
    // The window's own --track, the same way: what Ctrl+S keeps of the track.
    bool traccia = false;
    // --dial: the clock reading under the reticle; none without it. The
    // window saves none as off; options of no window leave the file's key.
    std::optional<bool> quadrante;
    // --lang as the user chose it, "it" or "en"; none without it, or with
    // "system", which chose for the user: nothing the user did not choose is written.
    std::optional<std::string> lingua;
    // --version or --help: set by opzioni_richiesta alone.
    bool versione = false;
    bool aiuto = false;
};

// For a line that asks for --help or --version (richiesta_informativa), the
// options that say which, all else ignored; none for any other line.
std::optional<OpzioniComuni> opzioni_richiesta(std::span<const std::string> argomenti);

// The shared options of a parsed line without --help or --version, checked; or one line naming what is wrong.
std::variant<OpzioniComuni, std::string> leggi_opzioni_comuni(const RigaComando& riga);

// The number that the whole text is, in the window's own form ([sign] digits
// [. digits] [exponent], a fraction allowed), with no blanks around it, and
// finite; none for any other text.
std::optional<double> numero_da_testo(std::string_view testo);

// "NAME 'TEXT' is out of range INTERVAL".
std::string fuori_intervallo(std::string_view nome, std::string_view testo, std::string_view intervallo);

// The number that the whole text is, within the limit's bounds; or the line
// that refuses it: "NAME 'TEXT' is not a number", or fuori_intervallo's.
std::variant<double, std::string> numero_entro(const Limite& limite, std::string_view testo);

// The line that refuses a text that names no city: "unknown city 'Milna':
// perhaps Milan, Lombardy, Italy; ...".
std::string citta_sconosciuta(std::string_view testo, const std::vector<std::string>& vicine);

// "1", "2" or "3"; none for any other text.
std::optional<Visione> visione_da_testo(std::string_view testo);

// "north" or "south"; none for any other text.
std::optional<Polo> polo_da_testo(std::string_view testo);

// The line that refuses a text for --pole (north, south or auto).
std::string polo_rifiutato(std::string_view testo);
// The line that refuses a name for --reticle.
std::string reticolo_rifiutato(std::string_view testo);

// The text of --version, as the GNU coding standards lay it out: "NAME
// (Quorvane) VERSION", the copyright line and the licence, from the build.
std::string testo_versione(std::string_view programma);

// The help's last lines after a blank one: where to report bugs and the home
// page, each when the build was given it; empty when neither was.
std::string testo_segnalazioni();

}  // namespace quorvane
