// SPDX-License-Identifier: MIT
#include "app/calc/opzioni.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/calc/campi_uscita.h"
#include "app/preferenze/preferenze.h"
#include "app/riga_comando/citazione.h"
#include "app/riga_comando/dimensione_schermo.h"
#include "astro/luogo_osservato.h"
#include "astro/scale_tempo.h"
#include "astro/testo_campo.h"
#include "entry/calendario_gregoriano.h"
#include "entry/limiti.h"

namespace quorvane {
namespace {

using Errore = std::optional<std::string>;

Errore leggi_data(std::string_view testo, Data& data) {
    // The year may be negative or carry an exponent ("-500", "1e-3"), so the
    // month and the day are the pieces after the last two minus signs.
    const std::size_t fine_mese = testo.rfind('-');
    const std::size_t fine_anno = fine_mese == std::string_view::npos || fine_mese == 0
                                      ? std::string_view::npos
                                      : testo.rfind('-', fine_mese - 1);
    const std::string malformata =
        "malformed date " + citato(testo) + ": expected Y-M-D with numbers, e.g. 2025-06-15 or -500-03-01";
    if (fine_anno == std::string_view::npos) return malformata;

    const std::string_view anno = testo.substr(0, fine_anno);
    const std::string_view mese = testo.substr(fine_anno + 1, fine_mese - fine_anno - 1);
    const std::string_view giorno = testo.substr(fine_mese + 1);
    const auto a = numero_da_testo(anno), m = numero_da_testo(mese), g = numero_da_testo(giorno);
    if (!m || !g) return malformata;
    if (!a) {
        if (testo_numerico(anno) && !std::isfinite(valore_campo(anno)))
            return "year " + citato(anno) + " is beyond the range of numbers";
        return malformata;
    }
    if (*m < 1 || *m > 12) return fuori_intervallo("month", mese, "1..12");
    if (*g < 1 || *g > 31) return fuori_intervallo("day", giorno, "1..31");
    // As in the window, a fractional month is not checked against a month length.
    if (const std::optional<int> lunghezza = giorni_del_mese(*m, anno_bisestile(*a))) {
        if (*g > *lunghezza)
            return "day " + citato(giorno) + " is past the end of month " + citato(mese) + " of year " + citato(anno) +
                   " (" + std::to_string(*lunghezza) + " days)";
    }
    data = {*a, *m, *g};
    return std::nullopt;
}

// "H:M:S", or "H:M" with the seconds 0.
Errore leggi_ora(std::string_view testo, Ora& ora) {
    constexpr auto nessuno = std::string_view::npos;
    const std::size_t primo = testo.find(':');
    const std::size_t secondo = primo == nessuno ? primo : testo.find(':', primo + 1);
    const std::string malformata =
        "malformed time " + citato(testo) + ": expected H:M or H:M:S with numbers, e.g. 22:30 or 22:30:15.25";
    if (primo == nessuno || (secondo != nessuno && testo.find(':', secondo + 1) != nessuno)) return malformata;

    const std::string_view ore = testo.substr(0, primo);
    const std::string_view minuti = testo.substr(primo + 1, secondo == nessuno ? nessuno : secondo - primo - 1);
    const std::string_view secondi = secondo == nessuno ? std::string_view("0") : testo.substr(secondo + 1);
    const auto h = numero_da_testo(ore), m = numero_da_testo(minuti), s = numero_da_testo(secondi);
    if (!h || !m || !s) return malformata;
    if (*h < 0 || *h > 23) return fuori_intervallo("hours", ore, "0..23");
    if (*m < 0 || *m > 59) return fuori_intervallo("minutes", minuti, "0..59");
    if (*s < 0 || *s > 59) return fuori_intervallo("seconds", secondi, "0..59");
    ora = {*h, *m, *s};
    return std::nullopt;
}

// "Y-M-D H:M:S" or "Y-M-D H:M", the date and the time parted by one blank or a "T".
Errore leggi_istante(std::string_view nome, std::string_view testo, IstanteOrologio& istante) {
    const std::size_t separatore = testo.find_first_of(" T");
    if (separatore == std::string_view::npos)
        return "malformed " + std::string(nome) + " " + citato(testo) +
               ": expected 'Y-M-D H:M:S' or 'Y-M-D H:M', e.g. '2025-06-15 22:30:00'";
    Data data;
    Ora ora;
    if (auto errore = leggi_data(testo.substr(0, separatore), data)) return std::string(nome) + ": " + *errore;
    if (auto errore = leggi_ora(testo.substr(separatore + 1), ora)) return std::string(nome) + ": " + *errore;
    istante = {data.anno, data.mese, data.giorno, ora.ore, ora.minuti, ora.secondi};
    return std::nullopt;
}

// A whole number of instants, 1 or more.
Errore leggi_conteggio(std::string_view testo, std::int64_t& conteggio) {
    std::int64_t valore = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (testo.empty() || errore != std::errc{} || fine != testo.data() + testo.size())
        return "count " + citato(testo) + " must be a whole number of instants";
    if (valore < 1) return "count " + citato(testo) + " must be at least 1";
    conteggio = valore;
    return std::nullopt;
}

Errore leggi_serie(const RigaComando& riga, Opzioni& o) {
    const auto da = riga.valore("from"), a = riga.valore("to"), conteggio = riga.valore("count"),
               passo = riga.valore("step");
    if (!da) {
        for (const char* nome : {"to", "count", "step"})
            if (riga.presente(nome)) return std::string("--") + nome + " is only used with --from";
        return std::nullopt;
    }
    if (o.data || o.ora) return std::string("--from gives the first instant: it cannot go with --date or --time");
    if (a && conteggio) return std::string("--count cannot go with --to: give one end of the series");
    if (!a && !conteggio) return std::string("--from needs --to or --count");
    if (!passo) return std::string("--from needs --step, such as --step 10m");

    OpzioniSerie serie;
    if (auto errore = leggi_istante("--from", *da, serie.da)) return errore;
    auto durata = leggi_durata(*passo);
    if (const auto* errore = std::get_if<std::string>(&durata)) return *errore;
    serie.passo = std::get<Durata>(durata);
    if (conteggio) {
        std::int64_t n = 0;
        if (auto errore = leggi_conteggio(*conteggio, n)) return errore;
        serie.conteggio = n;
    } else {
        IstanteOrologio fine;
        if (auto errore = leggi_istante("--to", *a, fine)) return errore;
        const int verso = confronta(fine, serie.da);
        if (verso < 0 && serie.passo.segno > 0)
            return "--to " + citato(*a) + " is before --from: the step would never reach it";
        if (verso > 0 && serie.passo.segno < 0)
            return "the step " + citato(*passo) + " goes backward, but --to is after --from";
        serie.a = fine;
    }
    o.serie = serie;
    return std::nullopt;
}

// The dates that --apparent, or --latitude that brings it, can take.
Errore leggi_apparente(Opzioni& o) {
    // The years of the days given, as the method counts them; those taken from
    // the clock, or reached by counting steps, are checked as they are computed.
    if (!o.comuni.apparente) return std::nullopt;
    const auto fuori = [](double a, double m, double g) { return !data_apparente_ammessa(a, m, g); };
    const auto anno = [](double a, double m, double g) {
        std::string testo = "year " + testo_campo(a).substr(a < 0 ? 0 : 1);
        const double del_giorno = anno_del_giorno(a, m, g);
        if (std::isfinite(del_giorno) && del_giorno != a)
            testo += " (its month " + testo_campo(m).substr(1) + " day " + testo_campo(g).substr(1) + " falls in " +
                     std::to_string(static_cast<long long>(del_giorno)) + ")";
        return testo;
    };
    if (o.data && fuori(o.data->anno, o.data->mese, o.data->giorno))
        return fuori_anni_apparenti(anno(o.data->anno, o.data->mese, o.data->giorno));
    for (const auto& [nome, istante] : {std::pair{"--from's ", o.serie ? &o.serie->da : nullptr},
                                        std::pair{"--to's ", o.serie && o.serie->a ? &*o.serie->a : nullptr}})
        if (istante && fuori(istante->anno, istante->mese, istante->giorno))
            return fuori_anni_apparenti(nome + anno(istante->anno, istante->mese, istante->giorno));
    return std::nullopt;
}

Errore leggi_formato(std::string_view testo, Formato& formato) {
    static constexpr std::pair<std::string_view, Formato> formati[] = {
        {"text", Formato::testo}, {"json", Formato::json}, {"ndjson", Formato::ndjson}, {"csv", Formato::csv}};
    for (const auto& [nome, f] : formati)
        if (testo == nome) {
            formato = f;
            return std::nullopt;
        }
    return "format " + citato(testo) + " must be text, json, ndjson or csv";
}

// quorvane-calc's own options; the shared ones follow them in the help.
const DefinizioneOpzione opzioni_proprie[] = {
    {"date", "Y-M-D",
     "Local civil date; default: today, from the local clock.\n"
     "The year may be any number, also 0 or negative (-500-03-01).\n"
     "Month 1..12. Day from 1 to the length of the month, as the\n"
     "window's day check has it: February has 29 days in the leap\n"
     "years of the Gregorian rule, applied to every year (also\n"
     "before 1582, to year 0 and to negative years). A fractional\n"
     "month is checked against 31 days only. The Julian Day itself\n"
     "uses the Julian calendar before 1582 October 15.\n"},
    {"time", "H:M[:S]",
     "Local clock time; default: now, from the local clock.\n"
     "Hours 0..23, minutes 0..59, seconds 0..59 (59.5 is too\n"
     "many); every part may carry a fraction (22:30:15.25).\n"
     "Without seconds they are 0, here and in --from and --to.\n"},
    {"format", "FORMAT",
     "How to print: text (default), json (one object, an array for a\n"
     "series), ndjson (one object a line) or csv (a header, then a\n"
     "row an instant). See Output.\n"},
    {"json", nullptr, "Short for --format json.\n"},
    {"from", "'Y-M-D H:M:S'",
     "The first instant of a series, as a local clock shows it. The\n"
     "series steps the clock as the window's step buttons do: a step\n"
     "of 1d over a change to legal time keeps the clock time, and the\n"
     "time zone's rules give each instant its legal setting.\n"},
    {"to", "'Y-M-D H:M:S'", "With --from: the series ends at the last instant not past it.\n"},
    {"count", "N", "With --from: the series has N instants (1 or more).\n"},
    {"step", "D",
     "With --from: the step, such as 30s, 10m, 1h, 1d or 1h30m;\n"
     "a step that begins with \"-\" goes backward (--step=-1h); at\n"
     "most 100000 years.\n"},
    {"transits", nullptr,
     "Also the local clock times of the next upper and lower transit\n"
     "after each instant, to the second.\n"},
    {"png", "FILE",
     "Also draw the reticle and the star into FILE, as PNG; with\n"
     "--apparent the star stands at the apparent place, as in the window.\n"},
    {"size", "WxH",
     "With --png: picture size, width and height each {};\n"
     "default 1024x768.\n",
     &limiti::lato_immagine},
    {"quiet", nullptr,
     "Writes no warning lines on standard error; the warnings stay in\n"
     "the output's warnings field. See Warnings.\n"},
};

// The output fields for --help, one a line.
std::string testo_campi() {
    std::string testo;
    constexpr std::size_t colonna = 28;
    for (const CampoUscita& campo : tutti_i_campi_uscita()) {
        std::string riga = std::string("    ") + campo.nome;
        // A name that reaches the column has its description on the lines below.
        if (riga.size() >= colonna) {
            testo += riga + "\n";
            riga.clear();
        }
        riga.resize(colonna, ' ');
        for (const std::string& parte : a_capo(campo.descrizione, 79 - colonna)) {
            testo += riga + parte + "\n";
            riga.assign(colonna, ' ');
        }
    }
    return testo;
}

Errore analizza_in(const std::vector<std::string_view>& argomenti, Opzioni& o) {
    const std::vector<std::string> testi(argomenti.begin(), argomenti.end());
    if (auto richiesta = opzioni_richiesta(testi)) {
        o.comuni = *richiesta;
        return std::nullopt;
    }
    RigaComando riga(opzioni_calc());
    if (auto errore = riga.analizza(argomenti_in_byte(testi))) return errore;
    auto comuni = leggi_opzioni_comuni(riga);
    if (auto* errore = std::get_if<std::string>(&comuni)) return std::move(*errore);
    o.comuni = std::get<OpzioniComuni>(std::move(comuni));

    if (const auto testo = riga.valore("date")) {
        Data data;
        if (auto errore = leggi_data(*testo, data)) return errore;
        o.data = data;
    }
    if (const auto testo = riga.valore("time")) {
        Ora ora;
        if (auto errore = leggi_ora(*testo, ora)) return errore;
        o.ora = ora;
    }
    if (const auto testo = riga.valore("format")) {
        if (auto errore = leggi_formato(*testo, o.formato)) return errore;
        if (riga.presente("json") && o.formato != Formato::json)
            return "--json is short for --format json: it cannot go with --format " + *testo;
    } else if (riga.presente("json")) {
        o.formato = Formato::json;
    }
    o.transiti = riga.presente("transits");
    o.silenzioso = riga.presente("quiet");
    if (auto errore = leggi_serie(riga, o)) return errore;
    if (auto errore = leggi_apparente(o)) return errore;
    o.png = riga.valore("png");
    if (o.png && o.png->empty()) return std::string("option --png needs a file name");
    if (o.png && o.serie) return std::string("--png draws one instant: it cannot go with --from");
    if (const auto testo = riga.valore("size")) {
        if (!o.png) return std::string("--size is only used with --png FILE");
        auto dimensione = opzione_dimensione(*testo);
        if (auto* errore = std::get_if<std::string>(&dimensione)) return std::move(*errore);
        o.larghezza_px = std::get<DimensioneSchermo>(dimensione).larghezza;
        o.altezza_px = std::get<DimensioneSchermo>(dimensione).altezza;
    }
    return std::nullopt;
}

}  // namespace

std::vector<DefinizioneOpzione> opzioni_calc() { return con_opzioni_comuni(opzioni_proprie); }

std::variant<Opzioni, std::string> analizza_opzioni(const std::vector<std::string_view>& argomenti) {
    Opzioni opzioni;
    if (auto errore = analizza_in(argomenti, opzioni)) return std::move(*errore);
    return opzioni;
}

std::string testo_aiuto() {
    return std::string(R"(Usage: quorvane-calc [OPTION]...
       quorvane-calc --from 'Y-M-D H:M:S' (--to 'Y-M-D H:M:S' | --count N)
                     --step D [OPTION]...

Computes where Polaris stands around the true north celestial pole at one
instant, or at each instant of a series, exactly as the Quorvane window does,
and prints what the window shows together with what a polar scope's dial
needs: the hour angle in one turn, the star's clock reading on the reticle of
the view, and with --transits the next upper and lower transit. With --pole
south the same for sigma Octantis around the true south celestial pole.

Options:
)") + testo_opzioni(opzioni_calc()) +
           R"(
Options may also be written --name=value; a later option overrides an earlier
one. A value that begins with "-" and a letter must be written with "="
(--png=-x.png); negative numbers need no "=" (--longitude -75.5).
Numbers are read with "." as the decimal point, whatever the locale; each must
be a number as a whole.

Time zone:
  Without --zone or --tz, the zone offset and the legal-time setting are
  those of the system's time zone (TZ, else /etc/localtime) at the local
  instant, or now; --tz NAME does the same for a named IANA zone. --zone and
  --legal set them by hand (--legal only with --zone). A local time that the
  zone's clock skips when legal time begins is refused; so is one that it
  shows twice when legal time ends: the message names both readings, and
  --zone and --legal then say which is meant. The output states the zone, the
  legal setting and the instant in Universal Time.

Apparent place (--apparent):
  Polaris's apparent place of date through ERFA: the Hipparcos catalogue
  (van Leeuwen 2007; with --pole south sigma Octantis, HIP 104382, from Gaia
  DR3 via SIMBAD) with proper motion, parallax and radial velocity, light
  deflection by the Sun, annual aberration, IAU 2006 precession and IAU 2000A
  nutation; the hour angle against the apparent sidereal time at the true
  longitude. The local instant goes to Universal Time by the zone and the
  legal setting; UTC to TT by ERFA's leap-second table, past its end with its
  last TAI - UTC, and before 1960 UT plus the Delta T of Espenak and Meeus.
  UT1 is taken as UTC: at most 0.9 s apart, up to 13.5" of hour angle, some
  0.15" on the sky at Polaris. Local dates in the years 1800..2200 only, the
  year being that of the day the date counts to (a fraction of the year moves
  the day: 2200.999-12-31 is a day of 2201); any other is refused. Beside it
  the method's mean place, and how far the method's star lies from it: in
  position angle about the pole (arcminutes) and on the sky (arcseconds); over
  1990..2060 the method is off by some 19' in position angle at the median,
  50' at worst.
  The place agrees with ERFA's reference routines (eraAtci13, eraGst06a)
  within 1 mas and 0.01 s of hour angle, the observed place with eraAtco13
  within 0.1". With --latitude, the observed place: refraction by ERFA's
  model for the air given, at sea level, without polar motion. Below the
  horizon (the geometric altitude under 0) no refraction is applied and there
  is no observed place: the text says why; json, ndjson and csv give the
  geometric altitude and leave the other observed fields empty.

Output:
  text is a block for a person. json, ndjson and csv carry these fields, in
  this order (csv columns; json keys, the readouts in an object "readouts"):
)" + testo_campi() +
           R"(  Numbers are written in full: the shortest text that reads back as the same
  double. JSON has no infinity or NaN: a value that is not finite (absurd
  years) is null, and an empty CSV cell.

Warnings:
  Each instant is checked for the usual slips, each found told in one line
  "quorvane-calc: warning: ..." on standard error (in a series each kind
  once) and kept in the field warnings; the exit status stays 0, and
  --quiet silences the lines. Each states its cost on the reticle in
  arcminutes: the star's distance from the pole times the angle the slip
  turns it (at 37', an hour costs 9.7'). The checks: the zone and the legal
  setting against the clock's own zone at the instant (the system's, or
  --tz); a longitude more than two hours (30 degrees) from the zone's
  meridian and within two hours of it with the sign reversed; a change of
  legal time inside a series; with the instant now (no --date, no --time),
  a system clock that the kernel reports as not synchronised; with
  --apparent, an instant past the leap seconds known (tzdata's
  leap-seconds.list, else ERFA's table), TAI - UTC then kept at its last
  value. A TZ that names no time zone is told the same way.

)" + std::string(testo_aiuto_preferenze()) +
           R"(Exit status:
  0 done; 1 the output or the picture could not be written, or --gps had no
  gpsd or no fix in time; 2 a bad command line or preferences file, named in
  one line on standard error. --help and --version ignore the rest of the
  line, and the preferences. A series is
  written as it is computed and each instant checked as it comes: one that
  fails (a clock time that the zone skips, a date outside --apparent's years)
  ends it there with status 2, what was written whole (a JSON array closed);
  a first instant that fails leaves nothing written.
)" + testo_segnalazioni();
}

bool legge_fuso_sistema(const Opzioni& o) {
    if (!o.comuni.fuso) return !o.comuni.fuso_iana || *o.comuni.fuso_iana == "system";
    return !o.serie && (!o.data || !o.ora);
}

}  // namespace quorvane
