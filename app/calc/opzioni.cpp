#include "app/calc/opzioni.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "astro/testo_campo.h"
#include "entry/calendario_gregoriano.h"

namespace quorvane {
namespace {

// The whole token is one number in the window's own form ([sign] digits [. digits]
// [exponent]), with no blanks around it, and finite.
std::optional<double> numero(std::string_view testo) {
    if (testo.empty() || testo.find_first_of(" \t\n\r") != std::string_view::npos) return std::nullopt;
    if (!testo_numerico(testo)) return std::nullopt;
    const double valore = valore_campo(testo);
    if (!std::isfinite(valore)) return std::nullopt;
    return valore;
}

std::optional<int> intero(std::string_view testo) {
    int valore = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (testo.empty() || errore != std::errc{} || fine != testo.data() + testo.size()) return std::nullopt;
    return valore;
}

std::string fuori_intervallo(const char* nome, std::string_view testo, const char* intervallo) {
    return std::string(nome) + " " + citato(testo) + " is out of range " + intervallo;
}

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
    const auto a = numero(anno), m = numero(mese), g = numero(giorno);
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
            return "day " + citato(giorno) + " is past the end of month " + std::string(mese) + " of year " +
                   std::string(anno) + " (" + std::to_string(*lunghezza) + " days)";
    }
    data = {*a, *m, *g};
    return std::nullopt;
}

Errore leggi_ora(std::string_view testo, Ora& ora) {
    const std::size_t primo = testo.find(':');
    const std::size_t secondo = primo == std::string_view::npos ? primo : testo.find(':', primo + 1);
    const std::string malformata =
        "malformed time " + citato(testo) + ": expected H:M:S with numbers, e.g. 22:30:15.25";
    if (secondo == std::string_view::npos || testo.find(':', secondo + 1) != std::string_view::npos)
        return malformata;

    const std::string_view ore = testo.substr(0, primo);
    const std::string_view minuti = testo.substr(primo + 1, secondo - primo - 1);
    const std::string_view secondi = testo.substr(secondo + 1);
    const auto h = numero(ore), m = numero(minuti), s = numero(secondi);
    if (!h || !m || !s) return malformata;
    if (*h < 0 || *h > 23) return fuori_intervallo("hours", ore, "0..23");
    if (*m < 0 || *m > 59) return fuori_intervallo("minutes", minuti, "0..59");
    if (*s < 0 || *s > 59) return fuori_intervallo("seconds", secondi, "0..59");
    ora = {*h, *m, *s};
    return std::nullopt;
}

Errore leggi_gradi(const char* nome, std::string_view testo, double limite, const char* intervallo,
                   std::string& destinazione) {
    const auto valore = numero(testo);
    if (!valore) return std::string(nome) + " " + citato(testo) + " is not a number";
    if (*valore < -limite || *valore > limite) return fuori_intervallo(nome, testo, intervallo);
    destinazione = std::string(testo);
    return std::nullopt;
}

Errore leggi_visione(std::string_view testo, Visione& visione) {
    if (testo == "1")
        visione = Visione::Radrizzata;
    else if (testo == "2")
        visione = Visione::SemiRadrizzata;
    else if (testo == "3")
        visione = Visione::Rovesciata;
    else
        return "view " + citato(testo) + " must be 1, 2 or 3";
    return std::nullopt;
}

Errore leggi_dimensioni(std::string_view testo, int& larghezza, int& altezza) {
    const std::size_t x = testo.find_first_of("xX");
    const auto l = x == std::string_view::npos ? std::nullopt : intero(testo.substr(0, x));
    const auto a = x == std::string_view::npos ? std::nullopt : intero(testo.substr(x + 1));
    const auto valido = [](const std::optional<int>& lato) {
        return lato && *lato >= 1 && *lato <= lato_massimo_px;
    };
    if (!valido(l) || !valido(a))
        return "size " + citato(testo) + " must be WxH, whole numbers of pixels from 1 to " +
               std::to_string(lato_massimo_px);
    larghezza = *l;
    altezza = *a;
    return std::nullopt;
}

struct Bandiera {
    std::string_view nome;
    bool Opzioni::*campo;
};

const Bandiera bandiere[] = {
    {"--legal", &Opzioni::legale},
    {"--json", &Opzioni::json},
    {"--help", &Opzioni::aiuto},
    {"-h", &Opzioni::aiuto},
};

struct OpzioneConValore {
    std::string_view nome;
    const char* forma;  // for the message when the value is missing
    bool solo_con_png;
    Errore (*leggi)(std::string_view valore, Opzioni& o);
};

const OpzioneConValore opzioni_con_valore[] = {
    {"--date", "Y-M-D", false,
     [](std::string_view v, Opzioni& o) -> Errore {
         Data data;
         if (auto errore = leggi_data(v, data)) return errore;
         o.data = data;
         return std::nullopt;
     }},
    {"--time", "H:M:S", false,
     [](std::string_view v, Opzioni& o) -> Errore {
         Ora ora;
         if (auto errore = leggi_ora(v, ora)) return errore;
         o.ora = ora;
         return std::nullopt;
     }},
    {"--longitude", "DEG", false,
     [](std::string_view v, Opzioni& o) { return leggi_gradi("longitude", v, 180, "-180..180", o.longitudine); }},
    {"--zone", "HOURS", false,
     [](std::string_view v, Opzioni& o) { return leggi_gradi("zone", v, 12, "-12..12", o.fuso); }},
    {"--png", "FILE", false,
     [](std::string_view v, Opzioni& o) -> Errore {
         if (v.empty()) return "option --png needs a file name";
         o.png = std::string(v);
         return std::nullopt;
     }},
    {"--view", "1|2|3", true, [](std::string_view v, Opzioni& o) { return leggi_visione(v, o.visione); }},
    {"--size", "WxH", true,
     [](std::string_view v, Opzioni& o) { return leggi_dimensioni(v, o.larghezza_px, o.altezza_px); }},
};

Errore analizza_in(const std::vector<std::string_view>& argomenti, Opzioni& o) {
    std::optional<std::string_view> senza_png;  // an option that needs --png, if one was given
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        std::string_view nome = argomenti[i];
        std::optional<std::string_view> valore;
        if (const std::size_t uguale = nome.find('=');
            nome.starts_with("--") && uguale != std::string_view::npos) {
            valore = nome.substr(uguale + 1);
            nome = nome.substr(0, uguale);
        }

        if (const auto b = std::find_if(std::begin(bandiere), std::end(bandiere),
                                        [&](const Bandiera& x) { return x.nome == nome; });
            b != std::end(bandiere)) {
            if (valore) return "option " + std::string(nome) + " takes no value";
            o.*(b->campo) = true;
            if (o.aiuto) return std::nullopt;
            continue;
        }

        const auto v = std::find_if(std::begin(opzioni_con_valore), std::end(opzioni_con_valore),
                                    [&](const OpzioneConValore& x) { return x.nome == nome; });
        if (v == std::end(opzioni_con_valore)) {
            if (nome.starts_with("-")) return "unknown option " + citato(nome);
            return "unexpected argument " + citato(nome);
        }
        if (!valore) {
            if (i + 1 == argomenti.size())
                return "option " + std::string(nome) + " needs a value (" + v->forma + ")";
            valore = argomenti[++i];
        }
        if (auto errore = v->leggi(*valore, o)) return errore;
        if (v->solo_con_png) senza_png = v->nome;
    }
    if (senza_png && !o.png) return std::string(*senza_png) + " is only used with --png FILE";
    return std::nullopt;
}

}  // namespace

EsitoOpzioni analizza_opzioni(const std::vector<std::string_view>& argomenti) {
    EsitoOpzioni esito;
    esito.errore = analizza_in(argomenti, esito.opzioni);
    return esito;
}

std::string citato(std::string_view testo) {
    std::string risultato = "'";
    for (char c : testo) risultato.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
    return risultato + "'";
}

std::string testo_aiuto() {
    return R"(Usage: quorvane-calc [--date Y-M-D] [--time H:M:S] [--longitude DEG] [--zone HOURS]
                     [--legal] [--json] [--png FILE [--view 1|2|3] [--size WxH]] [--help]

Computes where Polaris stands around the true north celestial pole at one
instant, exactly as the Quorvane window does, and prints what the window shows.

  --date Y-M-D     Local civil date; default: today, from the local clock.
                   The year may be any number, also 0 or negative (-500-03-01).
                   Month 1..12. Day from 1 to the length of the month, as the
                   window's day check has it: February has 29 days in the leap
                   years of the Gregorian rule, applied to every year (also
                   before 1582, to year 0 and to negative years). A fractional
                   month is checked against 31 days only. The Julian Day itself
                   uses the Julian calendar before 1582 October 15.
  --time H:M:S     Local clock time; default: now, from the local clock.
                   Hours 0..23, minutes 0..59, seconds 0..59 (59.5 is too
                   many); every part may carry a fraction (22:30:15.25).
  --longitude DEG  Observer's longitude in degrees, east positive, -180..180;
                   default 0.
  --zone HOURS     Time-zone offset from Universal Time in hours, east
                   positive, -12..12; default 0.
  --legal          The clock shows legal (daylight-saving) time, one hour
                   ahead of the zone's time; default: solar (standard) time.
  --json           Print one JSON object instead of the text block:
                     jd              Julian Day in the observer's local mean
                                     time (JD of Universal Time + longitude/360)
                     t_secoli        Julian centuries from JD 2451545.0
                     delta_psi       nutation in longitude, 0.0001 arcsecond
                     epsilon         true obliquity of the ecliptic, degrees
                     tempo_siderale  local apparent sidereal time, hours
                     ascensione_retta, declinazione, distanza_polare
                                     mean place of date of Polaris, degrees
                     angolo_orario   hour angle, degrees, not reduced
                   each with 17 significant digits, and "readouts": the six
                   readout texts by the labels that show them. JSON has no
                   infinity or NaN: a value that is not finite (absurd years)
                   is printed as null.
  --png FILE       Also draw the reticle and the star into FILE, as PNG.
  --view 1|2|3     With --png: 1 upright (default); 2 left and right
                   exchanged; 3 top and bottom and left and right exchanged.
  --size WxH       With --png: picture size in pixels, 1 to 8192 each;
                   default 1024x768.
  --help           Show this text.

Options may also be written --name=value. Numbers are read with "." as the
decimal point, whatever the locale; each must be a number as a whole.
Exit status: 0 done; 1 the output or the picture could not be written;
2 a bad command line, named in one line on standard error.
)";
}

}  // namespace quorvane
