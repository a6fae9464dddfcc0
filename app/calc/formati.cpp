// SPDX-License-Identifier: MIT
#include "app/calc/formati.h"

#include <erfa.h>
#include <erfam.h>

#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/zona_oraria/zona_oraria.h"
#include "astro/angoli.h"
#include "astro/istante_civile.h"
#include "astro/testo_campo.h"
#include "display/quadrante.h"

namespace quorvane {
namespace {

// cifre counts significant digits, not decimals. The longest text asked for here, 17 digits with
// sign, point and exponent, takes 24 characters of the 40.
std::string generale(double valore, int cifre) {
    char testo[40];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::general, cifre).ptr;
    return std::string(testo, fine);
}

// Fixed decimals for a finite value, for a person; magnitudes that fixed
// notation would spell out in hundreds of digits keep the exponent form.
std::string con_decimali(double valore, int decimali) {
    // Below this bound the fixed form has at most 16 digits before the point; with a sign, the
    // point and the 9 decimals that are the most asked for here, it fits the 48 characters.
    if (std::fabs(valore) >= 1e15) return generale(valore, 17);
    char testo[48];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed, decimali).ptr;
    return std::string(testo, fine);
}

void aggiungi_numero(std::string& uscita, double valore) {
    // A value that is not finite adds nothing: an empty field in CSV, an empty string from
    // numero_esatto.
    if (std::isfinite(valore)) uscita += testo_breve(valore);
}

// A JSON string: the bytes as they are, but for the escapes JSON needs; a text
// that is not UTF-8 (a zone's file name) goes through Qt, which puts U+FFFD
// for what it cannot read.
void aggiungi_stringa_json(std::string& uscita, std::string_view t) {
    std::string valido;
    // Plain ASCII skips the passage through Qt. For other text t is turned to view valido, which
    // is declared outside the block so that it lives until the loop below has read it.
    if (std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        const QByteArray utf8 = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())).toUtf8();
        valido.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        t = valido;
    }
    uscita.push_back('"');
    for (const char c : t) {
        switch (c) {
            case '"': uscita.append("\\\""); break;
            case '\\': uscita.append("\\\\"); break;
            case '\n': uscita.append("\\n"); break;
            case '\r': uscita.append("\\r"); break;
            case '\t': uscita.append("\\t"); break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char codice[8];
                    std::snprintf(codice, sizeof codice, "\\u%04x", static_cast<unsigned>(c));
                    uscita.append(codice);
                } else {
                    uscita.push_back(c);
                }
        }
    }
    uscita.push_back('"');
}

// A value in JSON: a number in full (null when not finite), a text, a truth value or null.
void aggiungi_json(std::string& uscita, const ValoreUscita& v) {
    if (const double* n = std::get_if<double>(&v)) {
        // JSON has no way to write an infinity or a NaN as a number, so the key stays with null
        // and the set of keys does not depend on the values.
        if (std::isfinite(*n))
            uscita += testo_breve(*n);
        else
            uscita += "null";
        return;
    }
    if (const bool* b = std::get_if<bool>(&v)) {
        uscita += *b ? "true" : "false";
        return;
    }
    // The variant holds a pointer to the list, not a copy, so the list's owner must outlive v. An
    // empty list gives [], where aggiungi_csv gives an empty field.
    if (const auto* lista = std::get_if<const std::vector<std::string>*>(&v)) {
        uscita += '[';
        for (std::size_t i = 0; i < (*lista)->size(); ++i) {
            if (i) uscita += ',';
            aggiungi_stringa_json(uscita, (**lista)[i]);
        }
        uscita += ']';
        return;
    }
    std::string_view appoggio;
    if (const std::string_view* t = testo_di(v, appoggio))
        aggiungi_stringa_json(uscita, *t);
    else
        uscita += "null";
}

// One CSV field, without its comma. A missing value, a number that is not finite and an empty list
// leave the field empty, so the row keeps its count of columns.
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
        // The texts of a list share one field: "a" and "b" become "a; b". The quoting below then
        // treats the joined text like any other.
        for (const std::string& testo : **lista) unito.append(unito.empty() ? "" : "; ").append(testo);
        appoggio = unito;
    }
    const std::string_view* t = unito.empty() ? testo_di(v, appoggio) : &appoggio;
    if (!t) return;
    // A comma, a quote or a line break would split the field or the row, so such a text goes
    // between quotes with its own quotes doubled: say "hi" becomes "say ""hi""" in the row.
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

// One instant as a JSON object, its keys in the order of the fields, each
// group an object where its first field stands. Written by hand rather than
// through QJsonObject, which sorts its keys.
std::string oggetto_json(const Calcolo& c, const std::vector<CampoUscita>& campi, bool compatto) {
    // Compact form is one line without spaces or a final newline, for an element of a series; the
    // other form indents by four spaces a level. Compact, the fields a, g.x, g.y and b give
    // {"a":1,"g":{"x":2,"y":3},"b":4}.
    const char* const dopo_chiave = compatto ? ":" : ": ";
    std::string testo = "{";
    const char* gruppo = nullptr;
    // Two flags because commas are counted apart on two levels: primo for the outer object, where
    // a whole group is one member, and primo_nel_gruppo inside the open group.
    bool primo = true, primo_nel_gruppo = true;
    const auto a_capo = [&](int livello) {
        if (compatto) return;
        testo.push_back('\n');
        testo.append(static_cast<std::size_t>(4 * livello), ' ');
    };
    for (const CampoUscita& campo : campi) {
        // Groups are compared as text, since equal names need not be the same pointer. Just the
        // group now open is remembered: the fields of a group must be adjacent in campi, or its
        // key would be written twice in the object.
        const bool stesso = gruppo && campo.gruppo && std::string_view(gruppo) == campo.gruppo;
        // The open group is closed before the comma and key of what follows it, whether that is
        // another group or a field on its own.
        if (gruppo && !stesso) {
            a_capo(1);
            testo.push_back('}');
            gruppo = nullptr;
        }
        if (!stesso) {
            if (!primo) testo.push_back(',');
            primo = false;
            a_capo(1);
            if (campo.gruppo) {
                aggiungi_stringa_json(testo, campo.gruppo);
                testo.append(dopo_chiave).push_back('{');
                gruppo = campo.gruppo;
                primo_nel_gruppo = true;
            }
        }
        if (gruppo) {
            if (!primo_nel_gruppo) testo.push_back(',');
            primo_nel_gruppo = false;
            a_capo(2);
        }
        aggiungi_stringa_json(testo, campo.nome);
        testo.append(dopo_chiave);
        aggiungi_json(testo, campo.valore(c));
    }
    // The loop closes a group when a later field leaves it, so a group that holds the last field
    // is still open here.
    if (gruppo) {
        a_capo(1);
        testo.push_back('}');
    }
    a_capo(0);
    testo.push_back('}');
    // In compact form the line's end is left to scrivi_istante, which puts ",\n" between the
    // elements of an array and "\n" after an NDJSON line.
    if (!compatto) testo.push_back('\n');
    return testo;
}

// The columns of a series in text, by the fields' full names: the instant and
// what the dial needs.
constexpr std::string_view colonne_tabella[] = {
    "local_time",
    "utc",
    "adjusted",
    "hour_angle_deg",
    "hour_angle_hms",
    "clock_reading",
    "transits.upper_local_time",
    "transits.lower_local_time",
    "apparent.hour_angle_deg",
    "apparent.hour_angle_hms",
    "apparent.clock_reading",
    "difference.position_angle_arcmin",
    "difference.sky_arcsec",
    "observed.hour_angle_deg",
    "observed.pole_distance_deg",
    "observed.clock_reading",
};

// The array serves as a set: the columns come in the order of the fields given to the Scrittore,
// not in the order of the array. A name in it that matches no field adds no column.
bool in_tabella(const CampoUscita& campo) {
    return std::find(std::begin(colonne_tabella), std::end(colonne_tabella), nome_completo(campo)) !=
           std::end(colonne_tabella);
}

// A column's width: its name's, or that of the values it takes, whichever is
// wider ("2025-06-15T22:30:00+02:00", "359.999999", "23h 59m 59s").
std::size_t larghezza_colonna(const CampoUscita& campo) {
    const std::string nome = nome_completo(campo);
    const std::string_view unita = campo.unita;
    // 11 is the length of "23h 59m 59s", and 25 that of a date and time with its offset. A longer
    // value is not cut; it pushes the rest of its row to the right.
    std::size_t valori = 11;
    // The width hangs on how the unit's text begins, so a change of that wording among the fields
    // can narrow a column of times to 11.
    if (unita.starts_with("ISO 8601") || unita.starts_with("local clock")) valori = 25;
    return std::max(nome.size(), valori);
}

// The text of a value in the table: numbers to six decimals, "-" for none.
std::string cella(const ValoreUscita& v) {
    std::string_view appoggio;
    if (const double* n = std::get_if<double>(&v)) return std::isfinite(*n) ? con_decimali(*n, 6) : "-";
    if (const std::string_view* t = testo_di(v, appoggio)) return std::string(*t);
    return "-";
}

// The one layout of the text block: a label, then from column 23 the value
// and its unit. A number stands right-aligned in 14 columns, so that values
// of the same decimals align on their points; a second form of it follows.
std::string riga(const std::string& etichetta, const std::string& valore) {
    constexpr std::size_t larghezza = 22;
    std::string testo = etichetta;
    // The label is padded to 22 characters, and a longer one still gets a space before the value.
    // An empty label gives 22 spaces, which makes the line a continuation of the one above.
    // Lengths are in bytes, so a label outside ASCII would be padded short.
    testo.resize(std::max(larghezza, etichetta.size() + 1), ' ');
    return testo + valore + "\n";
}

std::string allineato(const std::string& numero) {
    constexpr std::size_t larghezza = 14;
    // Puts spaces in front up to 14 bytes: "12.345" gets eight. A longer number is left whole.
    return numero.size() >= larghezza ? numero : std::string(larghezza - numero.size(), ' ') + numero;
}

std::string numero_con_unita(double valore, int decimali, const char* unita) {
    if (!std::isfinite(valore)) return allineato("not finite");
    // The unit is added after the alignment, because the degree sign takes two bytes in UTF-8 and
    // would shift the number by one column.
    return allineato(con_decimali(valore, decimali)) + unita;
}

// Degrees, and the same in degrees, arcminutes and arcseconds:
// "     89.264094887°  89° 15' 50.74"".
std::string gradi_e_dms(double gradi) {
    std::string testo = numero_con_unita(gradi, 9, "\u00b0");
    // Stops before ERFA, which would have to turn an infinity or a NaN into whole degrees. The
    // text so far already says "not finite".
    if (!std::isfinite(gradi)) return testo;
    char segno = '+';
    int dms[4] = {0, 0, 0, 0};
    // With 2 decimals dms[3] holds hundredths of an arcsecond: 89.264094887 gives 89, 15, 50 and
    // 74. ERFA rounds before it splits, so 59.999" carries into the minutes rather than printing
    // as 60.00".
    eraA2af(2, gradi * radianti_per_grado, &segno, dms);
    char forma[48];
    // The sign is printed apart from the degrees, as a whole part of 0 cannot carry it: -0.5 reads
    // -0° 30' 00.00".
    std::snprintf(forma, sizeof forma, "  %s%d\u00b0 %02d' %02d.%02d\"", segno == '-' ? "-" : "", dms[0], dms[1],
                  dms[2], dms[3]);
    return testo + forma;
}

// Degrees reduced to 0..360, and the same in hours, minutes and seconds of
// time to the millisecond: "    123.456789012°  8h 13m 49.629s".
std::string gradi_e_hms(double gradi) {
    std::string testo = numero_con_unita(gradi, 9, "\u00b0");
    if (!std::isfinite(gradi)) return testo;
    char segno = '+';
    int hms[4] = {0, 0, 0, 0};
    // eraAnp brings the angle into one turn, so -15 reads 23h 00m 00.000s and segno needs no
    // printing. The degrees before it are printed as given, which is why testo_leggibile reduces
    // the hour angle before it calls this.
    eraA2tf(3, eraAnp(gradi * radianti_per_grado), &segno, hms);
    char forma[48];
    std::snprintf(forma, sizeof forma, "  %dh %02dm %02d.%03ds", hms[0], hms[1], hms[2], hms[3]);
    return testo + forma;
}

// Where the longitude came from, for a person.
std::string testo_fonte(const Calcolo& c) {
    // Asked before the recorded source: a fix's place reaches the options through the arguments,
    // and c.gps is what tells that the longitude is the fix's.
    if (c.gps && c.gps->longitudine == FonteLuogo::gps) return "from the GPS";
    switch (c.fonte_longitudine) {
        case FonteLongitudine::opzione: return "given by --longitude";
        case FonteLongitudine::file: return "from the preferences file";
        case FonteLongitudine::citta_zona: return "of " + c.citta + ", the principal city of " + c.zona;
        case FonteLongitudine::citta: return "of " + c.citta + " (--city)";
        // Leaves the switch for the return below it. With no default label, a compiler that warns
        // about switches can point out a source added to the enumeration and not handled here.
        case FonteLongitudine::predefinita: break;
    }
    return "by default";
}

// The fix of --gps, and where the run's latitude came from.
std::string testo_gps(const LuogoDelFix& g) {
    // "north" and "east" are fixed words and the sign stays on the number: a latitude of -33.5
    // reads "-33.5° north".
    std::string fix = testo_breve(g.fix.latitudine) + "\u00b0 north, " + testo_breve(g.fix.longitudine) + "\u00b0 east";
    // The time is optional in a fix; without it the line ends at the coordinates.
    if (g.fix.ut_secondi) fix += ", at " + testo_iso_8601(testo_ut(*g.fix.ut_secondi), std::nullopt);
    return riga("GPS fix", fix) +
           riga("Latitude from", g.latitudine == FonteLuogo::gps ? "the GPS" : "--latitude, not the GPS");
}

std::string lettura(double angolo_orario, Visione visione, Polo polo) {
    const std::string testo = lettura_quadrante(angolo_orario, visione, polo);
    // An empty reading means that no hand position exists for the angle; words take its place so
    // that the line is not left blank.
    if (testo.empty()) return "none: the hour angle is not finite";
    return testo + " on the dial of view " + std::to_string(static_cast<int>(visione)) + " (12 at the top, clockwise)";
}

// The star's apparent place beside the method's, and the observed place.
std::string testo_apparente(const Calcolo& c, const PostoApparente& p) {
    const LuogoApparente& l = p.luogo;
    std::string testo = std::string("\n") + nome_stella(c.stato.polo) +
                        ", apparent place of date (ERFA, IAU 2006/2000A, " + descrizione_polo(c.stato.polo).catalogo +
                        ")\n";
    // The source named follows the flag set when the difference was computed, so the line tells
    // whether it rests on leap seconds or on the Delta T model.
    testo += riga("TT - UT1", numero_con_unita(p.tempo.delta_t, 3, " s") + "  " +
                                  (p.tempo.da_secondi_intercalari ? "UTC and ERFA's leap seconds"
                                                                  : "Delta T of Espenak and Meeus") +
                                  "; UT1 taken as UTC");
    testo += riga("Right ascension", gradi_e_hms(l.ascensione_retta));
    testo += riga("Distance from pole", gradi_e_dms(l.distanza_polare));
    testo += riga("Declination", gradi_e_dms(l.declinazione));
    // Sidereal time is held in hours, while the angles around it are in degrees, hence the plain
    // number and not gradi_e_hms.
    testo += riga("Sidereal time", numero_con_unita(l.tempo_siderale, 9, " h") + "  local apparent");
    testo += riga("Hour angle", gradi_e_hms(l.angolo_orario));
    testo += riga("Clock reading", lettura(l.angolo_orario, c.visione, c.stato.polo));
    testo += riga("Method's star off", numero_con_unita(p.scarto.angolo_posizione_arcmin, 2, "'") +
                                           "  in position angle (apparent less method)");
    // The empty label sets this value under the one above: the same offset, measured on the sky in
    // arcseconds instead of as a position angle in arcminutes.
    testo += riga("", numero_con_unita(p.scarto.cielo_arcsec, 2, "\"") + "  on the sky");
    // Both are optional and both are read below: osservatore for the latitude and the air,
    // osservato for the results.
    if (p.osservato && p.osservatore) {
        const LuogoOsservato& o = *p.osservato;
        testo += "\nObserved place, refraction included\n";
        testo += riga("Latitude", numero_con_unita(p.osservatore->latitudine, 6, "\u00b0") + "  north positive");
        testo += riga("Air", numero_con_unita(p.osservatore->aria.pressione_hpa, 2, " hPa") + "  " +
                                 con_decimali(p.osservatore->aria.temperatura_c, 1) + " \u00b0C");
        // Below the horizon just the geometric altitude is shown. The return leaves out azimuth,
        // refraction and the refracted image's lines, which would otherwise print values that have
        // no meaning there.
        if (o.sotto_orizzonte) {
            testo += riga("Altitude", numero_con_unita(o.altezza, 6, "\u00b0") + "  geometric");
            testo += riga("No observed place", std::string(nome_stella(c.stato.polo)) +
                                                   " is below the horizon, where no refraction applies");
            return testo;
        }
        testo += riga("Azimuth", numero_con_unita(o.azimut, 6, "\u00b0") + "  from north through east");
        testo += riga("Altitude", numero_con_unita(o.altezza, 6, "\u00b0"));
        testo += riga("Refraction", numero_con_unita(o.rifrazione, 2, "\""));
        testo += riga("From the true pole", gradi_e_dms(o.distanza_polare) + "  the refracted image");
        testo += riga("Its hour angle", gradi_e_hms(o.angolo_orario));
        testo += riga("Its clock reading", lettura(o.angolo_orario, c.visione, c.stato.polo));
    }
    return testo;
}

}  // namespace

// Used for the header and for the rows alike, so that names and values stay in step. A field
// without a group passes at the null test.
bool in_csv(const CampoUscita& campo) { return !campo.gruppo || campo.gruppo != gruppo_solo_json; }

// The same digits as in CSV and JSON, since all three go through testo_breve; empty for a value
// that is not finite.
std::string numero_esatto(double valore) {
    std::string testo;
    aggiungi_numero(testo, valore);
    return testo;
}

Scrittore::Scrittore(Formato formato, std::vector<CampoUscita> campi, bool serie, std::FILE* uscita)
    : formato_(formato), campi_(std::move(campi)), serie_(serie), uscita_(uscita) {}

bool Scrittore::metti(std::string_view testo) {
    // stdio buffers the text, so true means accepted, not yet delivered. A full disk or a closed
    // pipe may show first at a flush, in scrivi or chiudi.
    return std::fwrite(testo.data(), 1, testo.size(), uscita_) == testo.size();
}

// The row is built in a member whose memory serves again for the next instant. The reference
// returned holds its text until the next call.
const std::string& Scrittore::riga_csv(const Calcolo& c) {
    riga_.clear();
    riga_.reserve(512);
    bool primo = true;
    for (const CampoUscita& campo : campi_) {
        if (!in_csv(campo)) continue;
        if (!primo) riga_.push_back(',');
        primo = false;
        aggiungi_csv(riga_, campo.valore(c));
    }
    riga_.push_back('\n');
    return riga_;
}

// A header line of the fields' names, then a line an instant, each column as
// wide as its name or its values, numbers right-aligned, texts left-aligned.
std::string Scrittore::intestazione_tabella() const {
    // "# " stands in the first column's first two places.
    std::string riga = "# ";
    // fine is the position where the columns so far should end, and zero marks the first. With
    // local_time first, "# local_time" is 12 characters, padded to 25, and the next name starts
    // after two more spaces.
    std::size_t fine = 0;
    for (const CampoUscita& campo : campi_) {
        if (!in_tabella(campo)) continue;
        if (fine) riga.append(2, ' ');
        riga += nome_completo(campo);
        fine += (fine ? 2 : 0) + larghezza_colonna(campo);
        // Padding goes to a position counted from the line's start, so a name pushed too far by "#
        // " is made up for by the spare room of a later column instead of shifting the whole
        // header.
        if (riga.size() < fine) riga.resize(fine, ' ');
    }
    while (riga.back() == ' ') riga.pop_back();
    return riga + "\n";
}

std::string Scrittore::riga_tabella(const Calcolo& c) const {
    std::string riga;
    for (const CampoUscita& campo : campi_) {
        if (!in_tabella(campo)) continue;
        // An empty row marks the first column. That holds because a column is at least 11 wide and
        // its padding is already in the row by the next turn.
        if (!riga.empty()) riga.append(2, ' ');
        const ValoreUscita v = campo.valore(c);
        const std::string testo = cella(v);
        const std::size_t larghezza = larghezza_colonna(campo);
        const std::size_t spazi = testo.size() < larghezza ? larghezza - testo.size() : 0;
        // The value's type decides the side, not its text: a number that is not finite has its "-"
        // on the right, a missing value on the left.
        if (std::holds_alternative<double>(v))
            riga.append(spazi, ' ').append(testo);
        else
            riga.append(testo).append(spazi, ' ');
    }
    while (!riga.empty() && riga.back() == ' ') riga.pop_back();
    riga.push_back('\n');
    return riga;
}

bool Scrittore::scrivi(const Calcolo& c) {
    // The count goes up before the write and stays up if it fails. esegui_calcolo reads it through
    // scritti() to tell a series that failed before its first instant from one cut short later.
    const bool primo = scritti_++ == 0;
    if (!scrivi_istante(c, primo)) return false;
    // The first instant of a series is flushed, with its header or bracket, so that a reader sees
    // it at once; later ones wait in stdio's buffer. A single instant is flushed by chiudi.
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
            // The separator goes before an element, not after it, as the writer cannot know which
            // is the last. With chiudi, two instants give "[", the two objects with a comma
            // between, and "]".
            return metti((primo ? "[\n" : ",\n") + oggetto_json(c, campi_, true));
        // A line is complete in itself, so one instant and a series are written alike and chiudi
        // adds nothing.
        case Formato::ndjson: return metti(oggetto_json(c, campi_, true) + "\n");
        case Formato::csv:
            // The header is held back until there is a row, so a series that fails at its first
            // instant leaves the output empty.
            if (primo) {
                std::string intestazione;
                for (const CampoUscita& campo : campi_) {
                    if (!in_csv(campo)) continue;
                    if (!intestazione.empty()) intestazione += ',';
                    intestazione += nome_completo(campo);
                }
                if (!metti(intestazione + "\n")) return false;
            }
            return metti(riga_csv(c));
    }
    return false;
}

bool Scrittore::chiudi() {
    // Ends the array that scrivi_istante opened, also when a signal stops the series; without it
    // the output would not be valid JSON. With no instant written there is no opening bracket yet,
    // so both are put here.
    if (formato_ == Formato::json && serie_ && !metti(scritti_ ? "\n]\n" : "[]\n")) return false;
    // ferror also catches a failure of an earlier write, which a flush with nothing left to send
    // would not report. The stream is flushed but not closed.
    return std::fflush(uscita_) == 0 && !std::ferror(uscita_);
}

std::string testo_json(const Calcolo& c, const std::vector<CampoUscita>& campi) {
    return oggetto_json(c, campi, false);
}

// Uses the fields that default options select, so parts that an option has to ask for follow those
// defaults and not what c holds.
std::string testo_json(const Calcolo& c) { return testo_json(c, campi_uscita(Opzioni{})); }

// Written straight from the Calcolo, without the list of fields behind the other formats: a field
// added to campi_uscita does not appear here by itself. The optional parts follow what c holds.
std::string testo_leggibile(const Calcolo& c) {
    std::string testo;
    const double anticipo = anticipo_orologio_ore(c.fuso_ore, c.legale);
    testo += riga("Local time",
                  testo_iso_8601(testo_istante(c.locale), anticipo) + ", " + (c.legale ? "legal time" : "solar time"));
    // testo_ut gives an empty text for an instant outside its calendar, tested here so that
    // testo_iso_8601 is not handed an empty date.
    const std::string ut = testo_ut(c.ut_secondi);
    testo += riga("Universal Time", ut.empty() ? "beyond the calendar's range" : testo_iso_8601(ut, std::nullopt));
    // The zone and the longitude as their fields hold them, to the digits given.
    const auto come_dato = [](const std::string& campo) { return campo.starts_with(' ') ? campo.substr(1) : campo; };
    testo += riga("Zone",
                  allineato(come_dato(c.fuso)) + " h  east of UT, standard time; " +
                      (c.zona.empty() ? std::string("given by hand")
                                      : "from " + c.zona +
                                            (c.abbreviazione.empty() ? std::string() : " (" + c.abbreviazione + ")")));
    testo += riga("Longitude", allineato(come_dato(c.longitudine)) + "\u00b0  east positive; " + testo_fonte(c));
    if (c.gps) testo += testo_gps(*c.gps);
    testo += std::string("\n") + nome_stella(c.stato.polo) + ", mean place of date\n";
    testo += riga("Right ascension", gradi_e_hms(c.stato.ascensione_retta));
    testo += riga("Distance from pole", gradi_e_dms(c.stato.distanza_polare));
    testo += riga("Declination", gradi_e_dms(c.stato.declinazione));
    // One test covers both lines: without a finite angle there is no dial reading either, and a
    // single line gives the reason.
    if (std::isfinite(c.stato.angolo_orario)) {
        // The angle is brought into one turn so that the degrees and the hours beside them agree;
        // an angle of 370 is shown as 10.
        testo += riga("Hour angle", gradi_e_hms(angolo_orario_ridotto(c.stato.angolo_orario)) + "  in one turn");
        testo += riga("Clock reading", lettura(c.stato.angolo_orario, c.visione, c.stato.polo));
    } else {
        testo += riga("Hour angle", "not finite: the year is too far from the present");
    }
    // The transits are filled in when the options ask for them; an empty one leaves its line out.
    if (c.transito_superiore) testo += riga("Next upper transit", *c.transito_superiore + " local clock");
    if (c.transito_inferiore) testo += riga("Next lower transit", *c.transito_inferiore + " local clock");
    if (c.apparente) testo += testo_apparente(c, *c.apparente);
    return testo;
}

}  // namespace quorvane
