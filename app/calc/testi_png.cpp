// SPDX-License-Identifier: MIT
#include "app/calc/testi_png.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/calc/esecuzione.h"
#include "app/calc/formati.h"
#include "display/quadrante.h"

namespace quorvane {

// Builds the key and text pairs that a PNG carries about the instant it shows. testi_png draws its
// facts from the output field table through testo_del_campo, so the picture's prose and its JSON
// rest on the same values. For a series, testi_della_traccia then rewrites two of those pairs in
// place, and so needs a list that testi_png has already made. testi_istante_mostrato starts from
// an instant on display instead: it fills in options, runs the calculation and collects the pairs
// in its callback. Creation times travel as UT seconds until data_rfc_1123 writes them out.
std::string testo_del_campo(const Calcolo& c, std::string_view nome) {
    for (const CampoUscita& f : tutti_i_campi_uscita()) {
        // A field that belongs to a group is passed over, so a name that exists only inside a
        // group gives the same empty text as an unknown one.
        if (f.gruppo != nullptr || nome != f.nome) continue;
        const ValoreUscita valore = f.valore(c);
        std::string_view appoggio;
        // The text is copied into the result while valore and appoggio are still in scope, since
        // the pointer may refer to either of them.
        if (const std::string_view* t = testo_di(valore, appoggio)) return std::string(*t);
        if (const double* n = std::get_if<double>(&valore)) return numero_esatto(*n);
        // The field was found but holds neither text nor number: the search ends here with an
        // empty text.
        return {};
    }
    return {};
}

namespace {

const char* nome_visione(Visione v) {
    switch (v) {
        case Visione::SemiRadrizzata: return "semi-upright view (2)";
        case Visione::Rovesciata: return "reversed view (3)";
        // The first view shares the return after the switch. With no default label, a compiler can
        // still warn when an enumerator has no case.
        case Visione::Radrizzata: break;
    }
    return "upright view (1)";
}

// Which place of the star the picture draws, as quorvane-calc chose it.
std::string luogo_disegnato(const Calcolo& c) {
    // The order matters: the later lines dereference apparente and osservatore. An observer alone
    // is not enough to name the observed place; without osservato the wording falls back to the
    // apparent one.
    if (!c.apparente) return "the method's mean place of date";
    if (!c.apparente->osservato || !c.apparente->osservatore) return "its apparent place of date";
    return "its observed place at latitude " + numero_esatto(c.apparente->osservatore->latitudine) + " degrees";
}

}  // namespace

// Day and month names come from fixed English tables, because strftime would follow the locale.
// For 0 seconds tm_wday is 4, tm_mon 0 and tm_year 70, which gives "Thu, 01 Jan 1970 00:00:00
// GMT".
std::string data_rfc_1123(std::int64_t ut_secondi) {
    const std::time_t t = static_cast<std::time_t>(ut_secondi);
    std::tm utc{};
    // gmtime_r fails when the year does not fit in a tm; the result is then an empty text.
    if (::gmtime_r(&t, &utc) == nullptr) return {};
    static constexpr const char* giorni[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* mesi[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char testo[64];
    std::snprintf(testo, sizeof testo, "%s, %02d %s %04d %02d:%02d:%02d GMT", giorni[utc.tm_wday], utc.tm_mday,
                  mesi[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return testo;
}

std::int64_t istante_di_creazione() {
    if (const char* epoca = std::getenv("SOURCE_DATE_EPOCH"); epoca != nullptr && *epoca != '\0') {
        std::int64_t secondi = 0;
        const char* fine = epoca + std::strlen(epoca);
        const auto [dove, errore] = std::from_chars(epoca, fine, secondi);
        // The whole value must be digits: "12x" stops before the end, "-5" is negative and a
        // number too large sets an error. Each of these falls through to the system clock.
        if (errore == std::errc() && dove == fine && secondi >= 0) return secondi;
    }
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::vector<std::pair<std::string, std::string>> testi_png(const Calcolo& c, const std::vector<CampoUscita>& campi,
                                                           const RichiestaImmagine& r, std::int64_t creato_ut) {
    const char* stella = r.polo == Polo::sud ? "sigma Octantis" : "Polaris";
    const std::string istante = testo_del_campo(c, "local_time");
    // An empty reading means that there is no hour angle and no star drawn; the title and the
    // description both branch on it below.
    const std::string lettura = r.angolo_orario ? lettura_quadrante(*r.angolo_orario, r.visione, r.polo) : "";

    std::string titolo = std::string(stella) + " on the polar-scope reticle";
    titolo += lettura.empty() ? ", not drawn" : " at " + lettura;
    titolo += ", " + istante;

    std::string descrizione = "Instant: " + istante;
    if (const std::string ut = testo_del_campo(c, "utc"); !ut.empty()) descrizione += " (" + ut + ")";
    const std::string zona = testo_del_campo(c, "time_zone");
    descrizione += zona.empty() ? ", zone " + c.fuso + " by hand" : ", time zone " + zona;
    descrizione += c.legale ? ", legal time" : ", standard time";
    descrizione += ". Place: longitude " + testo_del_campo(c, "longitude_deg") + " degrees east, from " +
                   testo_del_campo(c, "longitude_source");
    if (const std::string citta = testo_del_campo(c, "longitude_city"); !citta.empty())
        descrizione += " (" + citta + ")";
    descrizione += std::string(". View: ") + nome_visione(r.visione) + ". ";
    if (lettura.empty())
        descrizione += std::string(stella) + " below the horizon: no star drawn.";
    else
        descrizione += std::string(stella) + ", at " + luogo_disegnato(c) + ", at " + lettura +
                       " on the reticle's dial (12 at the top, clockwise).";

    return {{"Title", std::move(titolo)},
            {"Description", std::move(descrizione)},
            {"Creation Time", data_rfc_1123(creato_ut)},
            {chiave_json_png, testo_json(c, campi)}};
}

// Only the title and the description change; the creation time and the JSON stay those of the
// first instant. "Polaris on the polar-scope reticle at ..." becomes "Polaris's track on the
// polar-scope reticle, from ... to ...".
void testi_della_traccia(std::vector<std::pair<std::string, std::string>>& testi, const TracciaImmagine& t) {
    const std::string tratto = "from " + t.inizio + " to " + t.fine;
    for (auto& [chiave, testo] : testi) {
        if (chiave == "Title") {
            // "Polaris on the polar-scope reticle": the star's name and the reticle's, without the instant.
            const std::size_t fine = testo.find(" on the polar-scope reticle");
            testo = (fine == std::string::npos ? std::string() : testo.substr(0, fine)) +
                    "'s track on the polar-scope reticle, " + tratto;
        } else if (chiave == "Description") {
            // The right-hand side is built in full before the assignment, so the old description
            // can be appended to its own replacement.
            testo = "Track of " + std::to_string(t.angoli.size()) + " instants " + tratto + ", " +
                    std::to_string(t.marche.size()) + " time marks on the clock. First instant: " + testo;
        }
    }
}

std::vector<std::pair<std::string, std::string>> testi_istante_mostrato(const OpzioniComuni& comuni,
                                                                        const IstanteCivile& s,
                                                                        const LuogoOrario& luogo, int larghezza,
                                                                        int altezza, std::int64_t creato_ut) {
    Opzioni o;
    o.comuni = comuni;
    o.data = Data{s.anno, s.mese, s.giorno};
    o.ora = Ora{s.ore, s.minuti, s.secondi};
    // The offset shown, which says which reading of a repeated hour it is.
    o.scarto = std::llround(anticipo_orologio_ore(luogo.fuso_orario, luogo.legale) * 3600);
    o.formato = Formato::json;
    o.silenzioso = true;
    // Drawn to standard output, nothing of the instant is written besides.
    o.png = "-";
    o.larghezza_px = larghezza;
    o.altezza_px = altezza;
    std::vector<std::pair<std::string, std::string>> testi;
    const OrologioSistema orologio;  // not read: the date and the time are given
    // quorvane-calc's checks, which write no line here: the window shows its own.
    AmbienteAvvisi ambiente = ambiente_del_sistema();
    ambiente.errori = nullptr;
    // The pairs are filled in only if the calculation reaches the callback; otherwise the list is
    // returned empty. The callback itself writes no picture: it builds the request only to
    // describe it.
    esegui_calcolo(
        o, orologio, creato_ut, stdout,
        [&](const Calcolo& c) {
            const RichiestaImmagine r = richiesta_immagine(c, o.comuni.visione, larghezza, altezza, o.comuni.notte);
            testi = testi_png(c, campi_uscita(o), r, creato_ut);
            return EsitoEsecuzione{};
        },
        ambiente);
    return testi;
}

}  // namespace quorvane
