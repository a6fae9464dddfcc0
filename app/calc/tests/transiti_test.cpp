// SPDX-License-Identifier: MIT
#include "app/calc/transiti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "app/zona_oraria/zona_oraria.h"
#include "display/quadrante.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

namespace quorvane {
namespace {

// These tests hold the transit search against a slower, independent one and against the length of
// the sidereal day. prossimi_transiti gives clock texts; ricerca_fine walks angolo_orario_a
// forward from the same instant until the angle passes the target, and the two must agree to the
// second. The second test feeds a transit found back in as a new start, turning its text into
// seconds with secondi_del_testo, which works because that clock stands at zone 0. Angles are
// compared through attorno_a_zero, so that a crossing shows as a change from negative to positive
// and not as a jump at 360.
double attorno_a_zero(double gradi) {
    const double a = angolo_orario_ridotto(gradi);
    return a > 180 ? a - 360 : a;
}

// The first whole second after ut0 at which the hour angle, recomputed
// second by second, has reached the target: a scan by minutes, then by seconds.
double ricerca_fine(double ut0, double bersaglio, const OrigineFuso& origine) {
    const auto scarto = [&](double ut) { return attorno_a_zero(angolo_orario_a(ut, origine) - bersaglio); };
    // Starting at the next whole second keeps the result strictly after ut0, even when ut0 is
    // itself whole.
    double t = std::floor(ut0) + 1;
    // The star turns about a quarter of a degree in a minute, so a step cannot leap over the
    // negative half turn before the target. Asking for a negative value first and then one at or
    // above zero also rules out the wrap half a turn away, where the difference falls from +180 to
    // -180. On leaving the loop the crossing lies within the next 60 seconds, which bounds the
    // scan by seconds.
    while (!(scarto(t) < 0 && scarto(t + 60) >= 0)) {
        t += 60;
        // A transit comes round once in a sidereal day, so two days without one mean that the
        // angle is not advancing as it should; without this limit the loop could run for ever.
        if (t > ut0 + 2 * 86400) {
            ADD_FAILURE() << "no transit within two days";
            return t;
        }
    }
    while (scarto(t) < 0) t += 1;
    return t;
}

TEST(Transiti, NextTransitsAreWhereAFineSearchFindsThem) {
    struct Caso {
        const char* source;
        std::vector<std::string_view> argomenti;
    };
    const Caso casi[] = {
        {"Rome's rules in July", {"--date", "2025-07-15", "--time", "22:30:00", "--tz", "Europe/Rome"}},
        {"by hand, 12.5 east, legal time",
         {"--date", "2025-07-15", "--time", "22:30:00", "--longitude", "12.5", "--zone", "1", "--legal"}},
        {"New York in January",
         {"--date", "2025-01-15", "--time", "06:00:00", "--longitude", "-74", "--tz", "America/New_York"}},
        {"the night legal time begins", {"--date", "2025-03-29", "--time", "23:00:00", "--tz", "Europe/Rome"}},
        {"J2000.0", {"--date", "2000-01-01", "--time", "12:00:00", "--zone", "0"}},
        {"a fraction of a second", {"--date", "2025-06-15", "--time", "22:30:15.25", "--zone", "5.5"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const auto opzioni = analizza_opzioni(c.argomenti);
        ASSERT_FALSE(prova::errore_di(opzioni)) << *prova::errore_di(opzioni);
        auto origine = OrigineFuso::da_opzioni(prova::valore_di(opzioni));
        ASSERT_TRUE(std::holds_alternative<OrigineFuso>(origine));
        auto calcolato = calcola_istante(prova::valore_di(opzioni), prova::OrologioFisso{}, 0);
        ASSERT_TRUE(std::holds_alternative<Calcolo>(calcolato)) << std::get<std::string>(calcolato);
        const Calcolo& calcolo = std::get<Calcolo>(calcolato);
        const OrigineFuso& o = std::get<OrigineFuso>(origine);

        const Transiti t = prossimi_transiti(calcolo, o);
        // The pairs hold the addresses of the fields of t, so t must outlive the loop. The first
        // letter of the label also chooses the target below: 'u' for 0 degrees, otherwise 180.
        const std::pair<const char*, const std::optional<std::string>*> transiti[] = {{"upper", &t.superiore},
                                                                                      {"lower", &t.inferiore}};
        for (const auto& [nome, trovato] : transiti) {
            SCOPED_TRACE(nome);
            ASSERT_TRUE(trovato->has_value());
            const double fine = ricerca_fine(calcolo.ut_secondi, nome[0] == 'u' ? 0 : 180, o);
            // The search's second is the first at or past the transit: the
            // transit to the nearest second is that one or the one before.
            const std::string vicini[] = {testo_istante(o.al_ut(fine - 1, true).first),
                                          testo_istante(o.al_ut(fine, true).first)};
            // The first star follows the pointer, the second opens the optional, which the ASSERT
            // above has shown to be filled.
            EXPECT_TRUE(**trovato == vicini[0] || **trovato == vicini[1])
                << **trovato << " against " << vicini[0] << " / " << vicini[1];
            EXPECT_GT(fine, calcolo.ut_secondi);
            EXPECT_LT(fine - calcolo.ut_secondi, 86164.1) << "within one sidereal day";
        }
    }
}

// "Y-MM-DD HH:MM:SS" of a clock by hand at zone 0: seconds of Universal Time.
double secondi_del_testo(const std::string& testo) {
    IstanteOrologio l;
    int anno = 0, mese = 0, giorno = 0, ore = 0, minuti = 0, secondi = 0;
    // Seconds are read as a whole number, which suits transit texts given to the nearest second.
    EXPECT_EQ(std::sscanf(testo.c_str(), "%d-%d-%d %d:%d:%d", &anno, &mese, &giorno, &ore, &minuti, &secondi), 6);
    l = {double(anno), double(mese), double(giorno), double(ore), double(minuti), double(secondi)};
    return secondi_locali(l).value_or(0);
}

TEST(Transiti, OneSecondAfterATransitTheNextIsASiderealDayLater) {
    const auto opzioni = analizza_opzioni({"--date", "2025-06-15", "--time", "22:30:00", "--zone", "0"});
    ASSERT_FALSE(prova::errore_di(opzioni));
    const OrigineFuso o = std::get<OrigineFuso>(OrigineFuso::da_opzioni(prova::valore_di(opzioni)));
    const Calcolo c = std::get<Calcolo>(calcola_istante(prova::valore_di(opzioni), prova::OrologioFisso{}, 0));
    const Transiti primo = prossimi_transiti(c, o);
    ASSERT_TRUE(primo.superiore && primo.inferiore);

    const double t1 = secondi_del_testo(*primo.superiore);
    // The star turns one degree in about 240 s, so 0.51 / 240 degrees stands for 0.51 s: the half
    // second that rounding t1 may cost, and a little over.
    EXPECT_LT(std::fabs(attorno_a_zero(angolo_orario_a(t1, o))), 0.51 / 240) << "within half a second of time";
    // t1 is rounded and may lie up to half a second before the true transit; a search from t1
    // itself could find the same transit again. One second later the star is surely past it.
    const auto [dopo, impostazione] = o.al_ut(t1 + 1, true);
    const Calcolo d = calcola(dopo, impostazione, Visione::Radrizzata);
    const Transiti secondo = prossimi_transiti(d, o);
    ASSERT_TRUE(secondo.superiore);
    // 23 h 56 min 4.09 s, to the second either way.
    EXPECT_NEAR(secondi_del_testo(*secondo.superiore) - t1, 86164.09, 1.0);
    // At the upper transit the dial reads 12:00 upright, 6:00 reversed; at the lower one the other way.
    const auto [al_superiore, i1] = o.al_ut(t1, true);
    EXPECT_EQ(
        lettura_quadrante(calcola(al_superiore, i1, Visione::Radrizzata).stato.angolo_orario, Visione::Radrizzata),
        "12:00");
    EXPECT_EQ(
        lettura_quadrante(calcola(al_superiore, i1, Visione::Rovesciata).stato.angolo_orario, Visione::Rovesciata),
        "6:00");
    // Here the hour angle is near 180 degrees, half a turn of the dial from the upper transit.
    const auto [al_inferiore, i2] = o.al_ut(secondi_del_testo(*primo.inferiore), true);
    EXPECT_EQ(lettura_quadrante(calcola(al_inferiore, i2, Visione::SemiRadrizzata).stato.angolo_orario,
                                Visione::SemiRadrizzata),
              "6:00");
    // The lower transit lies half a sidereal day from the upper one.
    EXPECT_NEAR(std::fabs(secondi_del_testo(*primo.inferiore) - t1), 86164.09 / 2, 1.5);
}

}  // namespace
}  // namespace quorvane
