// SPDX-License-Identifier: MIT
// Every zone and link of the installed tzdata, in both programs: the window
// opens its clock and can keep its offset in the zone field, quorvane-calc
// takes it, and both give the same longitude, offset and legal time.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/calc/origine_fuso.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/zona_oraria/citta_zona.h"
#include "app/zona_oraria/nomi_zone.h"
#include "entry/limiti.h"

namespace quorvane {
namespace {

// The Zone lines' names of tzdata.zi ("Z Europe/Rome ..."), and its links.
std::vector<std::string> nomi_di_tzdata() {
    std::vector<std::string> nomi;
    std::ifstream file(cartella_zone() / "tzdata.zi");
    std::string riga;
    while (std::getline(file, riga))
        if (riga.starts_with("Z ")) nomi.push_back(riga.substr(2, riga.find(' ', 2) - 2));
    for (const auto& [collegamento, zona] : collegamenti_di_tzdata(cartella_zone())) nomi.push_back(collegamento);
    return nomi;
}

TEST(ZoneTzdata, BothProgramsTakeEveryZoneAlike) {
    const std::vector<std::string> nomi = nomi_di_tzdata();
    ASSERT_GT(nomi.size(), 300u) << "tzdata.zi in " << cartella_zone();
    // Two instants of 2025, a northern winter's and a northern summer's, UT.
    const std::int64_t istanti[] = {1736974800, 1752613200};
    for (const std::string& nome : nomi) {
        // The zone of a clock not set yet, which both refuse alike.
        if (nome == "Factory") continue;
        SCOPED_TRACE(nome);
        auto orologio = apri_orologio_zona(nome);
        ASSERT_TRUE(std::holds_alternative<OrologioZona>(orologio)) << std::get<std::string>(orologio);
        const ZonaOraria& zona = std::get<OrologioZona>(orologio).zona();

        auto opzioni = analizza_opzioni({"--tz", nome});
        ASSERT_TRUE(std::holds_alternative<Opzioni>(opzioni));
        auto origine = OrigineFuso::da_opzioni(std::get<Opzioni>(opzioni));
        ASSERT_TRUE(std::holds_alternative<OrigineFuso>(origine)) << std::get<std::string>(origine);

        ImpostazioniAvvio avvio;
        longitudine_dal_fuso(avvio, {}, zona.nome());
        for (const std::int64_t ut : istanti) {
            const Impostazione calc = std::get<OrigineFuso>(origine).al_ut(static_cast<double>(ut), true).second;
            const RegolaZona finestra = zona.regola(ut);
            EXPECT_EQ(calc.fuso_ore, finestra.fuso);
            EXPECT_EQ(calc.legale, finestra.legale);
            EXPECT_TRUE(limiti::fuso.entro(finestra.fuso)) << finestra.fuso;
            EXPECT_EQ(calc.longitudine, avvio.longitudine.empty() ? "0" : avvio.longitudine);
        }
    }
}

}  // namespace
}  // namespace quorvane
