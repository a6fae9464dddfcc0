// SPDX-License-Identifier: MIT
#include "app/calc/campi_uscita.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "app/calc/richiesta_immagine.h"
#include "app/zona_oraria/zona_oraria.h"
#include "astro/istante_civile.h"
#include "astro/stelle_reticolo.h"
#include "astro/testo_campo.h"
#include "display/quadrante.h"
#include "display/schema_reticolo.h"

namespace quorvane {
namespace {

// Holds the table of output fields and the helpers that turn a Calcolo into their values. A row
// joins a name, an optional group, a unit, the Presenza that brings it in, a function that reads
// the value and a description. campi_uscita picks the rows that the options ask for, and their
// functions are then called with the Calcolo. A value that does not exist is a std::monostate.
// Some values are views or pointers into the Calcolo, which must outlive them unchanged; testo_di
// reads lent and owned texts alike.
ValoreUscita numero(double valore) { return valore; }

// For a text made on the spot: the value owns it, so nothing has to outlive the call. An empty
// text becomes the null value.
ValoreUscita testo(std::string t) {
    if (t.empty()) return std::monostate{};
    return t;
}

// A text that the computation holds, lent.
ValoreUscita prestato(const std::string& t) {
    // An empty string in the Calcolo means that there is nothing to tell, as with zona when the
    // zone was set by hand, so the field is null and not an empty text.
    if (t.empty()) return std::monostate{};
    // The view points at the caller's string. A temporary passed here would leave it dangling, so
    // a text made on the spot must go through testo instead.
    return std::string_view(t);
}

// Hands a copy to the overload above, so a missing text and an empty one give the same null.
ValoreUscita testo(const std::optional<std::string>& t) {
    if (!t) return std::monostate{};
    return testo(*t);
}

// What the compatible rule did to a day step's clock time.
ValoreUscita spostato(Spostamento spostamento) {
    // The words are literals, which live as long as the program, so views of them need no owner.
    switch (spostamento) {
        case Spostamento::saltato: return std::string_view("skipped");
        case Spostamento::ripetuto: return std::string_view("repeated");
        case Spostamento::nessuno: break;
    }
    return std::monostate{};
}

// A value of the apparent place, or nothing without it.
template <typename F>
ValoreUscita di_apparente(const Calcolo& c, F valore) {
    // The test stands here once, so the functions passed as valore can use their argument without
    // looking at c.apparente themselves.
    if (!c.apparente) return std::monostate{};
    return valore(*c.apparente);
}

// A value of the observed place: nothing below the horizon, where no
// refraction applies.
template <typename F>
ValoreUscita di_osservato(const Calcolo& c, F valore) {
    // The order matters: osservato can be reached only once apparente is known to exist, and
    // sotto_orizzonte only once osservato is. altezza_osservata leaves out the last test and so
    // still answers below the horizon.
    if (!c.apparente || !c.apparente->osservato || c.apparente->osservato->sotto_orizzonte) return std::monostate{};
    return valore(*c.apparente->osservato);
}

// The star on the etched pattern as the picture draws it, its reading
// against the marks, and its companions; none when no star is drawn.
ValoreUscita segno(const std::optional<CerchioSchema>& m, bool primi) {
    // An empty m means that the reading found no circle on this side of the star, and both the
    // year and the radius are then null.
    if (!m) return std::monostate{};
    // The radius is held in degrees: 0.6 becomes 36 minutes of arc. This comes before the test of
    // the year, so a circle without a year still gives its radius.
    if (primi) return numero(m->distanza * 60);
    // Year 0 marks a circle that bears no year, as on the graduated pattern.
    if (m->anno == 0) return std::monostate{};
    return numero(m->anno);
}

// dopo chooses the side of the star and primi chooses radius or year. As template arguments they
// leave a function of the Calcolo alone, which can stand in a table row as it is.
template <bool dopo, bool primi>
ValoreUscita segno_di(const Calcolo& c) {
    const auto& r = c.sul_reticolo;
    if (!r) return std::monostate{};
    return segno(dopo ? r->lettura.dopo : r->lettura.prima, primi);
}

// Chooses which value of a companion the template below gives, so that one function serves the
// twelve companion rows.
enum class Dato { nome, distanza, angolo, quadrante };

// i counts from 0 while the field names count from 1: companion_1_name is compagna<0, Dato::nome>.
template <std::size_t i, Dato dato>
ValoreUscita compagna(const Calcolo& c) {
    const auto& r = c.sul_reticolo;
    // A pattern may draw fewer companions than the table has rows for. With two drawn, compagna<2,
    // ...> finds 2 >= 2 and gives null instead of reading past the end.
    if (!r || i >= r->compagne.size()) return std::monostate{};
    const PostoAttornoAlPolo& p = r->compagne[i];
    switch (dato) {
        // The name comes from the pole's list of companions and the place from compagne, both at
        // index i, so the two lists must keep the same order.
        case Dato::nome: return std::string_view(stelle_compagne(c.stato.polo)[i].nome);
        case Dato::distanza: return numero(p.distanza);
        case Dato::angolo: return numero(angolo_orario_ridotto(p.angolo_orario));
        // The clock reading needs the drawn position, which is worked out after the switch.
        case Dato::quadrante: break;
    }
    // The reading is taken from the position in the drawing and not from the hour angle, so the
    // pattern, the pole and the view all enter into it.
    const PosizioneStella s = posto_nello_schema({0, 0, 1}, c.reticolo, c.stato.polo, c.visione, p);
    return testo(lettura_quadrante_scarti(s.x, s.y));
}

// The altitude, which says why there is no observed place below the horizon.
ValoreUscita altezza_osservata(const Calcolo& c) {
    // sotto_orizzonte is left untested here. Below the horizon this field still holds a number
    // while those read through di_osservato are null.
    if (!c.apparente || !c.apparente->osservato) return std::monostate{};
    return numero(c.apparente->osservato->altezza);
}

template <typename F>
ValoreUscita di_osservatore(const Calcolo& c, F valore) {
    // Asks for the observer and not for the observed place, so the latitude, pressure and
    // temperature remain when the star is below the horizon.
    if (!c.apparente || !c.apparente->osservatore) return std::monostate{};
    return valore(*c.apparente->osservatore);
}

// One row per field, in the documented order. delta_psi is held in units of
// 0.0001" by the method: written in arcseconds.
// clang-format off
template <typename F>
ValoreUscita di_gps(const Calcolo& c, F valore) {
    // Without a fix the four fields of the gps group are null. Their functions reach the fix
    // through here and need no test of their own.
    if (!c.gps) return std::monostate{};
    return valore(*c.gps);
}

// The order of the rows is the order of the output, so a row put in the middle shifts those after
// it. A null group means a field at the top level. Names recur between groups, as dec_deg does at
// the top level and under readouts and apparent, so a field must be told by its full name. The
// function of a row must cope with a Calcolo that lacks the optional part it reads.
const CampoUscita campi[] = {
    {"schema", nullptr, "text", Presenza::sempre,
     [](const Calcolo&) -> ValoreUscita { return std::string_view(versione_schema); },
     "the schema's name and version, \"quorvane-calc/1\""},
    {"local_time", nullptr, "ISO 8601 with offset", Presenza::sempre,
     [](const Calcolo& c) {
         // The offset is the clock's, not the zone's: zone 1 with legal time gives 2 hours,
         // written +02:00.
         return testo(testo_iso_8601(testo_istante(c.testi_data_ora), anticipo_orologio_ore(c.fuso_ore, c.legale)));
     },
     "the local clock instant and the clock's offset from UT, legal time included: \"2025-06-15T22:30:00+02:00\""},
    {"utc", nullptr, "ISO 8601, Z", Presenza::sempre,
     [](const Calcolo& c) {
         const std::string ut = testo_ut(c.ut_secondi);
         // The empty text must be caught before formatting: testo_iso_8601 would make a lone "Z"
         // of it, which testo would no longer see as empty.
         return ut.empty() ? ValoreUscita{} : testo(testo_iso_8601(ut, std::nullopt));
     },
     "the instant in Universal Time, to the millisecond: \"2025-06-15T20:30:00Z\"; null beyond the calendar's range"},
    {"zone_hours", nullptr, "hours", Presenza::sempre, [](const Calcolo& c) { return numero(c.fuso_ore); },
     "the zone offset of the clock's standard time from UT, east positive"},
    {"legal_time", nullptr, "true or false", Presenza::sempre,
     [](const Calcolo& c) -> ValoreUscita { return c.legale; },
     "true when the clock shows legal (daylight-saving) time, one hour ahead of the zone's"},
    {"time_zone", nullptr, "IANA name", Presenza::sempre, [](const Calcolo& c) { return prestato(c.zona); },
     "the time zone whose rules gave zone_hours and legal_time; null when they were given by hand"},
    {"time_zone_source", nullptr, "text", Presenza::sempre,
     [](const Calcolo& c) -> ValoreUscita {
         // The pointer is null when the zone was set by hand, and a std::string_view must not be
         // built from a null pointer.
         if (!c.fonte_zona) return std::monostate{};
         return std::string_view(c.fonte_zona);
     },
     "where time_zone came from: \"option\" (--tz, or tz in the file), \"city\" (--city) or \"system\"; null by hand"},
    {"longitude_deg", nullptr, "degrees", Presenza::sempre,
     [](const Calcolo& c) { return numero(c.longitudine_gradi); }, "the observer's longitude, east positive"},
    {"longitude_source", nullptr, "text", Presenza::sempre,
     [](const Calcolo& c) -> ValoreUscita {
         // The fix is asked first: when it gave the longitude, the source is named from it and
         // fonte_longitudine is not looked at.
         if (c.gps && c.gps->longitudine == FonteLuogo::gps) return std::string_view(nome_fonte(FonteLuogo::gps));
         return std::string_view(nome_fonte(c.fonte_longitudine));
     },
     "where the longitude came from: \"option\", \"file\", \"zone city\", \"city\", \"gps\" or \"default\""},
    {"longitude_city", nullptr, "text", Presenza::sempre, [](const Calcolo& c) { return prestato(c.citta); },
     "the zone's principal city that gave it (tzdata's zone1970.tab), \"New York\", or with \"city\" the city of "
     "--city, \"Milan, Lombardy, Italy\"; else null"},
    {"adjusted", nullptr, "text", Presenza::sempre, [](const Calcolo& c) { return spostato(c.spostamento); },
     "with a step of whole days on a zone's clock: \"skipped\" when the day's clock time fell in a gap and moved "
     "forward by it, \"repeated\" when it fell in an overlap and took the earlier reading; else null"},
    {"view", nullptr, "1, 2 or 3", Presenza::sempre,
     [](const Calcolo& c) { return numero(static_cast<int>(c.visione)); }, "the view whose dial is read"},
    {"ra_deg", nullptr, "degrees", Presenza::sempre, [](const Calcolo& c) { return numero(c.stato.ascensione_retta); },
     "Polaris's right ascension, mean place of date"},
    {"dec_deg", nullptr, "degrees", Presenza::sempre, [](const Calcolo& c) { return numero(c.stato.declinazione); },
     "its declination, mean place of date"},
    {"pole_distance_deg", nullptr, "degrees", Presenza::sempre,
     [](const Calcolo& c) { return numero(c.stato.distanza_polare); }, "its distance from the pole"},
    {"hour_angle_deg", nullptr, "degrees, 0 to 360", Presenza::sempre,
     [](const Calcolo& c) { return numero(angolo_orario_ridotto(c.stato.angolo_orario)); },
     "its hour angle, reduced to one turn"},
    {"hour_angle_hms", nullptr, "text, h m s of time", Presenza::sempre,
     [](const Calcolo& c) { return testo(testo_ore_minuti_secondi(c.stato.angolo_orario)); },
     "the same in hours, minutes and seconds of time, to the second: \"10h 15m 5s\""},
    {"clock_reading", nullptr, "text, H:MM", Presenza::sempre,
     [](const Calcolo& c) { return testo(lettura_quadrante(c.stato.angolo_orario, c.visione, c.stato.polo)); },
     "the star's clock reading on the reticle of the view, 12 at the top, clockwise: \"4:35\""},

    {"warnings", nullptr, "list of texts", Presenza::sempre,
     [](const Calcolo& c) -> ValoreUscita { return &c.avvisi; },
     "the warnings of the check of time and place, as on standard error; in JSON an array, empty when all agrees; in CSV one cell, the warnings parted by \"; \""},
    {"latitude_deg", "gps", "degrees", Presenza::gps,
     [](const Calcolo& c) { return di_gps(c, [](const LuogoDelFix& g) { return numero(g.fix.latitudine); }); },
     "the fix's latitude, north positive"},
    {"longitude_deg", "gps", "degrees", Presenza::gps,
     [](const Calcolo& c) { return di_gps(c, [](const LuogoDelFix& g) { return numero(g.fix.longitudine); }); },
     "the fix's longitude, east positive"},
    {"utc", "gps", "ISO 8601, Z", Presenza::gps,
     [](const Calcolo& c) {
         return di_gps(c, [](const LuogoDelFix& g) {
             // A fix can come without a time. This field is then null while the fix's latitude and
             // longitude remain.
             return g.fix.ut_secondi ? testo(testo_iso_8601(testo_ut(*g.fix.ut_secondi), std::nullopt)) : ValoreUscita{};
         });
     },
     "the time of the fix; null when gpsd gave none"},
    {"latitude_source", "gps", "text", Presenza::gps,
     [](const Calcolo& c) {
         // g.latitudine is the source of the latitude, not its number, which is g.fix.latitudine.
         return di_gps(c, [](const LuogoDelFix& g) -> ValoreUscita { return std::string_view(nome_fonte(g.latitudine)); });
     },
     "where the observer's latitude came from: \"gps\" or \"option\""},
    {"jd_local", "method", "days", Presenza::sempre, [](const Calcolo& c) { return numero(c.intermedi.jd); },
     "the Julian Day in the observer's local mean time: that of UT plus longitude / 360"},
    {"t_centuries_local", "method", "Julian centuries", Presenza::sempre,
     [](const Calcolo& c) { return numero(c.intermedi.t_secoli); }, "jd_local less 2451545.0, over 36525"},
    {"delta_psi_arcsec", "method", "arcseconds", Presenza::sempre,
     [](const Calcolo& c) { return numero(c.intermedi.delta_psi / 10000); }, "the nutation in longitude"},
    {"epsilon_deg", "method", "degrees", Presenza::sempre, [](const Calcolo& c) { return numero(c.intermedi.epsilon); },
     "the true obliquity of the ecliptic"},
    {"sidereal_time_local_hours", "method", "hours", Presenza::sempre,
     [](const Calcolo& c) { return numero(c.intermedi.tempo_siderale); },
     "the local apparent sidereal time, from jd_local"},
    {"hour_angle_unreduced_deg", "method", "degrees", Presenza::sempre,
     [](const Calcolo& c) { return numero(c.stato.angolo_orario); },
     "the hour angle as the method leaves it, not reduced to one turn"},

    {"upper_local_time", "transits", "local clock, Y-MM-DD HH:MM:SS", Presenza::transiti,
     [](const Calcolo& c) { return testo(c.transito_superiore); }, "the next upper transit, to the second"},
    {"lower_local_time", "transits", "local clock, Y-MM-DD HH:MM:SS", Presenza::transiti,
     [](const Calcolo& c) { return testo(c.transito_inferiore); }, "the next lower transit, to the second"},

    {"ra_hms", "readouts", "display text", Presenza::sempre, [](const Calcolo& c) { return prestato(c.letture.ascensione_hms); },
     "the window's readout of the right ascension in h m s"},
    {"ra_deg", "readouts", "display text", Presenza::sempre, [](const Calcolo& c) { return prestato(c.letture.ascensione_gradi); },
     "its readout of the right ascension in degrees"},
    {"pole_distance_dms", "readouts", "display text", Presenza::sempre,
     [](const Calcolo& c) { return prestato(c.letture.distanza_dms); },
     "its readout of the distance from the pole in degrees, minutes and seconds"},
    {"pole_distance_deg", "readouts", "display text", Presenza::sempre,
     [](const Calcolo& c) { return prestato(c.letture.distanza_gradi); },
     "its readout of the distance from the pole in degrees"},
    {"dec_dms", "readouts", "display text", Presenza::sempre, [](const Calcolo& c) { return prestato(c.letture.declinazione_dms); },
     "its readout of the declination in degrees, minutes and seconds"},
    {"dec_deg", "readouts", "display text", Presenza::sempre, [](const Calcolo& c) { return prestato(c.letture.declinazione_gradi); },
     "its readout of the declination in degrees"},

    {"tt_minus_ut1_s", "apparent", "seconds", Presenza::apparente,
     [](const Calcolo& c) { return di_apparente(c, [](const PostoApparente& p) { return numero(p.tempo.delta_t); }); },
     "TT - UT1: leap seconds, or the Delta T of Espenak and Meeus"},
    {"ra_deg", "apparent", "degrees", Presenza::apparente,
     [](const Calcolo& c) {
         // p.luogo is the place that aggiungi_apparente stored. The method's right ascension has
         // the same field name at the top level and comes from c.stato.
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.luogo.ascensione_retta); });
     },
     "right ascension of the apparent place of date"},
    {"dec_deg", "apparent", "degrees", Presenza::apparente,
     [](const Calcolo& c) {
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.luogo.declinazione); });
     },
     "its declination"},
    {"pole_distance_deg", "apparent", "degrees", Presenza::apparente,
     [](const Calcolo& c) {
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.luogo.distanza_polare); });
     },
     "its distance from the true pole"},
    {"sidereal_time_local_hours", "apparent", "hours", Presenza::apparente,
     [](const Calcolo& c) {
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.luogo.tempo_siderale); });
     },
     "the local apparent sidereal time (IAU 2006/2000A) from UT"},
    {"hour_angle_deg", "apparent", "degrees, 0 to 360", Presenza::apparente,
     [](const Calcolo& c) {
         // Passed on as it stands, unlike the method's hour angle, which goes through
         // angolo_orario_ridotto. The range of 0 to 360 in this row therefore rests on the angle
         // being reduced already in luogo.
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.luogo.angolo_orario); });
     },
     "its hour angle"},
    {"hour_angle_hms", "apparent", "text, h m s of time", Presenza::apparente,
     [](const Calcolo& c) {
         return di_apparente(
             c, [](const PostoApparente& p) { return testo(testo_ore_minuti_secondi(p.luogo.angolo_orario)); });
     },
     "the same in hours, minutes and seconds of time"},
    {"clock_reading", "apparent", "text, H:MM", Presenza::apparente,
     [](const Calcolo& c) {
         // c is captured for the view and the pole, which PostoApparente does not hold. The inner
         // function is called before this one returns, so the reference stays good.
         return di_apparente(
             c, [&](const PostoApparente& p) { return testo(lettura_quadrante(p.luogo.angolo_orario, c.visione, c.stato.polo)); });
     },
     "its clock reading on the reticle of the view"},

    {"position_angle_arcmin", "difference", "arcminutes", Presenza::apparente,
     [](const Calcolo& c) {
         // This angle is seen from the pole, so close to it a large value can go with a small
         // distance on the sky.
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.scarto.angolo_posizione_arcmin); });
     },
     "the apparent hour angle less the method's, about the pole"},
    {"sky_arcsec", "difference", "arcseconds", Presenza::apparente,
     [](const Calcolo& c) {
         // For scale: at 0.6 degrees from the pole, a turn of 60 arcminutes about it moves the
         // star by 0.6 times pi / 180 degrees, about 38 arcseconds here. A difference in polar
         // distance adds to this field but not to the angle.
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.scarto.cielo_arcsec); });
     },
     "how far the method's star lies from the apparent place on the sky"},

    {"latitude_deg", "observer", "degrees", Presenza::osservatore,
     [](const Calcolo& c) { return di_osservatore(c, [](const Osservatore& o) { return numero(o.latitudine); }); },
     "the observer's geodetic latitude, north positive"},
    {"latitude_source", "observer", "text", Presenza::osservatore,
     [](const Calcolo& c) {
         return di_osservatore(c, [&](const Osservatore&) -> ValoreUscita {
             return std::string_view(c.latitudine_dalla_citta ? "city" : "option");
         });
     },
     "where the latitude came from: \"option\" (--latitude, or latitude in the file) or \"city\" (--city with "
     "--apparent)"},
    {"pressure_hpa", "observer", "hectopascals", Presenza::osservatore,
     [](const Calcolo& c) {
         // The same air that aggiungi_apparente handed to luogo_osservato, so the output shows the
         // conditions behind the observed place.
         return di_osservatore(c, [](const Osservatore& o) { return numero(o.aria.pressione_hpa); });
     },
     "the air pressure at the observer"},
    {"temperature_c", "observer", "degrees Celsius", Presenza::osservatore,
     [](const Calcolo& c) {
         return di_osservatore(c, [](const Osservatore& o) { return numero(o.aria.temperatura_c); });
     },
     "the air temperature at the observer"},

    {"azimuth_deg", "observed", "degrees", Presenza::osservatore,
     [](const Calcolo& c) { return di_osservato(c, [](const LuogoOsservato& o) { return numero(o.azimut); }); },
     "azimuth of the observed place, from north through east"},
    {"altitude_deg", "observed", "degrees", Presenza::osservatore, altezza_osservata,
     "its altitude, refraction included; below the horizon the geometric altitude, and the other observed fields "
     "null: no refraction applies there"},
    {"refraction_arcsec", "observed", "arcseconds", Presenza::osservatore,
     [](const Calcolo& c) { return di_osservato(c, [](const LuogoOsservato& o) { return numero(o.rifrazione); }); },
     "how far the air lifts the star"},
    {"hour_angle_deg", "observed", "degrees, 0 to 360", Presenza::osservatore,
     [](const Calcolo& c) { return di_osservato(c, [](const LuogoOsservato& o) { return numero(o.angolo_orario); }); },
     "the refracted image's hour angle about the true pole"},
    {"pole_distance_deg", "observed", "degrees", Presenza::osservatore,
     [](const Calcolo& c) {
         // Null below the horizon, since it goes through di_osservato, while the apparent group's
         // polar distance remains.
         return di_osservato(c, [](const LuogoOsservato& o) { return numero(o.distanza_polare); });
     },
     "the refracted image's distance from the true pole"},
    {"clock_reading", "observed", "text, H:MM", Presenza::osservatore,
     [](const Calcolo& c) {
         // Uses the same view and pole as the method's reading and the apparent one, so the three
         // differ by their hour angles alone.
         return di_osservato(
             c, [&](const LuogoOsservato& o) { return testo(lettura_quadrante(o.angolo_orario, c.visione, c.stato.polo)); });
     },
     "the refracted image's clock reading on the reticle"},
    {"pattern", "reticle", "text", Presenza::reticolo,
     [](const Calcolo& c) -> ValoreUscita { return std::string_view(nome_reticolo(c.reticolo)); },
     "the etched pattern drawn: \"clock\", \"circles\" or \"stars\""},
    {"star_distance_arcmin", "reticle", "minutes of arc", Presenza::reticolo,
     [](const Calcolo& c) { const auto& r = c.sul_reticolo; return r ? numero(r->distanza * 60) : ValoreUscita{}; },
     "the pole star's distance from the pole as the pattern draws it (observed, apparent or mean, as the picture); null when no star is drawn"},
    {"mark_before_year", "reticle", "year", Presenza::reticolo, segno_di<false, false>,
     "the etched year of the circle on the one side of the star, in the clock pattern's order 2012, 2020, 2028; null for a graduated circle, or when there is none"},
    {"mark_before_arcmin", "reticle", "minutes of arc", Presenza::reticolo, segno_di<false, true>,
     "that circle's radius: the pole star's mean distance at January 1, 0 h TT, of its year, or the graduated circle's"},
    {"mark_after_year", "reticle", "year", Presenza::reticolo, segno_di<true, false>,
     "the etched year of the circle on the other side"},
    {"mark_after_arcmin", "reticle", "minutes of arc", Presenza::reticolo, segno_di<true, true>,
     "that circle's radius"},
    {"fraction", "reticle", "0 to 1", Presenza::reticolo,
     [](const Calcolo& c) { const auto& r = c.sul_reticolo; return r && std::isfinite(r->lettura.frazione) ? numero(r->lettura.frazione) : ValoreUscita{}; },
     "how far the star has gone from the first circle towards the second, against their radii; null outside them or with no circles"},
    {"companion_1_name", "reticle", "text", Presenza::reticolo, compagna<0, Dato::nome>,
     "the first companion drawn (delta UMi, 51 Cep; chi, tau, upsilon Octantis); null when the pattern draws fewer"},
    {"companion_1_distance_deg", "reticle", "degrees", Presenza::reticolo, compagna<0, Dato::distanza>,
     "its apparent distance from the pole"},
    {"companion_1_hour_angle_deg", "reticle", "degrees, 0 to 360", Presenza::reticolo, compagna<0, Dato::angolo>,
     "its hour angle as drawn beside the star"},
    {"companion_1_clock", "reticle", "text, H:MM", Presenza::reticolo, compagna<0, Dato::quadrante>,
     "its clock reading on the picture of the view"},
    {"companion_2_name", "reticle", "text", Presenza::reticolo, compagna<1, Dato::nome>,
     "the second companion drawn (delta UMi, 51 Cep; chi, tau, upsilon Octantis); null when the pattern draws fewer"},
    {"companion_2_distance_deg", "reticle", "degrees", Presenza::reticolo, compagna<1, Dato::distanza>,
     "its apparent distance from the pole"},
    {"companion_2_hour_angle_deg", "reticle", "degrees, 0 to 360", Presenza::reticolo, compagna<1, Dato::angolo>,
     "its hour angle as drawn beside the star"},
    {"companion_2_clock", "reticle", "text, H:MM", Presenza::reticolo, compagna<1, Dato::quadrante>,
     "its clock reading on the picture of the view"},
    {"companion_3_name", "reticle", "text", Presenza::reticolo, compagna<2, Dato::nome>,
     "the third companion drawn (delta UMi, 51 Cep; chi, tau, upsilon Octantis); null when the pattern draws fewer"},
    {"companion_3_distance_deg", "reticle", "degrees", Presenza::reticolo, compagna<2, Dato::distanza>,
     "its apparent distance from the pole"},
    {"companion_3_hour_angle_deg", "reticle", "degrees, 0 to 360", Presenza::reticolo, compagna<2, Dato::angolo>,
     "its hour angle as drawn beside the star"},
    {"companion_3_clock", "reticle", "text, H:MM", Presenza::reticolo, compagna<2, Dato::quadrante>,
     "its clock reading on the picture of the view"},
};
// clang-format on

bool portato(Presenza presenza, const Opzioni& o) {
    // Looks at the options and not at a Calcolo, so one set of options gives the same fields for
    // all instants. A value missing at one instant shows as null and does not take its field away.
    switch (presenza) {
        case Presenza::sempre: return true;
        case Presenza::transiti: return o.transiti;
        case Presenza::apparente: return o.comuni.apparente;
        // The observer alone is asked for. Were the apparent place absent, these fields would
        // still be listed, with null values.
        case Presenza::osservatore: return o.comuni.osservatore.has_value();
        case Presenza::gps: return o.comuni.gps.has_value();
        // semplice counts as no etched pattern, so the reticle group comes in with the other
        // patterns.
        case Presenza::reticolo: return o.comuni.reticolo != Reticolo::semplice;
    }
    // Reached by a value that has no case above; its fields are left out.
    return false;
}

}  // namespace

// Gives both kinds of text as one pointer to a view. A lent text is returned where it lies inside
// valore; for an owned one the caller's appoggio is pointed at the string in valore, with no
// characters copied. The result holds only while valore and appoggio both live unchanged. A
// number, a truth value, a list or null gives nullptr, which tells the caller to look for another
// kind.
const std::string_view* testo_di(const ValoreUscita& valore, std::string_view& appoggio) {
    if (const auto* prestato = std::get_if<std::string_view>(&valore)) return prestato;
    if (const auto* proprio = std::get_if<std::string>(&valore)) {
        appoggio = *proprio;
        return &appoggio;
    }
    return nullptr;
}

// Group "gps" and name "utc" give "gps.utc", while the instant's own field stays "utc". The null
// group is handled first because a std::string cannot be made from a null pointer.
std::string nome_completo(const CampoUscita& campo) {
    if (!campo.gruppo) return campo.nome;
    return std::string(campo.gruppo) + "." + campo.nome;
}

// The rows that an option adds keep their place in the table and do not go to the end: those of
// --transits come between the method and readouts groups.
std::vector<CampoUscita> campi_uscita(const Opzioni& opzioni) {
    std::vector<CampoUscita> scelti;
    for (const CampoUscita& campo : campi)
        if (portato(campo.presenza, opzioni)) scelti.push_back(campo);
    return scelti;
}

// Takes no options, so it also returns rows whose values are null unless their option was given;
// opzione_di names that option.
std::vector<CampoUscita> tutti_i_campi_uscita() { return {std::begin(campi), std::end(campi)}; }

// Keep it in step with portato. A new Presenza without a case here would give the empty text, as
// if its fields needed no option, and without a case there its fields would be left out of the
// output.
const char* opzione_di(Presenza presenza) {
    switch (presenza) {
        case Presenza::sempre: return "";
        case Presenza::transiti: return "--transits";
        case Presenza::apparente: return "--apparent";
        case Presenza::osservatore: return "--latitude";
        case Presenza::gps: return "--gps";
        case Presenza::reticolo: return "--reticle";
    }
    return "";
}

// Takes a date and a time parted by a space; scarto is how many hours the clock is ahead of UT,
// and none means that the instant is in UT. "2025-06-15 22:30:00" with 2 gives
// "2025-06-15T22:30:00+02:00". Only the year is padded here, so the month, the day and the time
// must come with their two digits already.
std::string testo_iso_8601(std::string_view istante, std::optional<double> scarto) {
    std::string testo;
    // Without a space the position is npos, so the whole text is taken as the date and no "T" is
    // written below.
    const std::size_t spazio = istante.find(' ');
    const std::string_view data = istante.substr(0, spazio);
    // The year is what stands before the month's "-"; one of plain digits
    // shorter than four is padded, any other written as it is.
    const std::size_t giorno = data.rfind('-');
    // The dashes are sought from the right so that the minus sign of a year is not taken for one
    // of them: in "-45-03-15" giorno is 6 and mese is 3. The test for 0 keeps giorno - 1 from
    // wrapping round.
    const std::size_t mese = giorno == std::string_view::npos || giorno == 0 ? giorno : data.rfind('-', giorno - 1);
    const std::size_t inizio = !data.empty() && data.front() == '-' ? 1 : 0;
    // mese > inizio stands before the subtraction, which is unsigned and would wrap round if mese
    // were the smaller; it also asks for at least one character in the year.
    if (mese != std::string_view::npos && mese > inizio && mese - inizio < 4 &&
        data.substr(inizio, mese - inizio).find_first_not_of("0123456789") == std::string_view::npos) {
        // The zeros go between the sign and the digits: "-45-03-15" becomes "-0045-03-15", and
        // "987-06-01" becomes "0987-06-01".
        testo.append(data.substr(0, inizio)).append(4 - (mese - inizio), '0').append(data.substr(inizio));
    } else {
        testo.append(data);
    }
    // When the space is the last character, spazio + 1 equals the length, which substr accepts,
    // giving an empty time.
    if (spazio != std::string_view::npos) testo.append("T").append(istante.substr(spazio + 1));
    // No offset and an offset of 0 are not the same: the first ends in "Z", the second in
    // "+00:00".
    if (!scarto) return testo + "Z";
    const double scarto_ore = *scarto;
    // A NaN or an infinity has no whole number to round to below, so the local time goes out with
    // no offset at all.
    if (!std::isfinite(scarto_ore)) return testo;
    // Rounded once, to whole thousandths of a second, so that the hours, minutes and seconds all
    // come from one integer. 1.99999999 hours becomes 7200000 and is written 02:00, not 01:60. The
    // sign is taken off here and put back by the format.
    const auto millesimi = static_cast<std::int64_t>(std::llround(std::fabs(scarto_ore) * 3600000));
    // Even with a count near the limit of 64 bits the hours take 13 digits, so sign, hours,
    // minutes, seconds and thousandths need 24 characters and the end mark.
    char testo_scarto[32];
    const auto secondi = millesimi / 1000;
    // n is the length so far; the parts added below start there, over the end mark.
    int n = std::snprintf(testo_scarto, sizeof testo_scarto, "%c%02lld:%02lld", scarto_ore < 0 ? '-' : '+',
                          static_cast<long long>(secondi / 3600), static_cast<long long>(secondi / 60 % 60));
    // An offset of whole minutes ends here. Others need more: 0.8321 hours is 2995560 thousandths,
    // which gives +00:49:55.560.
    if (millesimi % 60000 != 0) {
        n += std::snprintf(testo_scarto + n, sizeof testo_scarto - static_cast<std::size_t>(n), ":%02lld",
                           static_cast<long long>(secondi % 60));
        // A whole number of seconds gets no fraction: 0.8325 hours is 2997000 thousandths, written
        // +00:49:57.
        if (millesimi % 1000 != 0)
            std::snprintf(testo_scarto + n, sizeof testo_scarto - static_cast<std::size_t>(n), ".%03lld",
                          static_cast<long long>(millesimi % 1000));
    }
    return testo + testo_scarto;
}

}  // namespace quorvane
