// SPDX-License-Identifier: MIT
// Writes app/controllo_orario/estensione_zone.inc: for each IANA zone that
// GeoNames' cities name (Debian's libgeonames, its 24,361 cities of more than
// 15,000 people, each with its zone), how far west and east of the zone's
// principal city in tzdata's zone1970.tab the zone's cities reach, degrees of
// longitude rounded up to the hundredth, and the city's longitude, by which a
// link's name finds its zone. Run by tools/estensione_zone.sh.
#include <geonames.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "app/controllo_orario/avvisi_orari.h"
#include "app/zona_oraria/citta_zona.h"

int main() {
    using namespace quorvane;
    struct Estremi {
        double ovest = 0, est = 0, citta = 0;
    };
    // Cities are pooled by their zone's principal city: a zone that tzdata
    // now links to another (America/Thunder_Bay to America/Toronto) has that
    // zone's city, and its cities widen that zone's reach too.
    std::map<std::string, Estremi> per_citta;
    std::map<std::string, std::string> citta_di_zona;
    const int n = geonames_get_n_cities();
    for (int i = 0; i < n; ++i) {
        GeonamesCity* c = geonames_get_city(i);
        const std::string zona = geonames_city_get_timezone(c);
        const double longitudine = geonames_city_get_longitude(c);
        geonames_city_free(c);
        const auto citta = citta_della_zona(zona, cartella_zone());
        if (!citta) continue;
        const std::string chiave = citta->nome + "@" + std::to_string(citta->luogo.longitudine);
        citta_di_zona[zona] = chiave;
        const double d = ridotto_180(longitudine - citta->luogo.longitudine);
        Estremi& e = per_citta[chiave];
        e.citta = citta->luogo.longitudine;
        e.ovest = std::fmax(e.ovest, -d);
        e.est = std::fmax(e.est, d);
    }
    const auto su = [](double x) { return std::ceil(x * 100) / 100; };
    std::printf(
        "// SPDX-License-Identifier: MIT\n// Written by tools/estensione_zone.sh from %d GeoNames cities\n"
        "// (libgeonames) and the installed zone1970.tab: zone, degrees west, degrees east,\n"
        "// the principal city's longitude.\n",
        n);
    for (const auto& [zona, chiave] : citta_di_zona) {
        const Estremi& e = per_citta.at(chiave);
        std::printf("{\"%s\", %.2f, %.2f, %.6f},\n", zona.c_str(), su(e.ovest), su(e.est), e.citta);
    }
}
