// SPDX-License-Identifier: MIT
// Every city of the list with its own zone, at an instant drawn at random:
// quorvane-calc's check of time and place finds nothing to warn about.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "app/calc/avvisi_calc.h"
#include "app/citta/citta.h"

namespace quorvane {
namespace {

TEST(CittaAvvisi, ACityWithItsOwnZoneDrawsNoWarning) {
    std::mt19937_64 caso(20250715);
    // 2000 to 2040, seconds of UT from 1970.
    std::uniform_int_distribution<std::int64_t> istante(946684800, 2208988800);
    std::map<std::string, int> prime;
    for (int i = 0; i < numero_citta(); ++i) prime.try_emplace(citta_numero(i).descrizione(), i);
    int avvisate = 0, provate = 0;
    for (const auto& [descrizione, indice] : prime) {
        auto opzioni = analizza_opzioni({"--city", descrizione});
        ASSERT_TRUE(std::holds_alternative<Opzioni>(opzioni)) << std::get<std::string>(opzioni);
        const Opzioni& o = std::get<Opzioni>(opzioni);
        auto origine = OrigineFuso::da_opzioni(o);
        ASSERT_TRUE(std::holds_alternative<OrigineFuso>(origine)) << descrizione;
        const std::int64_t ut = istante(caso);
        const auto [locale, impostazione] = std::get<OrigineFuso>(origine).al_ut(static_cast<double>(ut), true);
        Calcolo c = calcola(locale, impostazione, o.comuni.visione, o.comuni.polo);
        AvvisiCalc avvisi(o, std::get<OrigineFuso>(origine), AmbienteAvvisi{});
        avvisi.controlla(c);
        ++provate;
        if (!c.avvisi.empty()) {
            ++avvisate;
            ADD_FAILURE() << descrizione << " (" << citta_numero(indice).zona << ", "
                          << citta_numero(indice).longitudine << ") at UT " << ut << ": " << c.avvisi.front();
            if (avvisate > 20) break;
        }
    }
    EXPECT_EQ(avvisate, 0) << "of " << provate;

    // The check does look: Milan with Sydney's zone by hand, on a clock of Rome.
    auto altrove = analizza_opzioni({"--city", "Milan", "--zone", "10"});
    const Opzioni& o = std::get<Opzioni>(altrove);
    auto origine = OrigineFuso::da_opzioni(o);
    const auto [locale, impostazione] = std::get<OrigineFuso>(origine).al_ut(1752613200, true);
    Calcolo c = calcola(locale, impostazione, o.comuni.visione, o.comuni.polo);
    AmbienteAvvisi roma;
    roma.tz = "Europe/Rome";
    AvvisiCalc(o, std::get<OrigineFuso>(origine), roma).controlla(c);
    EXPECT_FALSE(c.avvisi.empty());
}

}  // namespace
}  // namespace quorvane
