// SPDX-License-Identifier: MIT
#include "app/riga_comando/opzioni_comuni.h"

#include <algorithm>
#include <cmath>

#include "app/riga_comando/citazione.h"
#include "app/testi.h"
#include "app/versione/versione.h"
#include "app/zona_oraria/citta_zona.h"
#include "astro/testo_campo.h"

namespace quorvane {

namespace {

// The values Ctrl+S writes, each of its option's declaration below.
namespace salvato {

// Declares the options, reads a command line into OpzioniComuni, and turns those settings back
// into text for the preferences file. Each saved option's table entry points to its function in
// salvato, so one entry ties reading and saving together. leggi_opzioni_comuni checks the values
// in a fixed order and returns the first refusal as a string; the GPS and the city come last
// because they depend on what the line gave. leggi_citta flags each value it filled in, and the
// salvato functions read those flags so that the city's values are not saved as the user's own.
std::optional<std::string> interruttore(bool acceso) { return acceso ? "true" : "false"; }

// The member pointer picks the field. Without an observer there is no number to write, so the
// answer is none.
std::optional<std::string> numero_di(const OpzioniComuni& o, double Osservatore::*campo) {
    if (!o.osservatore) return std::nullopt;
    return testo_breve((*o.osservatore).*campo);
}

// Like numero_di, one level further down, in the observer's air. Its callers test for the observer
// first, because they want lascia() rather than none when there is no observer.
std::optional<std::string> aria_di(const OpzioniComuni& o, double Atmosfera::*campo) {
    if (!o.osservatore) return std::nullopt;
    return testo_breve(o.osservatore->aria.*campo);
}

// clang-format off
ValoreDaSalvare longitudine(const OpzioniComuni& o) { return o.citta && o.citta->longitudine ? std::nullopt : o.longitudine; }
// With --tz the zone's rules give the zone and legal time: neither is kept.
ValoreDaSalvare fuso(const OpzioniComuni& o) { return o.fuso_iana ? std::nullopt : o.fuso; }
// Without --tz this is written as "false" when off, not left out.
ValoreDaSalvare legale(const OpzioniComuni& o) { return o.fuso_iana ? std::nullopt : interruttore(o.legale); }
// A zone that leggi_citta took from the city is not written, since the saved city gives it again.
ValoreDaSalvare fuso_iana(const OpzioniComuni& o) { return o.citta && o.citta->zona ? std::nullopt : o.fuso_iana; }
// The number written is the enumerator's own value, so the values of Visione must stay the 1, 2
// and 3 that visione_da_testo reads back.
ValoreDaSalvare visione(const OpzioniComuni& o) { return std::optional(std::to_string(static_cast<int>(o.visione))); }
// The north is the default: its file stays as it was without the key. A pole
// the latitude chose (--pole auto) stays the file's, whatever that was.
ValoreDaSalvare polo(const OpzioniComuni& o) { return o.polo_automatico ? ValoreDaSalvare::lascia() : o.polo != Polo::nord ? std::optional<std::string>(descrizione_polo(o.polo).nome) : std::nullopt; }
// The plain reticle is the default and gives none, as the north does for the pole. Any other name
// written here must be one that reticolo_da_nome takes back.
ValoreDaSalvare reticolo(const OpzioniComuni& o) { return o.reticolo == Reticolo::semplice ? std::nullopt : std::optional(std::string(nome_reticolo(o.reticolo))); }
ValoreDaSalvare notte(const OpzioniComuni& o) { return interruttore(o.notte); }
ValoreDaSalvare apparente(const OpzioniComuni& o) { return interruttore(o.apparente); }
// The observer's air goes with the latitude; without one, it waits in the file.
ValoreDaSalvare latitudine(const OpzioniComuni& o) { return o.citta && o.citta->latitudine ? std::nullopt : numero_di(o, &Osservatore::latitudine); }
// None and lascia() differ: none takes the key out of the file, lascia() keeps whatever the file
// has. An air pressure without a latitude is the second case.
ValoreDaSalvare pressione(const OpzioniComuni& o) { return o.osservatore ? aria_di(o, &Atmosfera::pressione_hpa) : ValoreDaSalvare::lascia(); }
ValoreDaSalvare temperatura(const OpzioniComuni& o) { return o.osservatore ? aria_di(o, &Atmosfera::temperatura_c) : ValoreDaSalvare::lascia(); }
// The city's place is the city's to give again: none of it is kept as the user's own.
ValoreDaSalvare citta(const OpzioniComuni& o) { return o.citta ? std::optional(o.citta->citta.descrizione()) : std::nullopt; }
// Three states: unset leaves the file's key alone, while on and off are both written, so an
// explicit "false" is kept.
ValoreDaSalvare quadrante(const OpzioniComuni& o) { return o.quadrante ? interruttore(*o.quadrante) : ValoreDaSalvare::lascia(); }
// Kept while live, and taken out otherwise: a file that never had it keeps none.
ValoreDaSalvare tempo_reale(const OpzioniComuni& o) { return o.tempo_reale ? interruttore(true) : std::nullopt; }
// Off takes the key out instead of writing "false", as with live mode.
ValoreDaSalvare traccia(const OpzioniComuni& o) { return o.traccia ? interruttore(true) : std::nullopt; }
// A language that was never chosen leaves the file's key as it is.
ValoreDaSalvare lingua(const OpzioniComuni& o) { return o.lingua ? ValoreDaSalvare(o.lingua) : ValoreDaSalvare::lascia(); }
// clang-format on

}  // namespace salvato
}  // namespace

// The order of the entries matters: senza_qualificata reports the first match in it, and
// opzioni_con_preferenza keeps it for the saved keys. A null valore marks an option that takes no
// value. A help text holds {} where its entry has a limite, the range that belongs there. The
// entries without field names depend on the order of DefinizioneOpzione's members, so a member
// added in the middle would shift them.
std::vector<DefinizioneOpzione> opzioni_comuni() {
    return {
        {.tema = Tema::luogo,
         .nome = "longitude",
         .valore = "DEG",
         .aiuto = "Observer's longitude in degrees, east positive, {}.\n"
                  "Without it, --tz gives that of the zone's principal city\n"
                  "(tzdata's zone1970.tab: Europe/Rome 12.4833); else 0.\n",
         .limite = &limiti::longitudine,
         .preferenza = Preferenza::salvata,
         .da_salvare = &salvato::longitudine,
         .del_luogo = true,
         .campo = QUORVANE_TESTO("Quorvane", "la longitudine")},
        {.tema = Tema::istante,
         .nome = "zone",
         .valore = "HOURS",
         .aiuto = "Time-zone offset of the clock from Universal Time in hours,\n"
                  "east positive, {} (5.5 for half an hour). Not with --tz.\n",
         .limite = &limiti::fuso,
         .preferenza = Preferenza::salvata,
         .da_salvare = &salvato::fuso,
         .del_luogo = true,
         .fuso = ModoFuso::a_mano,
         .campo = QUORVANE_TESTO("Quorvane", "il fuso")},
        {.tema = Tema::istante,
         .nome = "legal",
         .valore = nullptr,
         .aiuto = "The clock shows legal (daylight-saving) time, one hour ahead\n"
                  "of the zone's; without it, solar time. Not with --tz.\n",
         .preferenza = Preferenza::salvata,
         .da_salvare = &salvato::legale,
         .del_luogo = true,
         .fuso = ModoFuso::a_mano},
        {.tema = Tema::istante,
         .nome = "tz",
         .valore = "NAME|system",
         .aiuto = "The zone offset and legal time from the rules of an IANA zone\n"
                  "(Europe/Rome) or the system's (\"system\": TZ, else\n"
                  "/etc/localtime) at each instant. Not with --zone or --legal.\n",
         .preferenza = Preferenza::salvata,
         .verifica = Verifica::zona,
         .da_salvare = &salvato::fuso_iana,
         .del_luogo = true,
         .fuso = ModoFuso::regole},
        {Tema::immagine, "view", "1|2|3",
         "The view of the reticle: 1 upright (default); 2 left and right\n"
         "exchanged; 3 reversed, top and bottom too.\n",
         nullptr, Preferenza::salvata, Verifica::vista, &salvato::visione},
        {Tema::luogo, "pole", "POLE",
         "north (default), Polaris; south, sigma Octantis; auto: the\n"
         "latitude's hemisphere (--latitude, --city, zone's city).\n",
         nullptr, Preferenza::salvata, Verifica::polo, &salvato::polo},
        {Tema::immagine, "reticle", "NAME",
         "The polar scope's etched pattern, to scale: plain (default);\n"
         "clock, year circles 2012, 2020, 2028 (south: the Octans stars);\n"
         "circles, 36'..44' (south 60'..70'); stars, with the companions\n"
         "and years 2014..2040. The dial's rim is 48' (225' for stars;\n"
         "south 270', circles 76').\n",
         nullptr, Preferenza::salvata, Verifica::reticolo, &salvato::reticolo},
        {Tema::immagine, "night", nullptr, "Night vision: the picture in red only.\n", nullptr, Preferenza::salvata,
         Verifica::nessuna, &salvato::notte},
        {Tema::luogo_apparente, "apparent", nullptr,
         "Polaris's apparent place of date (ERFA, IAU 2006/2000A,\n"
         "Hipparcos; Gaia DR3 for sigma Octantis) beside the method's\n"
         "mean place; local dates in the years 1800..2200 only.\n",
         nullptr, Preferenza::salvata, Verifica::nessuna, &salvato::apparente},
        {.tema = Tema::luogo_apparente,
         .nome = "latitude",
         .valore = "DEG",
         .aiuto = "The observer's geodetic latitude, {}, north positive:\n"
                  "the observed place, refraction included, about the true pole.\n"
                  "Brings --apparent with it.\n",
         .limite = &limiti::latitudine,
         .preferenza = Preferenza::salvata,
         .da_salvare = &salvato::latitudine,
         .del_luogo = true},
        {.tema = Tema::luogo_apparente,
         .nome = "pressure",
         .valore = "HPA",
         .aiuto = "With --latitude: air pressure at the observer, {};\n"
                  "default 1013.25 (standard atmosphere). 0: no air.\n",
         .limite = &limiti::pressione,
         .preferenza = Preferenza::salvata,
         .da_salvare = &salvato::pressione,
         .qualifica = "latitude"},
        {.tema = Tema::luogo_apparente,
         .nome = "temperature",
         .valore = "C",
         .aiuto = "With --latitude: air temperature at the observer, {};\n"
                  "default 15 (standard atmosphere).\n",
         .limite = &limiti::temperatura,
         .preferenza = Preferenza::salvata,
         .da_salvare = &salvato::temperatura,
         .qualifica = "latitude"},
        {Tema::luogo, "city", "NAME",
         "The place and zone of a city of the GeoNames list (Milan,\n"
         "\"Perth, AU\"); --longitude, --latitude, --zone, --tz win.\n",
         nullptr, Preferenza::salvata, Verifica::citta, &salvato::citta},
        {Tema::luogo, "gps", nullptr,
         "The longitude, and with --apparent the latitude, from gpsd's\n"
         "first 2D fix; the command line's win over it.\n",
         nullptr, Preferenza::letta},
        {.tema = Tema::luogo,
         .nome = "gps-server",
         .valore = "HOST:PORT",
         .aiuto = "With --gps: where gpsd listens; default localhost:2947.\n",
         .preferenza = Preferenza::letta,
         .verifica = Verifica::server,
         .qualifica = "gps"},
        {.tema = Tema::luogo,
         .nome = "gps-wait",
         .valore = "SECONDS",
         .aiuto = "With --gps: how long to wait for a fix, {}; default 5.\n",
         .limite = &limiti::attesa_gps,
         .preferenza = Preferenza::letta,
         .qualifica = "gps"},
        {Tema::preferenze, "config", "FILE",
         "Read the preferences from FILE in place of the default file\n"
         "below.\n"},
        {Tema::preferenze, "no-config", nullptr, "Read no preferences file.\n"},
        {Tema::generale, "version", nullptr, "Print the name, version, copyright and licence, then exit.\n"},
        {Tema::generale, "help", nullptr, "Show this text, then exit.\n"},
    };
}

// These are kept apart from opzioni_comuni, so con_opzioni_comuni does not add them to a program's
// table; opzioni_con_preferenza joins both lists. "live" must stay among them, because that
// function looks it up by name.
std::vector<DefinizioneOpzione> opzioni_salvate_finestra() {
    return {
        {Tema::istante, "live", nullptr,
         "Start in live mode: the date and time follow the clock, read\n"
         "at each turn of its second (Ctrl+L switches it).\n",
         nullptr, Preferenza::salvata, Verifica::nessuna, &salvato::tempo_reale},
        {Tema::immagine, "track", nullptr,
         "Draw tonight's track of the star under it, from the end of\n"
         "civil twilight to its start at the place's latitude, marked\n"
         "at each hour (Ctrl+T switches it).\n",
         nullptr, Preferenza::salvata, Verifica::nessuna, &salvato::traccia},
        {Tema::immagine, "dial", nullptr,
         "Show under the reticle the star's clock reading on the reticle\n"
         "of the view and its hour angle in hours and minutes, as\n"
         "quorvane-calc reads them, at every recompute.\n",
         nullptr, Preferenza::salvata, Verifica::nessuna, &salvato::quadrante},
        {Tema::generale, "lang", "LANG",
         "Show the window's captions, names and messages in LANG:\n"
         "it, Italian (the default), en, English, or system: the first of\n"
         "the system's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that\n"
         "it has, else Italian.\n",
         nullptr, Preferenza::salvata, Verifica::lingua, &salvato::lingua},
    };
}

// Joins the two tables, keeps the entries that a preferences file may hold, and then moves one of
// them. Options such as --config or --help name no preference and drop out.
std::vector<DefinizioneOpzione> opzioni_con_preferenza() {
    std::vector<DefinizioneOpzione> tutte;
    for (const auto& elenco : {opzioni_comuni(), opzioni_salvate_finestra()})
        for (const DefinizioneOpzione& d : elenco)
            if (d.preferenza != Preferenza::nessuna) tutte.push_back(d);
    // This is the order in which Ctrl+S adds the keys a file lacks; files
    // written so far have live mode before the city, which it keeps.
    const auto nominata = [&](std::string_view nome) {
        // Gives the end of the list for an unknown name, which the rotation below could not use:
        // "city" and "live" must both be present, in that order.
        return std::find_if(tutte.begin(), tutte.end(), [&](const auto& d) { return d.nome == nome; });
    };
    // Turns city, gps, gps-server, gps-wait, live into live, city, gps, gps-server, gps-wait; what
    // stands before the city or after live does not move.
    std::rotate(nominata("city"), nominata("live"), std::next(nominata("live")));
    return tutte;
}

// The program's own options come first and the common ones follow in their table's order. Names
// are not compared, so an own option must not repeat a common one.
std::vector<DefinizioneOpzione> con_opzioni_comuni(std::span<const DefinizioneOpzione> proprie) {
    std::vector<DefinizioneOpzione> tutte(proprie.begin(), proprie.end());
    for (const DefinizioneOpzione& d : opzioni_comuni()) tutte.push_back(d);
    return tutte;
}

// The whole text must be one finite number. Blanks are refused before testo_numerico sees the
// text, so " 5" and "5 " fail whatever that function would accept.
std::optional<double> numero_da_testo(std::string_view testo) {
    if (testo.empty() || testo.find_first_of(" \t\n\r") != std::string_view::npos) return std::nullopt;
    if (!testo_numerico(testo)) return std::nullopt;
    const double valore = valore_campo(testo);
    // Infinity and NaN stop here, so the range tests of the callers only meet ordinary numbers.
    if (!std::isfinite(valore)) return std::nullopt;
    return valore;
}

// The value is quoted as the user typed it, not as it was parsed, and citato keeps the message on
// one line.
std::string fuori_intervallo(std::string_view nome, std::string_view testo, std::string_view intervallo) {
    return std::string(nome) + " " + citato(testo) + " is out of range " + std::string(intervallo);
}

// Separates two failures, a text that is no number and a number outside the limit, so that each
// gets its own message. With limits of -180 to 180, "abc" meets the first and "200" the second.
std::variant<double, std::string> numero_entro(const Limite& limite, std::string_view testo) {
    const auto valore = numero_da_testo(testo);
    if (!valore) return std::string(limite.nome) + " " + citato(testo) + " is not a number";
    if (!limite.entro(*valore)) return fuori_intervallo(limite.nome, testo, testo_intervallo(limite));
    return *valore;
}

namespace {

// None, or the line that refuses the text.
std::optional<std::string> controlla(const Limite& limite, std::string_view testo) {
    // The number itself is dropped: the callers keep longitude and zone as the text given and need
    // only the verdict. esito is not const, so the message can be moved out.
    auto esito = numero_entro(limite, testo);
    if (auto* errore = std::get_if<std::string>(&esito)) return std::move(*errore);
    return std::nullopt;
}

// The line that refuses an option given without the one it qualifies
// (DefinizioneOpzione::qualifica), the first in the table; none when all is well.
std::optional<std::string> senza_qualificata(const RigaComando& riga, std::string_view opzione) {
    // presente takes a C string and a string_view need not end in a null, hence the copy.
    if (riga.presente(std::string(opzione).c_str())) return std::nullopt;
    // qualifica is null for options that stand alone, so it is tested before it is compared. With
    // --pressure but no --latitude the answer is "--pressure is only used with --latitude".
    for (const DefinizioneOpzione& d : riga.definizioni())
        if (d.qualifica && d.qualifica == opzione && riga.presente(d.nome))
            return std::string("--") + d.nome + " is only used with --" + d.qualifica;
    return std::nullopt;
}

// --gps and its two settings, which go with it alone.
std::optional<std::string> leggi_gps(const RigaComando& riga, OpzioniComuni& o) {
    // Without --gps this call still has work to do: it refuses a --gps-server or --gps-wait given
    // alone.
    if (!riga.presente("gps")) return senza_qualificata(riga, "gps");
    // A setting missing from the line keeps the default that RichiestaGps starts with.
    RichiestaGps richiesta;
    if (const auto testo = riga.valore("gps-server")) {
        const auto server = server_da_testo(*testo);
        if (!server)
            return "GPS server " + citato(*testo) +
                   " must be HOST:PORT with a port 1..65535, such as localhost:2947 or [::1]:2947";
        richiesta.server = *server;
    }
    if (const auto testo = riga.valore("gps-wait")) {
        auto attesa = numero_entro(limiti::attesa_gps, *testo);
        if (auto* errore = std::get_if<std::string>(&attesa)) return std::move(*errore);
        richiesta.attesa_s = std::get<double>(attesa);
    }
    // Stored only after both settings have passed. leggi_citta reads o.gps to tell whether a fix
    // was asked for, so this function must run first.
    o.gps = richiesta;
    return std::nullopt;
}

// --city, once the rest is read: what the line does not give itself.
std::optional<std::string> leggi_citta(const RigaComando& riga, OpzioniComuni& o) {
    // Fills only the gaps, so longitude, zone, apparent place and observer must already be in o.
    // Run earlier, it would see them as missing, and the values read afterwards would leave its
    // flags untrue.
    const auto testo = riga.valore("city");
    if (!testo) return std::nullopt;
    if (o.gps) return std::string("--city cannot go with --gps: give the place one way");
    auto trovata = cerca_citta(*testo);
    // The list of strings is the answer for a failed search: names near the one asked for,
    // possibly none.
    if (auto* vicine = std::get_if<std::vector<std::string>>(&trovata)) return citta_sconosciuta(*testo, *vicine);
    OpzioniComuni::LuogoCitta luogo{std::get<Citta>(std::move(trovata))};
    if (!o.longitudine) {
        o.longitudine = testo_longitudine(luogo.citta.longitudine);
        // Marks the longitude as the city's, which keeps salvato::longitudine from writing it.
        luogo.longitudine = true;
    }
    // Any one of --zone, --tz and --legal keeps the city's zone out. --legal counts because the
    // zone's rules decide legal time themselves, and the two are refused together on the line too.
    // A city with an empty zone sets nothing.
    if (!o.fuso && !o.fuso_iana && !o.legale && !luogo.citta.zona.empty()) {
        o.fuso_iana = luogo.citta.zona;
        luogo.zona = true;
    }
    // The latitude is the observed place's when the apparent place is asked for.
    if (o.apparente && !o.osservatore) {
        // --latitude has already set an observer, so this branch cannot replace the user's own.
        // The air stays at the defaults of a new Osservatore.
        o.osservatore.emplace();
        o.osservatore->latitudine = luogo.citta.latitudine;
        luogo.latitudine = true;
    }
    // Moved in last, once the three flags are settled; luogo must not be used after this.
    o.citta = std::move(luogo);
    return std::nullopt;
}

}  // namespace

// An unreadable list is reported first, since otherwise every name would be called unknown. After
// that come the near names, if there are any, joined by "; ".
std::string citta_sconosciuta(std::string_view testo, const std::vector<std::string>& vicine) {
    if (const auto perche = lista_illeggibile()) return "cannot look up city " + citato(testo) + ": " + *perche;
    std::string riga = "unknown city " + citato(testo);
    if (vicine.empty()) return riga + ": give a name of the GeoNames list, such as Milan or \"Springfield, Illinois\"";
    riga += ": perhaps ";
    for (std::size_t i = 0; i < vicine.size(); ++i) riga += (i ? "; " : "") + vicine[i];
    return riga;
}

// Only the bare digit is taken: "01" or "1 " gives none, and the caller writes the refusal.
std::optional<Visione> visione_da_testo(std::string_view testo) {
    if (testo == "1") return Visione::Radrizzata;
    if (testo == "2") return Visione::SemiRadrizzata;
    if (testo == "3") return Visione::Rovesciata;
    return std::nullopt;
}

// For a line that asks for help or the version. Only those two flags are set, and the other fields
// keep their defaults without standing for anything the user gave. None means the line asks for
// neither and is to be read in full.
std::optional<OpzioniComuni> opzioni_richiesta(std::span<const std::string> argomenti) {
    const auto richiesta = richiesta_informativa(argomenti);
    if (!richiesta) return std::nullopt;
    OpzioniComuni o;
    o.aiuto = *richiesta == Richiesta::aiuto;
    o.versione = *richiesta == Richiesta::versione;
    return o;
}

// "auto" is not a pole and gives none here; leggi_opzioni_comuni must catch it before calling.
std::optional<Polo> polo_da_testo(std::string_view testo) {
    for (Polo polo : {Polo::nord, Polo::sud})
        if (testo == descrizione_polo(polo).nome) return polo;
    return std::nullopt;
}

// The names are spelt out by hand, so a reticle added to those that reticolo_da_nome knows must be
// added here too.
std::string reticolo_rifiutato(std::string_view testo) {
    return "reticle " + citato(testo) + " must be plain, clock, circles or stars";
}

std::string polo_rifiutato(std::string_view testo) { return "pole " + citato(testo) + " must be north, south or auto"; }

// Stops at the first value it refuses and returns that line in place of the options, so a caller
// never gets a half-read result. Values are checked one by one first, then the settings that
// depend on one another.
std::variant<OpzioniComuni, std::string> leggi_opzioni_comuni(const RigaComando& riga) {
    OpzioniComuni o;
    // Kept as the text given once the range is checked, so saving writes it back as the user wrote
    // it.
    o.longitudine = riga.valore("longitude");
    if (o.longitudine)
        if (auto errore = controlla(limiti::longitudine, *o.longitudine)) return *errore;
    o.fuso = riga.valore("zone");
    if (o.fuso)
        if (auto errore = controlla(limiti::fuso, *o.fuso)) return *errore;
    o.legale = riga.presente("legal");
    o.fuso_iana = riga.valore("tz");
    // The zone comes either from rules or by hand. The conflicts are tested here, before
    // leggi_citta, which may set fuso_iana itself when none of the three options was given.
    if (o.fuso_iana) {
        if (o.fuso) return std::string("--tz cannot be combined with --zone: give the zone one way");
        if (o.legale) return std::string("--tz cannot be combined with --legal: the zone's rules decide it");
        if (o.fuso_iana->empty()) return std::string("option --tz needs a zone name, or \"system\"");
    }
    if (const auto testo = riga.valore("view")) {
        const auto visione = visione_da_testo(*testo);
        if (!visione) return "view " + citato(*testo) + " must be 1, 2 or 3";
        o.visione = *visione;
    }
    // auto only raises the flag: o.polo keeps its default here, and salvato::polo looks at the
    // flag before the pole.
    if (const auto testo = riga.valore("pole"); testo && *testo == "auto") {
        o.polo_automatico = true;
    } else if (testo) {
        const auto polo = polo_da_testo(*testo);
        if (!polo) return polo_rifiutato(*testo);
        o.polo = *polo;
    }
    if (const auto testo = riga.valore("reticle")) {
        const auto reticolo = reticolo_da_nome(*testo);
        if (!reticolo) return reticolo_rifiutato(*testo);
        o.reticolo = *reticolo;
    }
    o.notte = riga.presente("night");
    o.apparente = riga.presente("apparent");
    // Refuses --pressure or --temperature without --latitude, which the block below would
    // otherwise pass over in silence.
    if (auto errore = senza_qualificata(riga, "latitude")) return *errore;
    if (const auto latitudine = riga.valore("latitude")) {
        Osservatore osservatore;
        // Pairs each limit with the field its number goes to, so that one loop reads all three.
        const std::pair<const Limite*, double*> valori[] = {
            {&limiti::latitudine, &osservatore.latitudine},
            {&limiti::pressione, &osservatore.aria.pressione_hpa},
            {&limiti::temperatura, &osservatore.aria.temperatura_c},
        };
        for (const auto& [limite, valore] : valori) {
            // The limit's name doubles as the option's name, so the two must stay equal: a renamed
            // limit would no longer find its option, and the value would be ignored without a
            // message.
            const auto testo = riga.valore(limite->nome);
            // Pressure or temperature not given keeps the standard value already in osservatore.
            if (!testo) continue;
            auto numero = numero_entro(*limite, *testo);
            if (auto* errore = std::get_if<std::string>(&numero)) return std::move(*errore);
            *valore = std::get<double>(numero);
        }
        // Copied only after the loop, when the three fields hold checked numbers or defaults.
        o.osservatore = osservatore;
        // A latitude brings the apparent place with it, even without --apparent on the line.
        o.apparente = true;
    }
    // The GPS goes before the city, which refuses to go with it; the city goes last, as it fills
    // what is still empty.
    if (auto errore = leggi_gps(riga, o)) return *errore;
    if (auto errore = leggi_citta(riga, o)) return *errore;
    return o;
}

std::string testo_versione(std::string_view programma) {
    return std::string(programma) + " (Quorvane) " + versione_programma + "\nCopyright (C) " + copyright_programma +
           "\nLicense " + licenza_programma +
           ": see the file LICENSE of the source.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Each line appears only if its text is not empty. The test reads the first character, so the two
// constants may be empty but not null.
std::string testo_segnalazioni() {
    std::string testo;
    if (*indirizzo_segnalazioni) testo += std::string("Report bugs to: ") + indirizzo_segnalazioni + "\n";
    if (*sito_programma) testo += std::string("Quorvane home page: <") + sito_programma + ">\n";
    // The blank line that sets this apart from the text before it is added only when something
    // follows; with neither line the result is empty.
    return testo.empty() ? testo : "\n" + testo;
}

}  // namespace quorvane
