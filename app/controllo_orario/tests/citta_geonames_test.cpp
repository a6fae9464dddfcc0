// SPDX-License-Identifier: MIT
// The longitude check against real places that nobody here wrote: the
// 24,361 cities of GeoNames that Debian's libgeonames carries, each with its
// IANA zone, read through the library's own interface.
#include <geonames.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/controllo_orario/dati_controllo.h"
#include "app/zona_oraria/regole_zona.h"
#include "app/zona_oraria/zona_oraria.h"

namespace quorvane {
namespace {

struct CittaGeonames {
    std::string nome, zona;
    double longitudine = 0;
};

std::vector<CittaGeonames> citta_geonames() {
    std::vector<CittaGeonames> tutte;
    const int n = geonames_get_n_cities();
    for (int i = 0; i < n; ++i) {
        GeonamesCity* c = geonames_get_city(i);
        tutte.push_back({geonames_city_get_name(c), geonames_city_get_timezone(c), geonames_city_get_longitude(c)});
        geonames_city_free(c);
    }
    return tutte;
}

constexpr double winter_2025 = 1736978400;   // 2025-01-15 22:00 UT
constexpr double distanza_2025 = 37.9 / 60;  // Polaris, degrees

// The check as quorvane-calc and the window make it for a zone from its rules
// (--tz), at a longitude: only the longitude's warnings.
std::vector<Avviso> avvisi_longitudine(double longitudine, const std::optional<DatiControllo::CittaFuso>& citta,
                                       double fuso) {
    IstanteControllato istante;
    istante.ut_secondi = winter_2025;
    istante.fuso = {fuso, false};
    istante.longitudine = longitudine;
    istante.distanza_polare = distanza_2025;
    AmbienteControllo ambiente;
    ambiente.citta_fuso = citta;
    std::vector<Avviso> avvisi;
    for (Avviso& a : controlla_orario(dati_controllo(istante, ambiente)))
        if (std::holds_alternative<LontanaDallaCitta>(a.fatto) || std::holds_alternative<LongitudineLontana>(a.fatto))
            avvisi.push_back(std::move(a));
    return avvisi;
}

TEST(CittaGeonames, EveryCityAtItsOwnLongitudeAndWithItsSignReversed) {
    const std::vector<CittaGeonames> tutte = citta_geonames();
    ASSERT_EQ(tutte.size(), 24361u);

    // Per zone, once: its city, its standard offset, and how far west and
    // east of the city its GeoNames cities lie.
    struct Zona {
        std::optional<DatiControllo::CittaFuso> citta;
        double fuso = 0;
        double ovest = 0, est = 0;
    };
    std::map<std::string, Zona> zone;
    for (const CittaGeonames& c : tutte) {
        auto [z, nuova] = zone.try_emplace(c.zona);
        if (nuova) {
            z->second.citta = citta_del_fuso(c.zona);
            auto aperta = ZonaOraria::apri(c.zona);
            ASSERT_TRUE(std::holds_alternative<ZonaOraria>(aperta)) << c.zona;
            z->second.fuso = RegoleZona(std::get<ZonaOraria>(std::move(aperta))).al_ut(winter_2025).ore;
        }
        if (z->second.citta) {
            const double d = ridotto_180(c.longitudine - z->second.citta->longitudine);
            z->second.ovest = std::fmax(z->second.ovest, -d);
            z->second.est = std::fmax(z->second.est, d);
        }
    }

    int falsi = 0, invertite_costose = 0, avvertite = 0, indistinguibili = 0, mancate = 0;
    for (const CittaGeonames& c : tutte) {
        const Zona& z = zone.at(c.zona);
        if (!avvisi_longitudine(c.longitudine, z.citta, z.fuso).empty()) {
            ++falsi;
            ADD_FAILURE() << c.nome << " (" << c.zona << ", " << c.longitudine << ") is warned at its own longitude";
        }
        // Reversed: the hour angle off by twice the longitude.
        const double costo = arcmin_sul_reticolo(distanza_2025, 2 * c.longitudine);
        if (costo <= 1) continue;
        ++invertite_costose;
        const bool avvertita = !avvisi_longitudine(-c.longitudine, z.citta, z.fuso).empty();
        avvertite += avvertita;
        // A reversed longitude where another city of the zone stands (within
        // the margin, and the hundredth to which the reach is kept) cannot be
        // told from a right one by its place.
        bool tra_le_citta = false;
        if (z.citta) {
            const double d = ridotto_180(-c.longitudine - z.citta->longitudine);
            const double margine = margine_portata + 0.01;
            tra_le_citta = d > 0 ? d <= z.est + margine : -d <= z.ovest + margine;
        }
        if (tra_le_citta) {
            ++indistinguibili;
        } else if (!avvertita) {
            ++mancate;
            ADD_FAILURE() << c.nome << " (" << c.zona << ") reversed to " << -c.longitudine << " costs " << costo
                          << "' and is not warned";
        }
    }
    EXPECT_EQ(falsi, 0);
    EXPECT_EQ(mancate, 0);
    RecordProperty("reversed_costing_over_1_arcmin", invertite_costose);
    RecordProperty("reversed_warned", avvertite);
    RecordProperty("reversed_among_the_zones_cities", indistinguibili);
    std::printf("reversed costing more than 1': %d, warned %d, among the zone's own cities %d\n", invertite_costose,
                avvertite, indistinguibili);
}

}  // namespace
}  // namespace quorvane
