// SPDX-License-Identifier: MIT
#include "app/calc/campi_uscita.h"

#include "app/zona_oraria/zona_oraria.h"
#include "astro/testo_campo.h"
#include "display/quadrante.h"

namespace quorvane {
namespace {

ValoreUscita numero(double valore) { return valore; }

ValoreUscita testo(std::string t) {
    if (t.empty()) return std::monostate{};
    return t;
}

// A text that the computation holds, lent.
ValoreUscita prestato(const std::string& t) {
    if (t.empty()) return std::monostate{};
    return std::string_view(t);
}

ValoreUscita testo(const std::optional<std::string>& t) {
    if (!t) return std::monostate{};
    return testo(*t);
}

const CampoUscita campi_istante[] = {
    {"istante", nullptr, [](const Calcolo& c) { return testo(testo_istante(c.testi_data_ora)); },
     "the local clock instant, \"Y-MM-DD HH:MM:SS\""},
    {"longitudine", nullptr, [](const Calcolo& c) { return numero(c.longitudine_gradi); },
     "longitude, degrees, east positive"},
    {"longitudine_fonte", nullptr,
     [](const Calcolo& c) -> ValoreUscita {
         if (c.gps && c.gps->longitudine == FonteLuogo::gps) return std::string_view(nome_fonte(FonteLuogo::gps));
         return std::string_view(nome_fonte(c.fonte_longitudine));
     },
     "where it came from: \"option\", \"file\", \"zone city\", \"gps\" or \"default\""},
    {"longitudine_citta", nullptr, [](const Calcolo& c) { return prestato(c.citta); },
     "the zone's principal city that gave it (tzdata's zone1970.tab); else null"},
    {"fuso", nullptr, [](const Calcolo& c) { return numero(c.fuso_ore); },
     "zone offset of the clock's standard time, hours, east positive"},
    {"legale", nullptr, [](const Calcolo& c) -> ValoreUscita { return c.legale; },
     "true when the clock shows legal (daylight) time"},
    {"zona", nullptr, [](const Calcolo& c) { return prestato(c.zona); },
     "the IANA time zone that gave fuso and legale; null when given by hand"},
    {"ut", nullptr, [](const Calcolo& c) { return testo(testo_ut(c.ut_secondi)); },
     "the instant in Universal Time, \"Y-MM-DD HH:MM:SS\""},
    {"jd", nullptr, [](const Calcolo& c) { return numero(c.intermedi.jd); },
     "Julian Day in the observer's local mean time (JD of UT + longitude/360)"},
    {"t_secoli", nullptr, [](const Calcolo& c) { return numero(c.intermedi.t_secoli); },
     "Julian centuries from JD 2451545.0"},
    {"delta_psi", nullptr, [](const Calcolo& c) { return numero(c.intermedi.delta_psi); },
     "nutation in longitude, 0.0001 arcsecond"},
    {"epsilon", nullptr, [](const Calcolo& c) { return numero(c.intermedi.epsilon); },
     "true obliquity of the ecliptic, degrees"},
    {"tempo_siderale", nullptr, [](const Calcolo& c) { return numero(c.intermedi.tempo_siderale); },
     "local apparent sidereal time, hours"},
    {"ascensione_retta", nullptr, [](const Calcolo& c) { return numero(c.stato.ascensione_retta); },
     "right ascension of the mean place of date, degrees"},
    {"declinazione", nullptr, [](const Calcolo& c) { return numero(c.stato.declinazione); },
     "declination of the mean place of date, degrees"},
    {"distanza_polare", nullptr, [](const Calcolo& c) { return numero(c.stato.distanza_polare); },
     "distance from the pole, degrees"},
    {"angolo_orario", nullptr, [](const Calcolo& c) { return numero(c.stato.angolo_orario); },
     "hour angle, degrees, not reduced"},
    {"angolo_orario_ridotto", nullptr,
     [](const Calcolo& c) { return numero(angolo_orario_ridotto(c.stato.angolo_orario)); },
     "hour angle reduced to 0..360 degrees"},
    {"angolo_orario_hms", nullptr,
     [](const Calcolo& c) { return testo(testo_ore_minuti_secondi(c.stato.angolo_orario)); },
     "the same in hours, minutes and seconds of time: \"10h 15m 5s\""},
    {"vista", nullptr, [](const Calcolo& c) { return numero(static_cast<int>(c.visione)); },
     "the view whose dial is read: 1, 2 or 3"},
    {"lettura_quadrante", nullptr,
     [](const Calcolo& c) { return testo(lettura_quadrante(c.stato.angolo_orario, c.visione, c.stato.polo)); },
     "the star's clock reading on the reticle of the view, \"4:35\""},
    {"Label22", "readouts", [](const Calcolo& c) { return prestato(c.letture.Label22); },
     "readout: right ascension, h m s"},
    {"Label6", "readouts", [](const Calcolo& c) { return prestato(c.letture.Label6); },
     "readout: right ascension, degrees"},
    {"Label23", "readouts", [](const Calcolo& c) { return prestato(c.letture.Label23); },
     "readout: distance from the pole, degrees ' ''"},
    {"Label7", "readouts", [](const Calcolo& c) { return prestato(c.letture.Label7); },
     "readout: distance from the pole, degrees"},
    {"Label24", "readouts", [](const Calcolo& c) { return prestato(c.letture.Label24); },
     "readout: declination, degrees ' ''"},
    {"Label8", "readouts", [](const Calcolo& c) { return prestato(c.letture.Label8); },
     "readout: declination, degrees"},
};

// A number of the apparent place, or nothing without it.
template <typename F>
ValoreUscita di_apparente(const Calcolo& c, F valore) {
    if (!c.apparente) return std::monostate{};
    return valore(*c.apparente);
}

template <typename F>
ValoreUscita di_osservato(const Calcolo& c, F valore) {
    if (!c.apparente || !c.apparente->osservato || c.apparente->osservato->sotto_orizzonte) return std::monostate{};
    return valore(*c.apparente->osservato);
}

// The altitude, which says why there is no observed place below the horizon.
ValoreUscita altezza_osservata(const Calcolo& c) {
    if (!c.apparente || !c.apparente->osservato) return std::monostate{};
    return numero(c.apparente->osservato->altezza);
}

template <typename F>
ValoreUscita di_osservatore(const Calcolo& c, F valore) {
    if (!c.apparente || !c.apparente->osservatore) return std::monostate{};
    return valore(*c.apparente->osservatore);
}

const CampoUscita campi_apparenti[] = {
    {"delta_t", nullptr,
     [](const Calcolo& c) { return di_apparente(c, [](const PostoApparente& p) { return numero(p.tempo.delta_t); }); },
     "with --apparent: TT - UT1, seconds (leap seconds, or Espenak-Meeus)"},
    {"apparente_ascensione_retta", nullptr,
     [](const Calcolo& c) {
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.luogo.ascensione_retta); });
     },
     "with --apparent: right ascension of the apparent place, degrees"},
    {"apparente_declinazione", nullptr,
     [](const Calcolo& c) {
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.luogo.declinazione); });
     },
     "with --apparent: declination of the apparent place, degrees"},
    {"apparente_distanza_polare", nullptr,
     [](const Calcolo& c) {
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.luogo.distanza_polare); });
     },
     "with --apparent: its distance from the true pole, degrees"},
    {"apparente_tempo_siderale", nullptr,
     [](const Calcolo& c) {
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.luogo.tempo_siderale); });
     },
     "with --apparent: local apparent sidereal time (IAU 2006/2000A), hours"},
    {"apparente_angolo_orario", nullptr,
     [](const Calcolo& c) {
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.luogo.angolo_orario); });
     },
     "with --apparent: its hour angle, 0..360 degrees"},
    {"apparente_angolo_orario_hms", nullptr,
     [](const Calcolo& c) {
         return di_apparente(
             c, [](const PostoApparente& p) { return testo(testo_ore_minuti_secondi(p.luogo.angolo_orario)); });
     },
     "with --apparent: the same in hours, minutes and seconds of time"},
    {"apparente_lettura_quadrante", nullptr,
     [](const Calcolo& c) {
         return di_apparente(c, [&](const PostoApparente& p) {
             return testo(lettura_quadrante(p.luogo.angolo_orario, c.visione, c.stato.polo));
         });
     },
     "with --apparent: its clock reading on the reticle of the view"},
    {"scarto_angolo_posizione", nullptr,
     [](const Calcolo& c) {
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.scarto.angolo_posizione_arcmin); });
     },
     "with --apparent: apparent less the method's hour angle, arcminutes"},
    {"scarto_cielo", nullptr,
     [](const Calcolo& c) {
         return di_apparente(c, [](const PostoApparente& p) { return numero(p.scarto.cielo_arcsec); });
     },
     "with --apparent: the method's star from the apparent place, arcseconds"},
};

const CampoUscita campi_osservati[] = {
    {"latitudine", nullptr,
     [](const Calcolo& c) { return di_osservatore(c, [](const Osservatore& o) { return numero(o.latitudine); }); },
     "with --latitude: the observer's latitude, degrees, north positive"},
    {"pressione", nullptr,
     [](const Calcolo& c) {
         return di_osservatore(c, [](const Osservatore& o) { return numero(o.aria.pressione_hpa); });
     },
     "with --latitude: air pressure, hectopascals"},
    {"temperatura", nullptr,
     [](const Calcolo& c) {
         return di_osservatore(c, [](const Osservatore& o) { return numero(o.aria.temperatura_c); });
     },
     "with --latitude: air temperature, degrees Celsius"},
    {"osservato_azimut", nullptr,
     [](const Calcolo& c) { return di_osservato(c, [](const LuogoOsservato& o) { return numero(o.azimut); }); },
     "with --latitude: azimuth of the observed place, degrees from north through east"},
    {"osservato_altezza", nullptr, altezza_osservata,
     "with --latitude: its altitude, refraction included, degrees; below the horizon the geometric altitude, and the "
     "other observed fields empty: no refraction applies there"},
    {"rifrazione", nullptr,
     [](const Calcolo& c) { return di_osservato(c, [](const LuogoOsservato& o) { return numero(o.rifrazione); }); },
     "with --latitude: how far the air lifts the star, arcseconds"},
    {"osservato_angolo_orario", nullptr,
     [](const Calcolo& c) { return di_osservato(c, [](const LuogoOsservato& o) { return numero(o.angolo_orario); }); },
     "with --latitude: the refracted image's hour angle about the true pole, degrees"},
    {"osservato_distanza_polare", nullptr,
     [](const Calcolo& c) {
         return di_osservato(c, [](const LuogoOsservato& o) { return numero(o.distanza_polare); });
     },
     "with --latitude: the refracted image's distance from the true pole, degrees"},
    {"osservato_lettura_quadrante", nullptr,
     [](const Calcolo& c) {
         return di_osservato(c, [&](const LuogoOsservato& o) {
             return testo(lettura_quadrante(o.angolo_orario, c.visione, c.stato.polo));
         });
     },
     "with --latitude: the refracted image's clock reading on the reticle"},
};

template <typename F>
ValoreUscita di_gps(const Calcolo& c, F valore) {
    if (!c.gps) return std::monostate{};
    return valore(*c.gps);
}

const CampoUscita campi_gps[] = {
    {"latitudine_fonte", nullptr,
     [](const Calcolo& c) {
         return di_gps(c,
                       [](const LuogoDelFix& g) -> ValoreUscita { return std::string_view(nome_fonte(g.latitudine)); });
     },
     "with --gps: where the latitude came from, \"gps\" or \"option\""},
    {"gps_latitudine", nullptr,
     [](const Calcolo& c) { return di_gps(c, [](const LuogoDelFix& g) { return numero(g.fix.latitudine); }); },
     "with --gps: the fix's latitude, degrees, north positive"},
    {"gps_longitudine", nullptr,
     [](const Calcolo& c) { return di_gps(c, [](const LuogoDelFix& g) { return numero(g.fix.longitudine); }); },
     "with --gps: the fix's longitude, degrees, east positive"},
    {"gps_ut", nullptr,
     [](const Calcolo& c) {
         return di_gps(c, [](const LuogoDelFix& g) {
             return g.fix.ut_secondi ? testo(testo_ut(*g.fix.ut_secondi)) : ValoreUscita{};
         });
     },
     "with --gps: the time of the fix in UTC, \"Y-MM-DD HH:MM:SS\"; null when gpsd gave none"},
};

const CampoUscita campi_transiti[] = {
    {"transito_superiore", nullptr, [](const Calcolo& c) { return testo(c.transito_superiore); },
     "with --transits: local clock time of the next upper transit"},
    {"transito_inferiore", nullptr, [](const Calcolo& c) { return testo(c.transito_inferiore); },
     "with --transits: local clock time of the next lower transit"},
};

// Last, whatever the options: what the check of time and place found.
const CampoUscita campi_avvisi[] = {
    {"warnings", nullptr, [](const Calcolo& c) -> ValoreUscita { return &c.avvisi; },
     "the warnings of the check of time and place, as on standard error; in JSON an array, empty when all "
     "agrees; in CSV one cell, the warnings parted by \"; \""},
};

}  // namespace

const std::string_view* testo_di(const ValoreUscita& valore, std::string_view& appoggio) {
    if (const auto* prestato = std::get_if<std::string_view>(&valore)) return prestato;
    if (const auto* proprio = std::get_if<std::string>(&valore)) {
        appoggio = *proprio;
        return &appoggio;
    }
    return nullptr;
}

std::vector<CampoUscita> campi_uscita(const Opzioni& opzioni) {
    std::vector<CampoUscita> campi(std::begin(campi_istante), std::end(campi_istante));
    if (opzioni.comuni.gps) campi.insert(campi.end(), std::begin(campi_gps), std::end(campi_gps));
    if (opzioni.transiti) campi.insert(campi.end(), std::begin(campi_transiti), std::end(campi_transiti));
    if (opzioni.comuni.apparente) campi.insert(campi.end(), std::begin(campi_apparenti), std::end(campi_apparenti));
    if (opzioni.comuni.osservatore) campi.insert(campi.end(), std::begin(campi_osservati), std::end(campi_osservati));
    campi.insert(campi.end(), std::begin(campi_avvisi), std::end(campi_avvisi));
    return campi;
}

std::vector<CampoUscita> tutti_i_campi_uscita() {
    std::vector<CampoUscita> campi(std::begin(campi_istante), std::end(campi_istante));
    campi.insert(campi.end(), std::begin(campi_gps), std::end(campi_gps));
    campi.insert(campi.end(), std::begin(campi_transiti), std::end(campi_transiti));
    campi.insert(campi.end(), std::begin(campi_apparenti), std::end(campi_apparenti));
    campi.insert(campi.end(), std::begin(campi_osservati), std::end(campi_osservati));
    campi.insert(campi.end(), std::begin(campi_avvisi), std::end(campi_avvisi));
    return campi;
}

}  // namespace quorvane
