// SPDX-License-Identifier: MIT
#include "app/calc/transiti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/calc/tests/esecuzione_prova.h"
#include "app/calc/tests/json_letto.h"
#include "app/zona_oraria/zona_oraria.h"
#include "astro/stella_del_polo.h"
#include "display/quadrante.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

namespace quorvane {
namespace {

// Tests the times of the next upper and lower transits, when the hour angle passes 0 and 180
// degrees. For the plain method they are compared with a slow scan, ricerca_fine; for the apparent
// and observed places the hour angle is recomputed around the time found; at the end the program
// itself is run. These checks rest on attorno_a_zero, which brings an angle to the half turn
// either side of zero, so that 359 becomes -1 and a passage shows as a change of sign.
double attorno_a_zero(double gradi) {
    const double a = angolo_orario_ridotto(gradi);
    return a > 180 ? a - 360 : a;
}

// The first whole second after ut0 at which the hour angle, recomputed
// second by second, has reached the target: a scan by minutes, then by seconds.
double ricerca_fine(double ut0, double bersaglio, const OrigineFuso& origine) {
    // The gap to the target is negative before the transit and positive after it, as the hour
    // angle grows with time. Half a turn away it jumps from +180 to -180.
    const auto scarto = [&](double ut) { return attorno_a_zero(angolo_orario_a(ut, origine) - bersaglio); };
    // Starts strictly after ut0: from 10.25 and from 10 alike, the first second tried is 11.
    double t = std::floor(ut0) + 1;
    // Looks for the minute in which the gap goes from negative to zero or more. The jump half a
    // turn away goes the other way, from positive to negative, so it is not taken for a transit.
    // In a minute the star turns by about a quarter of a degree, so no passage is stepped over.
    while (!(scarto(t) < 0 && scarto(t + 60) >= 0)) {
        t += 60;
        // A transit comes round within a sidereal day, so two days without one mean that the
        // search or the angle is wrong. The limit also keeps the loop from running for ever.
        if (t > ut0 + 2 * 86400) {
            ADD_FAILURE() << "no transit within two days";
            return t;
        }
    }
    while (scarto(t) < 0) t += 1;
    // For a transit at 100.3 this is 101: the first whole second at which the gap is no longer
    // negative.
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
        // The pairs point into t, which must stay alive and unchanged while they are used.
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
    // All six fields must be read; a text of another form is reported here.
    EXPECT_EQ(std::sscanf(testo.c_str(), "%d-%d-%d %d:%d:%d", &anno, &mese, &giorno, &ore, &minuti, &secondi), 6);
    l = {double(anno), double(mese), double(giorno), double(ore), double(minuti), double(secondi)};
    // A reading that is not a valid date and time gives 0, which the callers' comparisons then
    // show as wrong.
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
    // The star turns by about 1/240 of a degree in a second of time, so half a second is about
    // 0.0021 degrees. The extra 0.01 s leaves a little room around exact rounding.
    EXPECT_LT(std::fabs(attorno_a_zero(angolo_orario_a(t1, o))), 0.51 / 240) << "within half a second of time";
    // The printed time is rounded and may come just before the transit: one at 100.4 is printed as
    // 100, and a search from 100 would find it again. Starting a second later is surely past it.
    const auto [dopo, impostazione] = o.al_ut(t1 + 1, true);
    const Calcolo d = calcola(dopo, impostazione, Visione::Radrizzata);
    const Transiti secondo = prossimi_transiti(d, o);
    ASSERT_TRUE(secondo.superiore);
    // 23 h 56 min 4.09 s, to the second either way.
    EXPECT_NEAR(secondi_del_testo(*secondo.superiore) - t1, 86164.09, 1.0);
    // At the upper transit the dial reads 12:00 upright, 6:00 reversed; at the lower one the other way.
    const auto [al_superiore, i1] = o.al_ut(t1, true);
    // At t1 the hour angle may still be a hair under 360 degrees, and the dial must read 12:00
    // even so, not 11:59.
    EXPECT_EQ(
        lettura_quadrante(calcola(al_superiore, i1, Visione::Radrizzata).stato.angolo_orario, Visione::Radrizzata),
        "12:00");
    // The reversed view turns the picture upside down, so hour angle 0 stands at the bottom, at
    // 6:00.
    EXPECT_EQ(
        lettura_quadrante(calcola(al_superiore, i1, Visione::Rovesciata).stato.angolo_orario, Visione::Rovesciata),
        "6:00");
    const auto [al_inferiore, i2] = o.al_ut(secondi_del_testo(*primo.inferiore), true);
    // The mirrored view swaps left and right only: at 180 degrees the star is at the bottom, as it
    // would be upright.
    EXPECT_EQ(lettura_quadrante(calcola(al_inferiore, i2, Visione::SemiRadrizzata).stato.angolo_orario,
                                Visione::SemiRadrizzata),
              "6:00");
    // The lower transit lies half a sidereal day from the upper one.
    EXPECT_NEAR(std::fabs(secondi_del_testo(*primo.inferiore) - t1), 86164.09 / 2, 1.5);
}

// With --apparent the transits are those of the apparent place, and with
// --latitude of the observed place: where the program's own hour angle of
// that place, recomputed a second either side of the printed time, passes 0
// or 180 degrees. Instants from 1800 to 2200, at longitudes around the world.
TEST(Transiti, WithTheApparentPlaceTheyAreThoseOfItsOwnHourAngle) {
    // The arguments are owned strings here, unlike the views in the first test, because most of
    // them are built in buffers that last for one turn of the loop below.
    struct Caso {
        std::string source;
        std::vector<std::string> argomenti;
    };
    std::vector<Caso> casi = {
        {"a night of 2126 at -110.857: the apparent place crosses at 19:13:15, the method's at 19:17:03",
         {"--zone", "0", "--date", "2126-07-10", "--time", "08:29:02", "--longitude", "-110.857", "--apparent"}},
        {"the same with an observer at 40 north: the observed place",
         {"--zone", "0", "--date", "2126-07-10", "--time", "08:29:02", "--longitude", "-110.857", "--latitude", "40"}},
        {"Rome's rules across the night legal time begins",
         {"--tz", "Europe/Rome", "--date", "2025-03-29", "--time", "23:00:00", "--apparent"}},
    };
    // 1800 to 2200 every 19 years 47 days, the longitude turning by 37 degrees
    // from -180: both ends of both ranges, and most hours of the day.
    const double longitudini[] = {-180, -143, -106, -69, -32, 5, 42, 79, 116, 153, 180};
    // The multipliers spread the cases over the calendar and the clock. For i = 3 they give
    // 1857-04-22 at 09:09:51 and longitude -69. The day is never above 28, so the date exists in
    // any month, and the 22 cases use each of the 11 longitudes twice.
    for (int i = 0; i <= 21; ++i) {
        char data[16], ora[16];
        const int anno = 1800 + 19 * i;
        std::snprintf(data, sizeof data, "%04d-%02d-%02d", std::min(anno, 2200), 1 + (i * 5) % 12, 1 + (i * 7) % 28);
        std::snprintf(ora, sizeof ora, "%02d:%02d:%02d", (i * 11) % 24, (i * 23) % 60, (i * 37) % 60);
        const double longitudine = longitudini[i % std::size(longitudini)];
        char testo_longitudine[16];
        std::snprintf(testo_longitudine, sizeof testo_longitudine, "%g", longitudine);
        std::vector<std::string> argomenti = {"--zone", "0", "--date",      data,
                                              "--time", ora, "--longitude", testo_longitudine};
        // One case in four has an observer: i = 3, 11 and 19 at latitude -0.5, i = 7 and 15 at 52.
        // The others ask for the apparent place alone.
        if (i % 4 == 3) {
            argomenti.insert(argomenti.end(), {"--latitude", i % 8 == 3 ? "-0.5" : "52"});
        } else {
            argomenti.push_back("--apparent");
        }
        std::string source;
        for (const auto& a : argomenti) source += a + " ";
        casi.push_back({source, argomenti});
    }

    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // The views point into c.argomenti, which must outlive the parsing and does, as casi is
        // not changed any more.
        const std::vector<std::string_view> testi(c.argomenti.begin(), c.argomenti.end());
        const auto opzioni = analizza_opzioni(testi);
        ASSERT_FALSE(prova::errore_di(opzioni)) << *prova::errore_di(opzioni);
        const Opzioni& op = prova::valore_di(opzioni);
        const OrigineFuso o = std::get<OrigineFuso>(OrigineFuso::da_opzioni(op));
        auto calcolato = calcola_istante(op, prova::OrologioFisso{}, 0);
        ASSERT_TRUE(std::holds_alternative<Calcolo>(calcolato)) << std::get<std::string>(calcolato);
        // Not const, because aggiungi_apparente adds the apparent place to it. That has to come
        // before prossimi_transiti, which otherwise gives the method's transits.
        Calcolo& calcolo = std::get<Calcolo>(calcolato);
        SerieApparente serie(stella_del_polo(Polo::nord));
        // The value returned is an error, so an empty one means that the place was added.
        ASSERT_FALSE(aggiungi_apparente(calcolo, serie, op.comuni.osservatore));
        const Transiti t = prossimi_transiti(calcolo, o);
        // Computed afresh and left without the apparent place, to have the method's own transits
        // beside the others.
        const Transiti del_metodo =
            prossimi_transiti(std::get<Calcolo>(calcola_istante(op, prova::OrologioFisso{}, 0)), o);

        const std::pair<double, const std::optional<std::string>*> transiti[] = {{0.0, &t.superiore},
                                                                                 {180.0, &t.inferiore}};
        for (const auto& [bersaglio, trovato] : transiti) {
            SCOPED_TRACE(bersaglio);
            ASSERT_TRUE(trovato->has_value());
            IstanteOrologio l;
            int anno = 0, mese = 0, giorno = 0, ore = 0, minuti = 0, secondi = 0;
            ASSERT_EQ(
                std::sscanf((*trovato)->c_str(), "%d-%d-%d %d:%d:%d", &anno, &mese, &giorno, &ore, &minuti, &secondi),
                6);
            l = {double(anno), double(mese), double(giorno), double(ore), double(minuti), double(secondi)};
            // The setting is looked up for the printed reading itself, since a transit after the
            // change of legal time has another offset than the starting instant.
            const auto impostazione = std::get<Impostazione>(o.per(l));
            const double ut = calcola(l, impostazione, Visione::Radrizzata).ut_secondi;
            EXPECT_GT(ut, calcolo.ut_secondi);
            EXPECT_LT(ut - calcolo.ut_secondi, 86164.1 + 1) << "within one sidereal day";
            const auto scarto = [&](double a) {
                const auto angolo = angolo_orario_apparente_a(a, o, Polo::nord, op.comuni.osservatore);
                EXPECT_TRUE(angolo.has_value());
                return attorno_a_zero(angolo.value_or(0) - bersaglio);
            };
            // The printed time is within half a second of the passage, so a second either side
            // must enclose it. For a passage at 100.4, printed as 100, the gap is -1.4 s of
            // turning at 99 and +0.6 s at 101.
            EXPECT_LE(scarto(ut - 1), 0) << "a second before " << **trovato;
            EXPECT_GE(scarto(ut + 1), 0) << "a second after " << **trovato;
        }
        // The case is recognised by the opening words of its description, so rewording that text
        // would leave these two checks out without a failure. The two times are 228 seconds apart,
        // nearly a degree of hour angle, far beyond any rounding.
        if (c.source.starts_with("a night of 2126")) {
            EXPECT_EQ(t.superiore, "2126-07-10 19:13:15");
            EXPECT_EQ(del_metodo.superiore, "2126-07-10 19:17:03") << "without it, the method's as before";
        }
    }
}

// A transit past the apparent place's last year has no time: none is given.
TEST(Transiti, TheApparentPlacesTransitsStopWithItsYears) {
    // One minute before the end of 2200: the instant itself still has an apparent place, but its
    // next transits fall in 2201.
    const auto opzioni = analizza_opzioni({"--date", "2200-12-31", "--time", "23:59:00", "--zone", "0", "--apparent"});
    ASSERT_FALSE(prova::errore_di(opzioni));
    const Opzioni& op = prova::valore_di(opzioni);
    const OrigineFuso o = std::get<OrigineFuso>(OrigineFuso::da_opzioni(op));
    Calcolo c = std::get<Calcolo>(calcola_istante(op, prova::OrologioFisso{}, 0));
    SerieApparente serie(stella_del_polo(Polo::nord));
    ASSERT_FALSE(aggiungi_apparente(c, serie, op.comuni.osservatore));
    const Transiti t = prossimi_transiti(c, o);
    EXPECT_FALSE(t.superiore);
    EXPECT_FALSE(t.inferiore);
}

// The program itself: quorvane-calc --apparent --transits gives the
// apparent place's transit, one instant or a series, and at that second its
// own apparent hour angle is within half a second of time of 0.
TEST(Transiti, TheProgramGivesTheApparentPlacesTransit) {
    // The place and --transits are shared by the first three runs, so the method, the apparent
    // place and the series differ only in what con is given.
    const std::vector<std::string> luogo = {"--zone", "0", "--longitude", "-110.857", "--transits"};
    const auto con = [&](std::vector<std::string> altri) {
        altri.insert(altri.end(), luogo.begin(), luogo.end());
        return altri;
    };
    const prova::Esecuzione metodo = prova::esegui(con({"--date", "2126-07-10", "--time", "08:29:02", "--json"}));
    const prova::Esecuzione apparente =
        prova::esegui(con({"--date", "2126-07-10", "--time", "08:29:02", "--json", "--apparent"}));
    const prova::Esecuzione serie = prova::esegui(
        con({"--from", "2126-07-10 08:29:02", "--count", "2", "--step", "1s", "--format", "ndjson", "--apparent"}));
    ASSERT_EQ(apparente.stato, 0) << apparente.errori;
    ASSERT_EQ(serie.stato, 0) << serie.errori;
    EXPECT_EQ(prova::stringa(metodo.uscita, "transits.upper_local_time"), "2126-07-10 19:17:03");
    EXPECT_EQ(prova::stringa(apparente.uscita, "transits.upper_local_time"), "2126-07-10 19:13:15");
    // In ndjson each instant is a line of its own, so the text up to the first newline is the
    // whole first object, for the same instant as the single run.
    EXPECT_EQ(prova::stringa(serie.uscita.substr(0, serie.uscita.find('\n')), "transits.upper_local_time"),
              "2126-07-10 19:13:15");
    // Runs the program again at the very second it printed, so its transit is checked against its
    // own apparent hour angle.
    const prova::Esecuzione allora = prova::esegui({"--date", "2126-07-10", "--time", "19:13:15", "--zone", "0",
                                                    "--longitude", "-110.857", "--apparent", "--json"});
    const auto h = prova::numero(allora.uscita, "apparent.hour_angle_deg");
    ASSERT_TRUE(h) << allora.uscita;
    // Half a second of time is 0.5 / 240, about 0.0021 degrees. An angle just short of the
    // transit, such as 359.999, counts as -0.001 and is accepted.
    EXPECT_LT(std::fabs(attorno_a_zero(*h)), 0.5 / 240) << *h;
}

}  // namespace
}  // namespace quorvane
