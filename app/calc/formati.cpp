// SPDX-License-Identifier: MIT
#include "app/calc/formati.h"

#include <erfa.h>
#include <erfam.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/zona_oraria/zona_oraria.h"
#include "astro/angoli.h"
#include "astro/testo_campo.h"
#include "display/quadrante.h"

namespace quorvane {
namespace {

std::string generale(double valore, int cifre) {
    char testo[40];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::general, cifre).ptr;
    return std::string(testo, fine);
}

// Fixed decimals for a finite value, for a person; magnitudes that fixed
// notation would spell out in hundreds of digits keep the exponent form.
std::string con_decimali(double valore, int decimali) {
    if (std::fabs(valore) >= 1e15) return generale(valore, 17);
    char testo[48];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed, decimali).ptr;
    return std::string(testo, fine);
}

void aggiungi_numero(std::string& uscita, double valore) {
    if (std::isfinite(valore)) uscita += testo_breve(valore);
}

std::string riga(const std::string& etichetta, const std::string& valore) {
    constexpr std::size_t larghezza = 22;
    std::string testo = etichetta;
    testo.resize(std::max(larghezza, etichetta.size() + 1), ' ');
    return testo + valore + "\n";
}

QJsonValue in_json(const ValoreUscita& v) {
    if (const double* n = std::get_if<double>(&v)) return std::isfinite(*n) ? QJsonValue(*n) : QJsonValue();
    std::string_view appoggio;
    if (const std::string_view* t = testo_di(v, appoggio))
        return QString::fromUtf8(t->data(), static_cast<qsizetype>(t->size()));
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    if (const auto* lista = std::get_if<const std::vector<std::string>*>(&v)) {
        QJsonArray testi;
        for (const std::string& t : **lista) testi.append(QString::fromStdString(t));
        return testi;
    }
    return QJsonValue();
}

void aggiungi_csv(std::string& riga, const ValoreUscita& v) {
    if (const double* n = std::get_if<double>(&v)) {
        aggiungi_numero(riga, *n);
        return;
    }
    if (const bool* b = std::get_if<bool>(&v)) {
        riga.append(*b ? "true" : "false");
        return;
    }
    std::string_view appoggio;
    std::string unito;
    if (const auto* lista = std::get_if<const std::vector<std::string>*>(&v)) {
        if ((*lista)->empty()) return;
        for (const std::string& testo : **lista) unito.append(unito.empty() ? "" : "; ").append(testo);
        appoggio = unito;
    }
    const std::string_view* t = unito.empty() ? testo_di(v, appoggio) : &appoggio;
    if (!t) return;
    if (t->find_first_of(",\"\r\n") == std::string_view::npos) {
        riga.append(*t);
        return;
    }
    riga.push_back('"');
    for (const char c : *t) {
        if (c == '"') riga.push_back('"');
        riga.push_back(c);
    }
    riga.push_back('"');
}

std::string oggetto_json(const Calcolo& c, const std::vector<CampoUscita>& campi, bool compatto) {
    QJsonObject oggetto;
    QJsonObject gruppo;
    const char* nome_gruppo = nullptr;
    for (const CampoUscita& campo : campi) {
        const QJsonValue valore = in_json(campo.valore(c));
        if (campo.gruppo) {
            gruppo.insert(QLatin1StringView(campo.nome), valore);
            nome_gruppo = campo.gruppo;
        } else {
            oggetto.insert(QLatin1StringView(campo.nome), valore);
        }
    }
    if (nome_gruppo) oggetto.insert(QLatin1StringView(nome_gruppo), gruppo);
    const QByteArray testo = QJsonDocument(oggetto).toJson(compatto ? QJsonDocument::Compact : QJsonDocument::Indented);
    return std::string(testo.constData(), static_cast<std::size_t>(testo.size()));
}

// The columns of a series in text: the instant and what the dial needs.
constexpr const char* colonne_tabella[] = {"istante",
                                           "angolo_orario_ridotto",
                                           "angolo_orario_hms",
                                           "lettura_quadrante",
                                           "transito_superiore",
                                           "transito_inferiore",
                                           "apparente_angolo_orario",
                                           "apparente_angolo_orario_hms",
                                           "apparente_lettura_quadrante",
                                           "scarto_angolo_posizione",
                                           "scarto_cielo",
                                           "osservato_angolo_orario",
                                           "osservato_distanza_polare",
                                           "osservato_lettura_quadrante"};

// Degrees as decimals and as degrees, arcminutes and arcseconds ("89.352071 89d 21' 7.46\"").
std::string gradi_e_dms(double gradi, int decimali) {
    char segno = '+';
    int dms[4] = {0, 0, 0, 0};
    eraA2af(2, gradi * radianti_per_grado, &segno, dms);
    return con_decimali(gradi, decimali) + " degrees, " + (segno == '-' ? "-" : "") + std::to_string(dms[0]) + "d " +
           std::to_string(dms[1]) + "' " + std::to_string(dms[2]) + "." + (dms[3] < 10 ? "0" : "") +
           std::to_string(dms[3]) + "\"";
}

// An angle in degrees, 0..360, as hours, minutes and seconds of time to the millisecond.
std::string ore_minuti_secondi(double gradi) {
    char segno = '+';
    int hms[4] = {0, 0, 0, 0};
    eraA2tf(3, eraAnp(gradi * radianti_per_grado), &segno, hms);
    char millesimi[8];
    std::snprintf(millesimi, sizeof millesimi, "%03d", hms[3]);
    return std::to_string(hms[0]) + "h " + std::to_string(hms[1]) + "m " + std::to_string(hms[2]) + "." + millesimi +
           "s";
}

// Where the longitude came from, for a person.
std::string testo_fonte(const Calcolo& c) {
    if (c.gps && c.gps->longitudine == FonteLuogo::gps) return "from the GPS";
    switch (c.fonte_longitudine) {
        case FonteLongitudine::opzione: return "given by --longitude";
        case FonteLongitudine::file: return "from the preferences file";
        case FonteLongitudine::citta_zona: return "of " + c.citta + ", the principal city of " + c.zona;
        case FonteLongitudine::predefinita: break;
    }
    return "by default";
}

// The fix of --gps, and where the run's latitude came from.
std::string testo_gps(const LuogoDelFix& g) {
    std::string fix =
        "latitude " + testo_breve(g.fix.latitudine) + ", longitude " + testo_breve(g.fix.longitudine) + " degrees";
    if (g.fix.ut_secondi) fix += ", at " + testo_ut(*g.fix.ut_secondi) + " UTC";
    return riga("GPS fix", fix) +
           riga("Latitude from", g.latitudine == FonteLuogo::gps ? "the GPS" : "--latitude, not the GPS");
}

// The star's apparent place beside the method's, and the observed place.
std::string testo_apparente(const Calcolo& c, const PostoApparente& p) {
    const LuogoApparente& l = p.luogo;
    std::string testo = std::string("\n") + nome_stella(c.stato.polo) +
                        ", apparent place of date (ERFA, IAU 2006/2000A, " +
                        (c.stato.polo == Polo::sud ? "Gaia DR3" : "Hipparcos") + ")\n";
    testo += riga("Time scales", "TT - UT1 " + con_decimali(p.tempo.delta_t, 3) + " s, " +
                                     (p.tempo.da_secondi_intercalari ? "UTC and ERFA's leap seconds"
                                                                     : "Delta T of Espenak and Meeus") +
                                     "; UT1 taken as UTC");
    testo += riga("Right ascension",
                  con_decimali(l.ascensione_retta, 9) + " degrees, " + ore_minuti_secondi(l.ascensione_retta));
    testo += riga("Distance from pole", gradi_e_dms(l.distanza_polare, 9));
    testo += riga("Declination", gradi_e_dms(l.declinazione, 9));
    testo += riga("Sidereal time", con_decimali(l.tempo_siderale, 9) + " h, local apparent");
    testo += riga("Hour angle", con_decimali(l.angolo_orario, 9) + " degrees, " + ore_minuti_secondi(l.angolo_orario));
    testo += riga("Clock reading", lettura_quadrante(l.angolo_orario, c.visione, c.stato.polo) +
                                       " on the dial of view " + std::to_string(static_cast<int>(c.visione)));
    testo += riga("Method's star off by", con_decimali(p.scarto.angolo_posizione_arcmin, 2) +
                                              "' in position angle (apparent less method), " +
                                              con_decimali(p.scarto.cielo_arcsec, 2) + "\" on the sky");
    if (p.osservato && p.osservatore) {
        const LuogoOsservato& o = *p.osservato;
        testo += "\nObserved place, refraction included\n";
        testo += riga("Observer", con_decimali(p.osservatore->latitudine, 6) + " degrees latitude, " +
                                      con_decimali(p.osservatore->aria.pressione_hpa, 2) + " hPa, " +
                                      con_decimali(p.osservatore->aria.temperatura_c, 1) + " C");
        if (o.sotto_orizzonte) {
            testo += riga("Altitude", con_decimali(o.altezza, 6) + " degrees, geometric");
            testo += riga("No observed place", std::string(nome_stella(c.stato.polo)) +
                                                   " is below the horizon, where no refraction applies");
            return testo;
        }
        testo += riga("Azimuth", con_decimali(o.azimut, 6) + " degrees (north 0, east 90)");
        testo += riga("Altitude", con_decimali(o.altezza, 6) + " degrees");
        testo += riga("Refraction", con_decimali(o.rifrazione, 2) + "\"");
        testo += riga("From the true pole", gradi_e_dms(o.distanza_polare, 9) + " (the refracted image)");
        testo += riga("Its hour angle",
                      con_decimali(o.angolo_orario, 9) + " degrees, " + ore_minuti_secondi(o.angolo_orario));
        testo += riga("Its clock reading", lettura_quadrante(o.angolo_orario, c.visione, c.stato.polo));
    }
    return testo;
}

}  // namespace

std::string numero_esatto(double valore) {
    std::string testo;
    aggiungi_numero(testo, valore);
    return testo;
}

Scrittore::Scrittore(Formato formato, std::vector<CampoUscita> campi, bool serie, std::FILE* uscita)
    : formato_(formato), campi_(std::move(campi)), serie_(serie), uscita_(uscita) {}

bool Scrittore::metti(std::string_view testo) {
    return std::fwrite(testo.data(), 1, testo.size(), uscita_) == testo.size();
}

const std::string& Scrittore::riga_csv(const Calcolo& c) {
    riga_.clear();
    riga_.reserve(512);
    for (std::size_t i = 0; i < campi_.size(); ++i) {
        if (i) riga_.push_back(',');
        aggiungi_csv(riga_, campi_[i].valore(c));
    }
    riga_.push_back('\n');
    return riga_;
}

std::string Scrittore::intestazione_tabella() const {
    std::string riga = "#";
    for (const CampoUscita& campo : campi_)
        if (std::find_if(std::begin(colonne_tabella), std::end(colonne_tabella),
                         [&](const char* n) { return std::string_view(n) == campo.nome; }) != std::end(colonne_tabella))
            riga.append(" ").append(campo.nome);
    return riga + "\n";
}

std::string Scrittore::riga_tabella(const Calcolo& c) const {
    std::string riga;
    for (const CampoUscita& campo : campi_) {
        if (std::find_if(std::begin(colonne_tabella), std::end(colonne_tabella),
                         [&](const char* n) { return std::string_view(n) == campo.nome; }) == std::end(colonne_tabella))
            continue;
        if (!riga.empty()) riga.append(2, ' ');
        const ValoreUscita v = campo.valore(c);
        std::string_view appoggio;
        if (const double* n = std::get_if<double>(&v)) {
            if (std::isfinite(*n))
                riga.append(con_decimali(*n, 6));
            else
                riga.push_back('-');
        } else if (const std::string_view* t = testo_di(v, appoggio)) {
            riga.append(t->data(), t->size());
        } else {
            riga.push_back('-');
        }
    }
    riga.push_back('\n');
    return riga;
}

bool Scrittore::scrivi(const Calcolo& c) {
    const bool primo = scritti_++ == 0;
    if (!scrivi_istante(c, primo)) return false;
    return !(primo && serie_) || std::fflush(uscita_) == 0;
}

bool Scrittore::scrivi_istante(const Calcolo& c, bool primo) {
    switch (formato_) {
        case Formato::testo:
            if (!serie_) return metti(testo_leggibile(c));
            if (primo && !metti(intestazione_tabella())) return false;
            return metti(riga_tabella(c));
        case Formato::json:
            if (!serie_) return metti(oggetto_json(c, campi_, false));
            return metti((primo ? "[\n" : ",\n") + oggetto_json(c, campi_, true));
        case Formato::ndjson: return metti(oggetto_json(c, campi_, true) + "\n");
        case Formato::csv:
            if (primo) {
                std::string intestazione;
                for (const CampoUscita& campo : campi_) {
                    if (!intestazione.empty()) intestazione += ',';
                    intestazione += campo.nome;
                }
                if (!metti(intestazione + "\n")) return false;
            }
            return metti(riga_csv(c));
    }
    return false;
}

bool Scrittore::chiudi() {
    if (formato_ == Formato::json && serie_ && !metti(scritti_ ? "\n]\n" : "[]\n")) return false;
    return std::fflush(uscita_) == 0 && !std::ferror(uscita_);
}

std::string testo_json(const Calcolo& c, const std::vector<CampoUscita>& campi) {
    return oggetto_json(c, campi, false);
}

std::string testo_json(const Calcolo& c) { return testo_json(c, campi_uscita(Opzioni{})); }

std::string testo_leggibile(const Calcolo& c) {
    const Letture& l = c.letture;
    constexpr const char* separazione = "    ";
    const double ridotto = angolo_orario_ridotto(c.stato.angolo_orario);

    std::string testo;
    testo += riga("Instant", testo_istante(c.locale) + " local clock, " + (c.legale ? "legal time" : "solar time"));
    testo += riga("Longitude", c.longitudine + " degrees (east +), " + testo_fonte(c));
    if (c.gps) testo += testo_gps(*c.gps);
    testo += riga("Zone",
                  c.fuso + " hours (east +)" +
                      (c.zona.empty() ? std::string(", given by hand")
                                      : ", from " + c.zona +
                                            (c.abbreviazione.empty() ? std::string() : " (" + c.abbreviazione + ")")));
    const std::string ut = testo_ut(c.ut_secondi);
    testo += riga("Universal Time", ut.empty() ? "beyond the calendar's range" : ut);
    testo += std::string("\n") + nome_stella(c.stato.polo) + ", mean place of date\n";
    testo += riga("Right ascension", l.Label6 + separazione + l.Label22);
    testo += riga("Distance from pole", l.Label7 + separazione + l.Label23);
    testo += riga("Declination", l.Label8 + separazione + l.Label24);
    if (std::isfinite(c.stato.angolo_orario)) {
        testo += riga("Hour angle", con_decimali(c.stato.angolo_orario, 9) + " degrees");
        testo += riga("Hour angle in hours",
                      con_decimali(ridotto / 15, 9) + " h (reduced to 0..360 degrees, for convenience)");
        testo += riga("Hour angle, one turn",
                      con_decimali(ridotto, 6) + " degrees, " + testo_ore_minuti_secondi(c.stato.angolo_orario));
        testo += riga("Clock reading", lettura_quadrante(c.stato.angolo_orario, c.visione, c.stato.polo) +
                                           " on the dial of view " + std::to_string(static_cast<int>(c.visione)) +
                                           " (12 at the top, clockwise)");
    } else {
        testo += riga("Hour angle", "not finite: the year is too far from the present");
    }
    if (c.transito_superiore) testo += riga("Next upper transit", *c.transito_superiore + " local clock");
    if (c.transito_inferiore) testo += riga("Next lower transit", *c.transito_inferiore + " local clock");
    if (c.apparente) testo += testo_apparente(c, *c.apparente);
    return testo;
}

}  // namespace quorvane
