// SPDX-License-Identifier: MIT
#include "app/calc/opzioni.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/calc/campi_uscita.h"
#include "app/calc/traccia.h"
#include "app/preferenze/preferenze.h"
#include "app/riga_comando/citazione.h"
#include "app/riga_comando/dimensione_schermo.h"
#include "app/riga_comando/lingua.h"
#include "astro/luogo_osservato.h"
#include "astro/scale_tempo.h"
#include "astro/testo_campo.h"
#include "entry/calendario_gregoriano.h"
#include "entry/limiti.h"

namespace quorvane {
namespace {

using Errore = std::optional<std::string>;

// Reads the date from its right end, so that a minus belonging to the year does no harm: in
// "-500-03-01" the last two minus signs are at 7 and 4, which leaves "-500", "03" and "01". data
// is written only when all three parts have passed.
Errore leggi_data(std::string_view testo, Data& data) {
    // The year may be negative or carry an exponent ("-500", "1e-3"), so the
    // month and the day are the pieces after the last two minus signs.
    const std::size_t fine_mese = testo.rfind('-');
    // A minus at position 0 is ruled out first: 0 - 1 would wrap round to npos, and the search
    // would find that same minus again as the end of the year.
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
        // A year written as a number but too large to be finite is not malformed, so it gets a
        // message of its own.
        if (testo_numerico(anno) && !std::isfinite(valore_campo(anno)))
            return "year " + citato(anno) + " is beyond the range of numbers";
        return malformata;
    }
    if (*m < 1 || *m > 12) return fuori_intervallo("month", mese, "1..12");
    if (*g < 1 || *g > 31) return fuori_intervallo("day", giorno, "1..31");
    // As in the window, a fractional month is not checked against a month length.
    if (const std::optional<int> lunghezza = giorni_del_mese(*m, anno_bisestile(*a))) {
        // The day is compared with its fraction: 2025-02-29 fails because 29 > 28, and a day of
        // 28.5 in that month fails too.
        if (*g > *lunghezza)
            return "day " + citato(giorno) + " is past the end of month " + citato(mese) + " of year " + citato(anno) +
                   " (" + std::to_string(*lunghezza) + " days)";
    }
    data = {*a, *m, *g};
    return std::nullopt;
}

// Two digits, 00 to the bound.
std::optional<int> due_cifre(std::string_view testo, int massimo) {
    // The length is tested first, so both characters exist when they are read. The casts matter
    // because isdigit is undefined for a negative char.
    if (testo.size() != 2 || !std::isdigit(static_cast<unsigned char>(testo[0])) ||
        !std::isdigit(static_cast<unsigned char>(testo[1])))
        return std::nullopt;
    const int valore = (testo[0] - '0') * 10 + (testo[1] - '0');
    if (valore > massimo) return std::nullopt;
    return valore;
}

// An ISO 8601 offset at the end of a time text, taken off it: "Z", or a sign
// and HH, HHMM, HH:MM or HH:MM:SS, less than a day, right after the seconds'
// digits (a sign after an "e" is their exponent's).
Errore togli_scarto(std::string_view& testo, std::optional<std::int64_t>& scarto) {
    const auto zulu = [](char c) { return c == 'Z' || c == 'z'; };
    // Two offsets, "Z" with a numeric one on either side of it: the time
    // itself may be well formed, so the line says what is wrong.
    const auto due_scarti = [&](std::string_view ora, std::string_view numerico, std::string_view z) -> Errore {
        return "the time " + citato(ora) + " has two offsets, " + citato(numerico) + " and " + citato(z) +
               ": give one of them";
    };
    // An offset before the "Z" is looked for first. In "02:30+01:00Z" the plus follows a digit and
    // only digits and colons come after it, so the line names both offsets instead of calling the
    // time malformed.
    if (!testo.empty() && zulu(testo.back())) {
        const std::string_view resto = testo.substr(0, testo.size() - 1);
        const std::size_t segno = resto.find_last_of("+-");
        if (segno != std::string_view::npos && segno > 0 &&
            std::isdigit(static_cast<unsigned char>(resto[segno - 1])) && segno + 1 < resto.size() &&
            resto.find_first_not_of("0123456789:", segno + 1) == std::string_view::npos)
            return due_scarti(resto.substr(0, segno), resto.substr(segno), testo.substr(testo.size() - 1));
        testo = resto;
        // "Z" is stored as an offset of 0, which is not the same as an empty scarto: that means no
        // offset was written.
        scarto = 0;
        return std::nullopt;
    }
    // The other order, "02:30Z+01:00": the sign is at 6, the "Z" at 5 and a digit at 4. Asking for
    // segno > 1 keeps both looks backward inside the text.
    const std::size_t segno = testo.find_last_of("+-");
    if (segno != std::string_view::npos && segno > 1 && zulu(testo[segno - 1]) &&
        std::isdigit(static_cast<unsigned char>(testo[segno - 2])))
        return due_scarti(testo.substr(0, segno - 1), testo.substr(segno), testo.substr(segno - 1, 1));
    // Here the text has no offset, so it is left whole and scarto untouched. In "22:30:1e-3" the
    // minus follows an "e" and stays with the seconds; in "22:30:-5" it follows a colon, and
    // leggi_ora judges it as part of the seconds.
    if (segno == std::string_view::npos || segno == 0 ||
        !(std::isdigit(static_cast<unsigned char>(testo[segno - 1])) || testo[segno - 1] == '.'))
        return std::nullopt;
    const std::string_view parte = testo.substr(segno);
    const std::string_view cifre = parte.substr(1);
    // Only h starts empty: a length that fits none of the forms below leaves it so and is refused,
    // while a bare HH passes with 0 minutes and 0 seconds.
    std::optional<int> h, m = 0, s = 0;
    if (cifre.size() == 2) {
        h = due_cifre(cifre, 23);
    } else if (cifre.size() == 4) {
        h = due_cifre(cifre.substr(0, 2), 23), m = due_cifre(cifre.substr(2), 59);
    } else if ((cifre.size() == 5 || cifre.size() == 8) && cifre[2] == ':') {
        h = due_cifre(cifre.substr(0, 2), 23), m = due_cifre(cifre.substr(3, 2), 59);
        // A wrong second separator empties s, so "+01:00.30" ends in the same refusal as a part
        // out of range.
        if (cifre.size() == 8) s = cifre[5] == ':' ? due_cifre(cifre.substr(6), 59) : std::nullopt;
    }
    if (!h || !m || !s)
        return "malformed offset " + citato(parte) + " after the time " + citato(testo) +
               ": expected Z or an ISO 8601 offset such as +01:00, -04:00 or +0530";
    // The sign applies to the whole sum, in seconds: "-04:30" gives -(4 * 3600 + 30 * 60) =
    // -16200, and "+05:30" gives 19800.
    scarto = (parte[0] == '-' ? -1 : 1) * (*h * 3600 + *m * 60 + *s);
    // Only the view gets shorter; the characters it looks at stay as they were. The caller goes on
    // with the time alone.
    testo.remove_suffix(parte.size());
    return std::nullopt;
}

// "H:M:S", or "H:M" with the seconds 0; either with an ISO 8601 offset after
// it ("02:30:00+01:00"), when scarto is given to take it.
Errore leggi_ora(std::string_view testo, Ora& ora, std::optional<std::int64_t>* scarto = nullptr) {
    // The offset has to come off before the colons are counted: the one in "+01:00" would
    // otherwise pass for a separator of the time itself.
    if (scarto)
        if (auto errore = togli_scarto(testo, *scarto)) return errore;
    constexpr auto nessuno = std::string_view::npos;
    const std::size_t primo = testo.find(':');
    // With no first colon the second search is skipped, since npos + 1 wraps round to 0 and would
    // start again from the beginning.
    const std::size_t secondo = primo == nessuno ? primo : testo.find(':', primo + 1);
    const std::string malformata =
        "malformed time " + citato(testo) + ": expected H:M or H:M:S with numbers, e.g. 22:30 or 22:30:15.25";
    if (primo == nessuno || (secondo != nessuno && testo.find(':', secondo + 1) != nessuno)) return malformata;

    const std::string_view ore = testo.substr(0, primo);
    // With one colon the minutes run to the end of the text: "22:30" gives "22", "30" and the
    // stand-by "0" for the seconds.
    const std::string_view minuti = testo.substr(primo + 1, secondo == nessuno ? nessuno : secondo - primo - 1);
    const std::string_view secondi = secondo == nessuno ? std::string_view("0") : testo.substr(secondo + 1);
    const auto h = numero_da_testo(ore), m = numero_da_testo(minuti), s = numero_da_testo(secondi);
    if (!h || !m || !s) return malformata;
    if (*h < 0 || *h > 23) return fuori_intervallo("hours", ore, "0..23");
    if (*m < 0 || *m > 59) return fuori_intervallo("minutes", minuti, "0..59");
    // The bound is 59 included, so a leap second written as 23:59:60 is refused.
    if (*s < 0 || *s > 59) return fuori_intervallo("seconds", secondi, "0..59");
    ora = {*h, *m, *s};
    return std::nullopt;
}

// "Y-M-D H:M:S" or "Y-M-D H:M", the date and the time parted by one blank or
// a "T", the time with an ISO 8601 offset or without.
Errore leggi_istante(std::string_view nome, std::string_view testo, IstanteOrologio& istante,
                     std::optional<std::int64_t>& scarto) {
    // Only the first blank or "T" divides the text; whatever follows it, offset included, is left
    // to leggi_ora.
    const std::size_t separatore = testo.find_first_of(" T");
    if (separatore == std::string_view::npos)
        return "malformed " + std::string(nome) + " " + citato(testo) +
               ": expected 'Y-M-D H:M:S' or 'Y-M-D H:M', e.g. '2025-06-15 22:30:00' or 2025-10-26T02:30:00+01:00";
    Data data;
    Ora ora;
    // Each error gets the option's name in front, because --date, --from and --to all come through
    // here. istante is filled only when both parts are good, but scarto may already be set when
    // the time after it fails, so a caller must stop at an error.
    if (auto errore = leggi_data(testo.substr(0, separatore), data)) return std::string(nome) + ": " + *errore;
    if (auto errore = leggi_ora(testo.substr(separatore + 1), ora, &scarto)) return std::string(nome) + ": " + *errore;
    istante = {data.anno, data.mese, data.giorno, ora.ore, ora.minuti, ora.secondi};
    return std::nullopt;
}

// A whole number of instants, 1 or more.
Errore leggi_conteggio(std::string_view testo, std::int64_t& conteggio) {
    std::int64_t valore = 0;
    // from_chars takes no leading blank or plus sign, and reports a number too large for 64 bits
    // as an error. It also stops quietly at the first character it cannot use, so fine must be at
    // the end of the text: "10x" and "1.5" are refused.
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (testo.empty() || errore != std::errc{} || fine != testo.data() + testo.size())
        return "count " + citato(testo) + " must be a whole number of instants";
    if (valore < 1) return "count " + citato(testo) + " must be at least 1";
    conteggio = valore;
    return std::nullopt;
}

// Checks first that the options of a series go together, then reads their values. It must run
// after --date and --time are read, since it looks at o.data and o.ora. o.serie is set last, so an
// error leaves it as it was.
Errore leggi_serie(const RigaComando& riga, Opzioni& o) {
    const auto da = riga.valore("from"), a = riga.valore("to"), conteggio = riga.valore("count"),
               passo = riga.valore("step");
    if (!da) {
        // Without --from the other options of a series are refused rather than ignored, so a
        // forgotten --from does not pass for a single instant.
        for (const char* nome : {"to", "count", "step"})
            if (riga.presente(nome)) return std::string("--") + nome + " is only used with --from";
        return std::nullopt;
    }
    if (o.data || o.ora) return std::string("--from gives the first instant: it cannot go with --date or --time");
    if (a && conteggio) return std::string("--count cannot go with --to: give one end of the series");
    if (!a && !conteggio) return std::string("--from needs --to or --count");
    if (!passo) return std::string("--from needs --step, such as --step 10m");

    OpzioniSerie serie;
    if (auto errore = leggi_istante("--from", *da, serie.da, serie.scarto_da)) return errore;
    // The step is read before the end of the series because its sign is needed below to tell
    // whether the end can be reached.
    auto durata = leggi_durata(*passo);
    if (const auto* errore = std::get_if<std::string>(&durata)) return *errore;
    serie.passo = std::get<Durata>(durata);
    if (conteggio) {
        std::int64_t n = 0;
        if (auto errore = leggi_conteggio(*conteggio, n)) return errore;
        serie.conteggio = n;
    } else {
        IstanteOrologio fine;
        if (auto errore = leggi_istante("--to", *a, fine, serie.scarto_a)) return errore;
        // An offset at either end: the zone's rules put the two in order, in
        // the series itself.
        const int verso = serie.scarto_da || serie.scarto_a ? 0 : confronta(fine, serie.da);
        // verso is the end's place against the start. From 10:00 to 09:00 of one day it is
        // negative, so a step of 1h is refused and -1h passes. When either end has an offset it is
        // 0, as it is for equal ends, and neither test refuses.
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
        // The first character of testo_campo's text is dropped unless the year is negative, when
        // it has to stay.
        std::string testo = "year " + testo_campo(a).substr(a < 0 ? 0 : 1);
        // The day may count in another year than the one typed. The message then names both, so
        // the reader sees why a year that looks allowed is refused.
        const double del_giorno = anno_del_giorno(a, m, g);
        if (std::isfinite(del_giorno) && del_giorno != a)
            testo += " (its month " + testo_campo(m).substr(1) + " day " + testo_campo(g).substr(1) + " falls in " +
                     std::to_string(static_cast<long long>(del_giorno)) + ")";
        return testo;
    };
    if (o.data && fuori(o.data->anno, o.data->mese, o.data->giorno))
        return fuori_anni_apparenti(anno(o.data->anno, o.data->mese, o.data->giorno));
    // Both ends go through one test as pointers; a null one is skipped, which happens without a
    // series and, for --to, when the series is given by its count.
    for (const auto& [nome, istante] : {std::pair{"--from's ", o.serie ? &o.serie->da : nullptr},
                                        std::pair{"--to's ", o.serie && o.serie->a ? &*o.serie->a : nullptr}})
        if (istante && fuori(istante->anno, istante->mese, istante->giorno))
            return fuori_anni_apparenti(nome + anno(istante->anno, istante->mese, istante->giorno));
    return std::nullopt;
}

Errore leggi_formato(std::string_view testo, Formato& formato) {
    // The names are compared exactly, so "JSON" is refused, and formato keeps its value when none
    // matches.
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
    {Tema::istante, "date", "Y-M-D",
     "Local civil date; default: today. Any year, also 0 or negative\n"
     "(-500-03-01); the day checked by the Gregorian rule.\n"},
    {Tema::istante, "time", "H:M[:S]",
     "Local clock time; default: now. Hours 0..23, minutes and\n"
     "seconds 0..59, fractions allowed (22:30:15.25); no seconds: 0.\n"
     "An offset (02:30+01:00) picks a reading of a time shown twice.\n"},
    {Tema::uscita, "format", "FORMAT",
     "text (default), json (an object; an array for a series),\n"
     "ndjson (an object a line) or csv (a header, then a row an\n"
     "instant).\n"},
    {Tema::uscita, "json", nullptr, "Short for --format json.\n"},
    {Tema::serie, "from", "'Y-M-D H:M:S'",
     "The first instant of a series, on the local clock. Under a day\n"
     "a step is of Universal Time; days keep the clock time.\n"},
    {Tema::serie, "to", "'Y-M-D H:M:S'", "With --from: the series ends at the last instant up to it.\n"},
    {Tema::serie, "count", "N", "With --from: the series has N instants (1 or more).\n"},
    {Tema::serie, "step", "D",
     "With --from: 30s, 10m, 1h, 1d, 1h30m ...; \"-\" in front goes\n"
     "backward (--step=-1h).\n"},
    {Tema::uscita, "transits", nullptr,
     "Also the local clock times of the next upper and lower\n"
     "transit of the place shown, to the second.\n"},
    {Tema::immagine, "png", "FILE",
     "Also draw the reticle and the star into FILE, as PNG (\"-\":\n"
     "standard output). With --from: the series' track, hourly.\n"},
    {Tema::immagine, "pdf", "FILE", "A chart for the field: one page, the track and its marks.\n"},
    {Tema::immagine, "paper", "SIZE", "With --pdf: a4 (default) or letter.\n"},
    {Tema::immagine, "caption", "LANG", "Its instant, place and reading on the picture, it or en.\n"},
    {Tema::immagine, "size", "WxH",
     "With --png: picture size, width and height each {};\n"
     "default 1024x768.\n",
     &limiti::lato_immagine},
    {Tema::uscita, "quiet", nullptr,
     "Writes no warning lines on standard error; the warnings stay in\n"
     "the output's warnings field. See Warnings.\n"},
};

// Fills o in steps and stops at the first error. The order matters: the series checks look at the
// date and time, the apparent place's at the date, the series and the shared options, and the
// drawing options at --png and --pdf. After an error o may be half filled, and analizza_opzioni
// then hands back only the message.
Errore analizza_in(const std::vector<std::string_view>& argomenti, Opzioni& o) {
    const std::vector<std::string> testi(argomenti.begin(), argomenti.end());
    // When opzioni_richiesta answers, only o.comuni is set and the rest of the line is not
    // analysed here. A caller must therefore look at aiuto and versione before using the other
    // fields, as main does.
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
        // A blank or a "T" marks a whole instant: "2025-10-26T02:30:00+01:00" fills o.data, o.ora
        // and an o.scarto of 3600. --time is refused beside it, since the block below would
        // replace the hour just read.
        if (testo->find_first_of(" T") != std::string::npos) {
            // A whole ISO 8601 instant: the date, and the time with its offset or without.
            if (riga.presente("time"))
                return "--date " + citato(*testo) + " gives the time too: it cannot go with --time";
            IstanteOrologio istante;
            if (auto errore = leggi_istante("--date", *testo, istante, o.scarto)) return errore;
            data = {istante.anno, istante.mese, istante.giorno};
            o.ora = Ora{istante.ore, istante.minuti, istante.secondi};
        } else if (auto errore = leggi_data(*testo, data)) {
            return errore;
        }
        o.data = data;
    }
    if (const auto testo = riga.valore("time")) {
        Ora ora;
        // The offset goes into the same o.scarto that --date may fill; the two cannot meet,
        // because a --date with a time excludes --time.
        if (auto errore = leggi_ora(*testo, ora, &o.scarto)) return errore;
        o.ora = ora;
    }
    if (const auto testo = riga.valore("format")) {
        if (auto errore = leggi_formato(*testo, o.formato)) return errore;
        // --json beside --format json says the same thing twice and passes; beside any other
        // format it is refused.
        if (riga.presente("json") && o.formato != Formato::json)
            return "--json is short for --format json: it cannot go with --format " + *testo;
    } else if (riga.presente("json")) {
        o.formato = Formato::json;
    }
    o.transiti = riga.presente("transits");
    o.silenzioso = riga.presente("quiet");
    // From here o.data and o.ora are settled. leggi_apparente comes after the series because it
    // also checks the series' ends.
    if (auto errore = leggi_serie(riga, o)) return errore;
    if (auto errore = leggi_apparente(o)) return errore;
    o.png = riga.valore("png");
    if (o.png && o.png->empty()) return std::string("option --png needs a file name");
    // A series drawn as a picture must pass rifiuto_traccia, and the same test is made for --pdf
    // below. Without a drawing the series is not held to it.
    if (o.png && o.serie)
        if (auto rifiuto = rifiuto_traccia(*o.serie)) return rifiuto;
    o.pdf = riga.valore("pdf");
    // "-" is refused here, unlike for --png, where it means standard output: a chart needs a named
    // file.
    if (o.pdf && (o.pdf->empty() || *o.pdf == "-")) return std::string("option --pdf needs a file name");
    if (o.pdf && o.png) return std::string("--pdf cannot go with --png: one drawing a run");
    if (o.pdf && o.serie)
        if (auto rifiuto = rifiuto_traccia(*o.serie)) return rifiuto;
    if (const auto testo = riga.valore("paper")) {
        if (!o.pdf) return std::string("--paper is only used with --pdf FILE");
        // The names are checked before the flag is set, so a false carta_letter can only mean a4,
        // given or by default.
        if (*testo != "a4" && *testo != "letter") return "paper " + citato(*testo) + " must be a4 or letter";
        o.carta_letter = *testo == "letter";
    }
    if (const auto testo = riga.valore("caption")) {
        if (!o.png && !o.pdf) return std::string("--caption is only used with --png FILE or --pdf FILE");
        const auto lingua = lingua_da_testo(*testo);
        if (!lingua) return "--caption: " + lingua_rifiutata(*testo);
        o.didascalia = *lingua;
    }
    if (const auto testo = riga.valore("size")) {
        // A size in pixels concerns only the PNG, so it is refused with --pdf as well as with no
        // drawing. Without --size the width and height already in o stand.
        if (!o.png) return std::string("--size is only used with --png FILE");
        auto dimensione = opzione_dimensione(*testo);
        if (auto* errore = std::get_if<std::string>(&dimensione)) return std::move(*errore);
        o.larghezza_px = std::get<DimensioneSchermo>(dimensione).larghezza;
        o.altezza_px = std::get<DimensioneSchermo>(dimensione).altezza;
    }
    return std::nullopt;
}

}  // namespace

std::vector<DefinizioneOpzione> opzioni_calc() {
    // The joined list is a value of its own, so the change below does not reach the
    // opzioni_proprie table. The analysis of the line and the help both start from this function,
    // which keeps the accepted options and the printed ones the same.
    auto tutte = con_opzioni_comuni(opzioni_proprie);
    // With no zone field to default, the file's legal time waits here for a
    // zone by hand (the line's --legal alone stays the system zone's).
    for (DefinizioneOpzione& d : tutte)
        if (std::string_view(d.nome) == "legal") d.qualifica = "zone";
    return tutte;
}

// Returns either complete options or the one line that says what is wrong, without the program's
// name, which the caller puts in front.
std::variant<Opzioni, std::string> analizza_opzioni(const std::vector<std::string_view>& argomenti) {
    Opzioni opzioni;
    if (auto errore = analizza_in(argomenti, opzioni)) return std::move(*errore);
    return opzioni;
}

std::string testo_aiuto() {
    // The list of options in the middle is generated from opzioni_calc, so a new entry in the
    // table appears in the help by itself; the text around it is fixed and has to be kept in step
    // by hand.
    return std::string(R"(Usage: quorvane-calc [OPTION]...
       quorvane-calc --from 'Y-M-D H:M:S' (--to 'Y-M-D H:M:S' | --count N)
                     --step D [OPTION]...

Computes where Polaris stands around the true north celestial pole at one
instant, or at each instant of a series, exactly as the Quorvane window does,
and prints what a polar scope's dial needs: the hour angle in one turn and
the star's clock reading on the reticle of the view.

)") + testo_opzioni(opzioni_calc()) +
           R"(
Options may also be written --name=value; a value that begins with "-" and a
letter must be (--png=-x.png). Numbers take "." as the decimal point.
Without --zone or --tz the zone and legal time are the system's (TZ, else
/etc/localtime); a clock time the zone skips or shows twice is refused.

The fields of json, ndjson and csv (schema quorvane-calc/1), the zone's rules
and the apparent place's method are in the manual: man quorvane-calc.

Warnings:
  Slips of zone, legal time, clock and longitude (beyond the reach of the
  zone's city; with --zone, of its meridian), with their cost on the reticle.

)" + std::string(testo_aiuto_preferenze()) +
           R"(Exit status:
  0 done; 1 the output or the picture not written, or no GPS fix; 2 a bad
  command line, preferences file or instant, named on stderr; 128+N signal N.
)" + testo_segnalazioni();
}

bool legge_fuso_sistema(const Opzioni& o) {
    // Without a fixed zone the system's is read unless another one is named; the name "system"
    // counts as none.
    if (!o.comuni.fuso) return !o.comuni.fuso_iana || *o.comuni.fuso_iana == "system";
    // Even with a fixed zone the system's is read when a single instant lacks its date or its
    // time: --zone with --date alone gives true, with both --date and --time false. A series has
    // its own first instant and gives false.
    return !o.serie && (!o.data || !o.ora);
}

}  // namespace quorvane
