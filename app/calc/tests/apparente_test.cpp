// SPDX-License-Identifier: MIT
// quorvane-calc --apparent: the options and their checks, the apparent and
// observed places of an instant beside the method's, and the real program's
// output in every format.

#include "app/calc/apparente.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <algorithm>
#include <filesystem>

#include "app/calc/calcolo.h"
#include "app/calc/esecuzione.h"
#include "app/calc/opzioni.h"
#include "app/calc/tests/esecuzione_prova.h"
#include "app/calc/tests/json_letto.h"
#include "app/calc/tests/stella_attesa.h"
#include "astro/polare_hipparcos.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

namespace quorvane {
namespace {

// Tests the apparent and observed places at three depths. The option tests call analizza_opzioni
// alone and look at the error or the parsed values. The calculation test adds the apparent place
// to a computed instant and compares it with the astronomical functions called directly. The
// remaining tests run the program through prova::esegui and read back its text, JSON, CSV or
// picture, so they also cover the path from the command line to the output.
TEST(OpzioniApparente, BadInputIsOneLineNamingIt) {
    struct Caso {
        const char* source;
        std::vector<std::string_view> argomenti;
        const char* nominato;
    };
    // Several cases sit just past a limit whose last accepted value the next test uses: 1799-12-31
    // against 1800-01-01, 2201-01-01 against 2200-12-31, and a temperature of 60.5 against 60.
    // Moving a limit means changing both tests.
    const Caso casi[] = {
        {"a year before the range", {"--apparent", "--date", "1799-12-31"}, "1799"},
        {"a year after it", {"--apparent", "--date", "2201-01-01"}, "2201"},
        // The method counts the fraction of the year as days: this is a day of 2201.
        {"a fraction of the last year that reaches past it",
         {"--apparent", "--date", "2200.999-12-31"},
         "year 2200.999 (its month 12 day 31 falls in 2201)"},
        {"a series from such a day",
         {"--apparent", "--from", "2200.5-12-31 00:00:00", "--count", "2", "--step", "1h"},
         "--from's year 2200.5"},
        {"a series from before it",
         {"--apparent", "--from", "1750-01-01 00:00:00", "--count", "2", "--step", "1h"},
         "1750"},
        {"a series to after it",
         {"--apparent", "--from", "2200-01-01 00:00:00", "--to", "2300-01-01 00:00:00", "--step", "1d"},
         "2300"},
        {"latitude beyond the north pole", {"--apparent", "--latitude", "90.5"}, "latitude '90.5'"},
        {"latitude beyond the south pole", {"--apparent", "--latitude", "-91"}, "latitude '-91'"},
        {"latitude that is no number", {"--apparent", "--latitude", "45N"}, "latitude '45N'"},
        {"latitude, which brings the apparent place's years", {"--latitude", "45", "--date", "1750-01-01"}, "1750"},
        {"negative pressure", {"--apparent", "--latitude", "45", "--pressure", "-1"}, "pressure '-1'"},
        {"pressure above any on Earth",
         {"--apparent", "--latitude", "45", "--pressure", "1100.5"},
         "pressure '1100.5'"},
        {"temperature below any recorded",
         {"--apparent", "--latitude", "45", "--temperature", "-90.5"},
         "temperature '-90.5'"},
        {"temperature above any recorded",
         {"--apparent", "--latitude", "45", "--temperature", "60.5"},
         "temperature '60.5'"},
        {"pressure without --latitude", {"--apparent", "--pressure", "1000"}, "--pressure is only used"},
        {"temperature without --latitude", {"--apparent", "--temperature", "10"}, "--temperature is only used"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const auto esito = analizza_opzioni(c.argomenti);
        // An accepted input has no error to dereference, so the test must stop here rather than go
        // on to the text.
        ASSERT_TRUE(prova::errore_di(esito));
        // Only a fragment is compared, so the wording may change as long as the message still
        // names the offending value or option.
        EXPECT_NE(prova::errore_di(esito)->find(c.nominato), std::string::npos) << *prova::errore_di(esito);
        EXPECT_EQ(prova::errore_di(esito)->find_first_of("\n\r"), std::string::npos);
    }
}

TEST(OpzioniApparente, TheBoundsThemselvesAndTheStandardAtmosphere) {
    // Every value here lies on a limit and must be accepted: the last day of the last year, the
    // south pole, no air pressure and the highest temperature.
    const auto limiti = analizza_opzioni(
        {"--apparent", "--date", "2200-12-31", "--latitude", "-90", "--pressure", "0", "--temperature", "60"});
    ASSERT_FALSE(prova::errore_di(limiti)) << *prova::errore_di(limiti);
    ASSERT_TRUE(prova::valore_di(limiti).comuni.osservatore);
    EXPECT_EQ(prova::valore_di(limiti).comuni.osservatore->latitudine, -90);
    EXPECT_EQ(prova::valore_di(limiti).comuni.osservatore->aria.pressione_hpa, 0);
    EXPECT_EQ(prova::valore_di(limiti).comuni.osservatore->aria.temperatura_c, 60);

    // The other end of the years and the other pole, this time without --pressure and
    // --temperature, so that the observer's air holds the defaults checked below.
    const auto tipo = analizza_opzioni({"--apparent", "--date", "1800-01-01", "--latitude", "90"});
    ASSERT_FALSE(prova::errore_di(tipo)) << *prova::errore_di(tipo);
    EXPECT_EQ(prova::valore_di(tipo).comuni.osservatore->aria.pressione_hpa, 1013.25);
    EXPECT_EQ(prova::valore_di(tipo).comuni.osservatore->aria.temperatura_c, 15);

    // The observed place is built on the apparent place: --latitude brings it.
    const auto da_sola = analizza_opzioni({"--latitude", "10"});
    ASSERT_FALSE(prova::errore_di(da_sola)) << *prova::errore_di(da_sola);
    EXPECT_TRUE(prova::valore_di(da_sola).comuni.apparente);
    EXPECT_EQ(prova::valore_di(da_sola).comuni.osservatore->latitudine, 10);

    // The same date is refused in the first test when --latitude comes with it. Here neither place
    // is asked for, so the range of years must not apply.
    const auto senza = analizza_opzioni({"--date", "1750-01-01"});
    ASSERT_FALSE(prova::errore_di(senza)) << "the method itself takes any year";
    EXPECT_FALSE(prova::valore_di(senza).comuni.apparente || prova::valore_di(senza).comuni.osservatore);
}

// The apparent place of the instant as the method read it: the local
// instant, the zone and legal setting to UT, the longitude to the hour angle.
TEST(CalcoloApparente, BesideTheMethodsPlaceOfTheSameInstant) {
    // The clock reads 22:30 in zone 1 with legal time on, so two hours come off to reach the 20:30
    // UT used for the expected place. A zone or legal hour dropped or applied twice would move the
    // hour angle by about 15 degrees.
    const auto esito =
        analizza_opzioni({"--apparent", "--date", "2025-06-15", "--time", "22:30:00", "--zone", "1", "--legal",
                          "--longitude", "12.5", "--latitude", "41.9", "--pressure", "990", "--temperature", "25"});
    ASSERT_FALSE(prova::errore_di(esito)) << *prova::errore_di(esito);
    prova::OrologioFisso orologio;
    // Not const, because aggiungi_apparente writes the apparent place into the Calcolo held here.
    auto calcolato = calcola_istante(prova::valore_di(esito), orologio, 0);
    ASSERT_TRUE(std::holds_alternative<Calcolo>(calcolato));
    Calcolo& c = std::get<Calcolo>(calcolato);
    SerieApparente serie(polare_hipparcos());
    // A false result means success; the place is then read from c itself.
    ASSERT_FALSE(aggiungi_apparente(c, serie, prova::valore_di(esito).comuni.osservatore));
    // Both optionals are dereferenced below. The observed one is expected because at latitude 41.9
    // Polaris is well above the horizon.
    ASSERT_TRUE(c.apparente && c.apparente->osservato);

    // 20:30 UT
    const auto tempo = scale_tempo({2025, 6, 15, 20, 30, 0}, {});
    // The expected place takes the UT instant and the longitude directly, so the comparison tests
    // how the options, zone and legal time reach the astronomy, not the astronomy itself.
    const LuogoApparente atteso = luogo_apparente(polare_hipparcos(), *tempo, 12.5);
    const PostoApparente& p = *c.apparente;
    EXPECT_NEAR(p.luogo.ascensione_retta, atteso.ascensione_retta, 1e-12);
    EXPECT_NEAR(p.luogo.declinazione, atteso.declinazione, 1e-12);
    EXPECT_NEAR(p.luogo.angolo_orario, atteso.angolo_orario, 1e-9);
    EXPECT_NEAR(p.tempo.delta_t, 69.184, 1e-6);

    // The method's hour angle and declination come from the calculated state and the apparent ones
    // from the expected place, so a difference taken in the opposite direction would show up as a
    // changed sign.
    const ScartoMetodo scarto =
        scarto_dal_metodo(c.stato.angolo_orario, c.stato.declinazione, atteso.angolo_orario, atteso.declinazione);
    EXPECT_NEAR(p.scarto.angolo_posizione_arcmin, scarto.angolo_posizione_arcmin, 1e-6);
    EXPECT_NEAR(p.scarto.cielo_arcsec, scarto.cielo_arcsec, 1e-6);

    // 990 and 25 repeat --pressure and --temperature. The last two values have no option in the
    // command above, so they must agree with what the calculation fills in by itself.
    const LuogoOsservato o = luogo_osservato(atteso, *tempo, 12.5, 41.9, {990, 25, 0, 0.55});
    EXPECT_NEAR(p.osservato->altezza, o.altezza, 1e-9);
    EXPECT_NEAR(p.osservato->distanza_polare, o.distanza_polare, 1e-9);
    EXPECT_NEAR(p.osservato->angolo_orario, o.angolo_orario, 1e-9);
}

// Every format carries the apparent place, the method's beside it and the
// differences; a series that would leave the years writes nothing.
TEST(EseguibileApparente, EveryFormatShowsTheApparentPlace) {
    const std::vector<std::string> istante = {"--apparent", "--date",  "2025-06-15",  "--time", "22:30:00",   "--zone",
                                              "1",          "--legal", "--longitude", "12.5",   "--latitude", "41.9"};
    // Works on a copy of the common arguments, so that each run adds its own format without
    // passing it on to the next.
    const auto con = [&](std::vector<std::string> altro) {
        std::vector<std::string> a = istante;
        a.insert(a.end(), altro.begin(), altro.end());
        return a;
    };
    const prova::Esecuzione testo = prova::esegui(istante);
    ASSERT_EQ(testo.stato, 0) << testo.errori;
    // Fragments are searched for rather than whole lines, which leaves the layout of the text free
    // to change.
    for (const char* parte : {"apparent place of date", "mean place of date", "position angle", "on the sky",
                              "Refraction", "From the true pole"})
        EXPECT_NE(testo.uscita.find(parte), std::string::npos) << parte << "\n" << testo.uscita;

    const prova::Esecuzione json = prova::esegui(con({"--format", "json"}));
    ASSERT_EQ(json.stato, 0) << json.errori;
    const prova::Esecuzione csv = prova::esegui(con({"--format", "csv"}));
    ASSERT_EQ(csv.stato, 0) << csv.errori;
    const prova::Esecuzione ndjson = prova::esegui(con({"--format", "ndjson"}));
    ASSERT_EQ(ndjson.stato, 0) << ndjson.errori;
    for (const char* campo :
         {"apparent.ra_deg", "apparent.dec_deg", "apparent.pole_distance_deg", "apparent.hour_angle_deg",
          "apparent.clock_reading", "ra_deg", "difference.position_angle_arcmin", "difference.sky_arcsec",
          "observed.pole_distance_deg", "observed.hour_angle_deg", "observed.refraction_arcsec"}) {
        SCOPED_TRACE(campo);
        // Some fields are numbers and others, such as the clock reading, are text, so either kind
        // counts as present. A null field would satisfy neither.
        EXPECT_TRUE(prova::numero(json.uscita, campo) || prova::stringa(json.uscita, campo));
        EXPECT_TRUE(prova::numero(ndjson.uscita, campo) || prova::stringa(ndjson.uscita, campo));
        // Only the header row is searched, up to the first line break, so a name that appears in a
        // data row does not count.
        EXPECT_NE(csv.uscita.substr(0, csv.uscita.find('\n')).find(campo), std::string::npos);
    }

    const prova::Esecuzione senza =
        prova::esegui({"--date", "2025-06-15", "--time", "22:30:00", "--zone", "1", "--format", "csv"});
    ASSERT_EQ(senza.stato, 0);
    EXPECT_EQ(senza.uscita.find("apparente"), std::string::npos) << "without --apparent, the method alone";
}

// The real program's picture with --apparent: the star at the apparent hour
// angle that it prints, not at the method's; without the option, at the
// method's. At this instant the two are 10 pixels apart at 2048 x 2048.
TEST(EseguibileApparente, PictureShowsTheStarAtTheApparentPlace) {
    const auto file = prova::temporaneo("calc_apparente.png");
    // The view is given twice, as an option for the program and as a Visione for the expected
    // position, and the two must agree: 2 is SemiRadrizzata and 3 is Rovesciata.
    struct Caso {
        const char* nome;
        std::vector<std::string> opzioni;
        Visione visione;
        const char* campo_disegnato;  // the hour angle of the star drawn
        const char* campo_altro;      // the other one, not drawn
    };
    const Caso casi[] = {
        {"apparent, mirrored",
         {"--apparent", "--view", "2"},
         Visione::SemiRadrizzata,
         "apparent.hour_angle_deg",
         "method.hour_angle_unreduced_deg"},
        {"apparent, reversed",
         {"--apparent", "--view", "3"},
         Visione::Rovesciata,
         "apparent.hour_angle_deg",
         "method.hour_angle_unreduced_deg"},
        {"method, reversed", {"--view", "3"}, Visione::Rovesciata, "method.hour_angle_unreduced_deg", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A picture left by the case before, or by a run that stopped at a failed assertion, would
        // otherwise be read as this case's own.
        std::filesystem::remove(file);
        // The JSON goes to standard output and the picture to a file, so one run supplies both the
        // printed hour angle and the star to hold against it.
        std::vector<std::string> argomenti = {"--date",    "2024-04-30",  "--time",     "22:00:00", "--zone",
                                              "0",         "--longitude", "12.5",       "--json",   "--size",
                                              "2048x2048", "--png",       file.string()};
        argomenti.insert(argomenti.end(), c.opzioni.begin(), c.opzioni.end());
        const prova::Esecuzione e = prova::esegui(argomenti);
        ASSERT_EQ(e.stato, 0) << e.errori;
        const QImage immagine(QString::fromStdString(file.string()), "PNG");
        // This also catches a file that is missing or unreadable, since a QImage that fails to
        // load is null and has size 0 x 0.
        ASSERT_EQ(immagine.size(), QSize(2048, 2048));
        const auto disegnato = prova::numero(e.uscita, c.campo_disegnato);
        ASSERT_TRUE(disegnato) << e.uscita;
        // The expected centre is worked out from the angle the program printed, so the test ties
        // the picture to the output and not to a stored position.
        const QPointF atteso = prova::centro_atteso(*disegnato, c.visione, 2048, 2048);
        const QPointF centro = prova::centro_stella(immagine, atteso.toPoint());
        EXPECT_LE(QLineF(centro, atteso).length(), 1) << centro.x() << "," << centro.y();
        // The case without --apparent has no second angle to compare, and its null pointer must
        // not reach prova::numero.
        if (c.campo_altro) {
            const auto altro = prova::numero(e.uscita, c.campo_altro);
            ASSERT_TRUE(altro);
            // With the two places 10 pixels apart, a star within 1 pixel of the right one is at
            // least 9 from the other. The limit of 5 therefore tells them apart with room to
            // spare.
            EXPECT_GT(QLineF(centro, prova::centro_atteso(*altro, c.visione, 2048, 2048)).length(), 5);
        }
    }
    std::filesystem::remove(file);
}

// Below the horizon no refraction applies: there is no observed place, and
// the text says why. What decides is the star's geometric altitude, not the
// latitude's sign: just south of the equator Polaris, 0.6 degrees from the
// pole, rises above the horizon near its upper transit and sets near the lower.
// Over a day, hour by hour, at 12.5 E.
TEST(EseguibileApparente, BelowTheHorizonNoObservedPlace) {
    struct Caso {
        const char* latitudine;
        bool sopra, sotto;  // some instants above the horizon, some below
    };
    // Polaris's altitude stays within about 0.6 degrees of the latitude. At -0.3 it runs from
    // about -0.9 to 0.3 and so crosses the horizon, at 0.7 it stays between about 0.1 and 1.3, and
    // at -34 it never rises.
    const Caso casi[] = {
        {"-34", false, true},
        {"-0.3", true, true},
        {"0.7", true, false},
        {"10", true, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.latitudine);
        // --latitude is given without --apparent, which it brings along. Twenty-four hourly steps
        // take the star through nearly a whole turn around the pole, so both its highest and
        // lowest parts are sampled.
        const prova::Esecuzione csv =
            prova::esegui({"--latitude", caso.latitudine, "--zone", "0", "--longitude", "12.5", "--from",
                           "2025-07-15 00:00:00", "--count", "24", "--step", "1h", "--format", "csv"});
        ASSERT_EQ(csv.stato, 0) << csv.errori;
        std::vector<std::string> righe;
        // Each row must end in a line break to be counted: the loop stops when no further one is
        // found, and anything after the last is dropped.
        for (std::size_t inizio = 0, fine; (fine = csv.uscita.find('\n', inizio)) != std::string::npos;
             inizio = fine + 1)
            righe.push_back(csv.uscita.substr(inizio, fine - inizio));
        // One header row and 24 instants.
        ASSERT_EQ(righe.size(), 25u);
        // RFC 4180 cells: a quoted one (a warning) may hold commas.
        const auto celle = [](const std::string& riga) {
            // Starting with one empty cell and adding another at each comma keeps empty cells in
            // place. The line a,"b,c", gives three cells: a, then b,c, then an empty one.
            std::vector<std::string> c(1);
            bool tra_virgolette = false;
            for (const char x : riga) {
                if (x == '"')
                    tra_virgolette = !tra_virgolette;
                else if (x == ',' && !tra_virgolette)
                    c.emplace_back();
                else
                    c.back().push_back(x);
            }
            return c;
        };
        const std::vector<std::string> intestazione = celle(righe[0]);
        // Columns are found by name in the header, so the test does not depend on their order.
        const auto colonna = [&](const char* nome) {
            return std::find(intestazione.begin(), intestazione.end(), nome) - intestazione.begin();
        };
        bool sopra = false, sotto = false;
        for (std::size_t i = 1; i < righe.size(); ++i) {
            const std::vector<std::string> r = celle(righe[i]);
            // The cells are indexed by the header's positions, so a shorter row has to stop the
            // test before it is read.
            ASSERT_EQ(r.size(), intestazione.size()) << righe[i];
            // std::stod throws on an empty cell, so this also requires the altitude to be present
            // in every row, including those where the star is below the horizon.
            const double altezza = std::stod(r[colonna("observed.altitude_deg")]);
            if (altezza < 0) {
                sotto = true;
                // The geometric altitude, and no observed place at all.
                for (const char* campo :
                     {"observed.azimuth_deg", "observed.refraction_arcsec", "observed.hour_angle_deg",
                      "observed.pole_distance_deg", "observed.clock_reading"})
                    EXPECT_EQ(r[colonna(campo)], "") << campo << " at " << r[0];
            } else {
                // The bound of 60 arcseconds is far under the half degree, 1800 arcseconds,
                // expected at the horizon. It has to hold for latitude 10 too, where the star
                // stands higher and refraction is much smaller.
                sopra = true;
                // Near the horizon the air lifts the star by half a degree or so.
                EXPECT_GT(std::stod(r[colonna("observed.refraction_arcsec")]), 60) << r[0];
                EXPECT_NE(r[colonna("observed.clock_reading")], "") << r[0];
            }
        }
        // Both flags are compared with the table, so a latitude fails when an expected side is
        // missing and also when an unexpected one turns up.
        EXPECT_EQ(sopra, caso.sopra);
        EXPECT_EQ(sotto, caso.sotto);
    }

    // At this latitude the star is below the horizon all day, so the result does not hang on the
    // hour chosen.
    const prova::Esecuzione testo =
        prova::esegui({"--latitude", "-34", "--date", "2025-07-15", "--time", "21:30:00", "--zone", "0"});
    ASSERT_EQ(testo.stato, 0) << testo.errori;
    EXPECT_NE(testo.uscita.find("No observed place     Polaris is below the horizon, where no refraction applies"),
              std::string::npos)
        << testo.uscita;
    // The search is case-sensitive: the message above contains "refraction" in lower case, and
    // only the capitalised label of the refraction line must be absent.
    EXPECT_EQ(testo.uscita.find("Refraction"), std::string::npos) << testo.uscita;
    EXPECT_EQ(testo.uscita.find("Its clock reading"), std::string::npos) << testo.uscita;
}

}  // namespace
}  // namespace quorvane
