// SPDX-License-Identifier: MIT
// No warning for a setting that is right: a zone of the database, its own
// rules at a random instant and its city's longitude, from the installed
// zone1970.tab.
#include <gtest/gtest.h>
#include "app/traduzione/traduttore_qm.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/controllo_orario/controllo_orario.h"
#include "app/zona_oraria/regole_zona.h"

namespace quorvane {
namespace {

struct Citta {
    std::string zona;
    double longitudine = 0;
};

// ISO 6709 degrees and minutes, with seconds perhaps: "+0121000" is 121 degrees
// and 0 minutes east, "-0740006" is 74 degrees 0 minutes 6 seconds west.
double gradi_6709(const std::string& testo, int cifre_gradi) {
    const double segno = testo[0] == '-' ? -1 : 1;
    const std::string c = testo.substr(1);
    double g = std::stod(c.substr(0, cifre_gradi)) + std::stod(c.substr(cifre_gradi, 2)) / 60;
    if (c.size() > static_cast<std::size_t>(cifre_gradi) + 2) g += std::stod(c.substr(cifre_gradi + 2, 2)) / 3600;
    return segno * g;
}

std::vector<Citta> citta_installate() {
    const char* cartella = std::getenv("TZDIR");
    std::ifstream tab(std::string(cartella && *cartella ? cartella : "/usr/share/zoneinfo") + "/zone1970.tab");
    std::vector<Citta> citta;
    std::string riga;
    while (std::getline(tab, riga)) {
        if (riga.empty() || riga[0] == '#') continue;
        std::istringstream campi(riga);
        std::string paesi, coordinate, zona;
        std::getline(campi, paesi, '\t');
        std::getline(campi, coordinate, '\t');
        std::getline(campi, zona, '\t');
        // The latitude ends where the longitude's sign begins.
        const std::size_t lon = coordinate.find_first_of("+-", 1);
        citta.push_back({zona, gradi_6709(coordinate.substr(lon), 3)});
    }
    return citta;
}

TEST(CoerenzaZone, NoWarningForAThousandRightSettings) {
    const std::vector<Citta> citta = citta_installate();
    if (citta.empty()) GTEST_SKIP() << "no zone1970.tab installed";
    std::mt19937_64 caso(19);
    std::uniform_int_distribution<std::size_t> quale(0, citta.size() - 1);
    // 1970 to 2037, the years of the rules kept in every zone's file.
    std::uniform_real_distribution<double> istante(0, 2145916800);
    for (int i = 0; i < 1000; ++i) {
        const Citta& c = citta[quale(caso)];
        auto aperta = ZonaOraria::apri(c.zona);
        ASSERT_TRUE(std::holds_alternative<ZonaOraria>(aperta)) << c.zona;
        const RegoleZona regole(std::get<ZonaOraria>(std::move(aperta)));
        DatiControllo d;
        d.ut_secondi = istante(caso);
        d.fuso = regole.al_ut(d.ut_secondi);
        d.longitudine = c.longitudine;
        d.distanza_polare = 0.62;
        d.regole = &regole;
        d.cambio_da_ut = d.ut_secondi - 1;
        const auto avvisi = controlla_orario(d);
        EXPECT_TRUE(avvisi.empty()) << c.zona << " at " << d.ut_secondi << " UT, zone " << d.fuso.ore
                                    << (d.fuso.legale ? " legal" : " solar") << ", longitude " << c.longitudine << ": "
                                    << (avvisi.empty() ? "" : avvisi.front().testo(traduttore_di(Lingua::inglese)));
    }
}

}  // namespace
}  // namespace quorvane
