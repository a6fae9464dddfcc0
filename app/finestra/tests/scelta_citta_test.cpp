// SPDX-License-Identifier: MIT
// A city chosen in a window that started on Rome's zone clock (--tz
// Europe/Rome), as Ctrl+F gives it to the form: from then on the city's zone
// rules (tzdata's Australia/Sydney) give the zone field and the time base, for
// the clock time shown, a step, "adesso" and live mode; the check of time and
// place reads them; --pole auto follows the city's hemisphere.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <variant>

#include "app/calc/calcolo.h"
#include "app/calc/opzioni.h"
#include "app/citta/polo_automatico.h"
#include "app/controllo_orario/dati_controllo.h"
#include "app/finestra/cerca_citta.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/tabella_controlli.h"
#include "app/zona_oraria/citta_zona.h"
#include "app/zona_oraria/orologio_zona.h"
#include "app/zona_oraria/regole_zona.h"
#include "astro/testo_campo.h"
#include "testing/orologio_fisso.h"
#include "testing/vista_memoria.h"

namespace quorvane {
namespace {

std::int64_t ut(int anno, int mese, int giorno, int ore, int minuti) {
    return QDateTime(QDate(anno, mese, giorno), QTime(ore, minuti), QTimeZone::utc()).toSecsSinceEpoch();
}

ZonaOraria zona(const char* nome) { return std::get<ZonaOraria>(ZonaOraria::apri(nome)); }

Citta citta(const char* nome) { return std::get<Citta>(cerca_citta(nome)); }

// The window as the program starts it with --tz Europe/Rome, at a clock of
// its own: adesso, seconds of UT, read by every zone clock of the test.
struct FinestraRoma {
    explicit FinestraRoma(std::int64_t inizio, bool polo_automatico = false) : adesso(inizio) {
        vista.collega(form);
        ImpostazioniAvvio avvio;
        avvio.fuso_orologio = &roma;
        longitudine_dal_fuso(avvio, {}, "Europe/Rome");
        avvio.regole_orologio = regole_orologio_proprio(&roma.zona(), nullptr);
        avvio.citta_fuso = citta_del_fuso("Europe/Rome");
        avvio.polo_automatico = polo_automatico;
        form.imposta_avvio(avvio);
        form.Form_Load();
    }

    // Ctrl+F's choice, its zone's clock on the test's own.
    void scegli(const char* nome) {
        CittaScelta scelta = citta_scelta(citta(nome), senza_traduzione());
        ASSERT_TRUE(scelta.zona);
        scelta.zona = zona_orologio(OrologioZona(zona(scelta.zona->nome.c_str()), [this] { return adesso; }));
        form.scegli_citta(scelta);
    }

    // The six fields, day first, each without the sign's blank the form writes.
    std::string data_ora() const {
        std::string testo;
        for (Campo c : {Campo::giorno, Campo::mese, Campo::anno, Campo::ore, Campo::minuti, Campo::secondi}) {
            const std::string campo = vista.testo(c);
            testo += (testo.empty() ? "" : " ") + campo.substr(campo.find_first_not_of(' '));
        }
        return testo;
    }

    std::int64_t adesso;
    OrologioZona roma{zona("Europe/Rome"), [this] { return adesso; }};
    prova::VistaMemoria vista;
    Form1 form{vista, roma};
};

TEST(SceltaCitta, BringsTheCitysZoneLongitudeAndPole) {
    const CittaScelta sydney = citta_scelta(citta("Sydney"), senza_traduzione());
    ASSERT_TRUE(sydney.zona);
    EXPECT_EQ(sydney.zona->nome, "Australia/Sydney");
    EXPECT_EQ(sydney.longitudine, testo_longitudine(citta("Sydney").longitudine));
    EXPECT_EQ(sydney.polo, Polo::sud);
    EXPECT_EQ(sydney.perche_polo, "σ Ottante: Sydney è a sud dell'equatore");
    const CittaScelta milano = citta_scelta(citta("Milan"), senza_traduzione());
    ASSERT_TRUE(milano.zona);
    EXPECT_EQ(milano.zona->nome, "Europe/Rome");
    EXPECT_EQ(milano.polo, Polo::nord);
}

// The clock time shown stays, read now by Sydney's rules (tzdata: AEDT, +11,
// until 7 April 2024 03:00; AEST, +10; AEDT again from 6 October 02:00, the
// hour from 02:00 skipped). The longitude agrees with the zone: no warning,
// where Rome's zone with Sydney's longitude would give one.
TEST(SceltaCitta, TheClockTimeShownTakesTheCitysZone) {
    struct Caso {
        const char* fonte;
        std::int64_t inizio;  // Rome's clock: the fields shown before the choice
        const char* prima;
        const char* dopo;
        bool legale;
    } casi[] = {
        {"Sydney's legal time in March", ut(2024, 3, 15, 20, 0), "15 3 2024 21 0 0", "15 3 2024 21 0 0", true},
        {"Sydney's standard time in June", ut(2024, 6, 15, 19, 0), "15 6 2024 21 0 0", "15 6 2024 21 0 0", false},
        {"the hour Sydney skips in October", ut(2024, 10, 6, 0, 30), "6 10 2024 2 30 0", "6 10 2024 3 30 0", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fonte);
        FinestraRoma finestra(c.inizio);
        ASSERT_EQ(finestra.data_ora(), c.prima);
        finestra.scegli("Sydney");
        EXPECT_EQ(finestra.data_ora(), c.dopo);
        EXPECT_EQ(finestra.vista.testo(Campo::fuso), "10");
        EXPECT_EQ(finestra.vista.didascalia(Etichetta::base_oraria), c.legale ? "Ora Legale" : "Ora Solare");
        EXPECT_EQ(finestra.vista.didascalia(Etichetta::citta_longitudine), "Sydney (dalla città)");
        EXPECT_EQ(finestra.vista.didascalia(Etichetta::avvisi), "");
        EXPECT_EQ(finestra.form.stato().polo, Polo::nord);  // no --pole auto
        EXPECT_EQ(finestra.vista.didascalia(Etichetta::senza_gps), "");
    }
}

// A day's step from the eve of the end of Sydney's legal time lands in its
// standard time, where Rome's rules would keep legal time; the star is where
// quorvane-calc --city Sydney puts it at each clock time.
TEST(SceltaCitta, StepsFollowTheCitysRules) {
    FinestraRoma finestra(ut(2024, 4, 6, 19, 0));
    finestra.scegli("Sydney");
    const auto come_calc = [&](const char* data) {
        const auto opzioni = analizza_opzioni({"--date", data, "--time", "21:00:00", "--city", "Sydney"});
        ASSERT_TRUE(std::holds_alternative<Opzioni>(opzioni)) << std::get<std::string>(opzioni);
        const auto calcolo = calcola_istante(std::get<Opzioni>(opzioni), prova::OrologioFisso{}, 0);
        ASSERT_TRUE(std::holds_alternative<Calcolo>(calcolo));
        EXPECT_EQ(finestra.vista.testo(Campo::longitudine), std::get<Calcolo>(calcolo).longitudine);
        EXPECT_NEAR(finestra.form.stato().stella.angolo_orario, std::get<Calcolo>(calcolo).stato.angolo_orario, 1e-9)
            << data;
    };
    EXPECT_EQ(finestra.vista.didascalia(Etichetta::base_oraria), "Ora Legale");
    come_calc("2024-04-06");
    finestra.vista.premi("Command31");  // a day on
    EXPECT_EQ(finestra.data_ora(), "7 4 2024 21 0 0");
    EXPECT_EQ(finestra.vista.testo(Campo::fuso), "10");
    EXPECT_EQ(finestra.vista.didascalia(Etichetta::base_oraria), "Ora Solare");
    come_calc("2024-04-07");
    EXPECT_EQ(finestra.vista.didascalia(Etichetta::avvisi), "");
}

// "adesso" and live mode read Sydney's clock from then on, at once in live mode.
TEST(SceltaCitta, NowAndLiveModeReadTheCitysClock) {
    const std::int64_t inizio = ut(2024, 6, 15, 19, 0);  // 21:00 in Rome, 05:00 the next day in Sydney
    {
        FinestraRoma finestra(inizio);
        finestra.scegli("Sydney");
        finestra.adesso = inizio + 60;
        finestra.vista.premi("Command33");
        EXPECT_EQ(finestra.data_ora(), "16 6 2024 5 1 0");
        EXPECT_EQ(finestra.vista.testo(Campo::fuso), "10");
    }
    FinestraRoma finestra(inizio);
    finestra.form.commuta_tempo_reale();
    finestra.scegli("Sydney");
    EXPECT_TRUE(finestra.form.in_tempo_reale());
    EXPECT_EQ(finestra.data_ora(), "16 6 2024 5 0 0");
    finestra.adesso = inizio + 1;
    finestra.vista.suona_sveglia();
    EXPECT_EQ(finestra.data_ora(), "16 6 2024 5 0 1");
    EXPECT_EQ(finestra.vista.testo(Campo::fuso), "10");
}

// With --pole auto the pole follows each city chosen, its captions with it,
// and back north the table's own captions return.
TEST(SceltaCitta, PoleAutoFollowsTheCitysHemisphere) {
    FinestraRoma finestra(ut(2024, 6, 15, 19, 0), true);
    const std::string nord_sopra(trova_controllo(nome_controllo(Etichetta::polo_sopra))->didascalia);
    finestra.scegli("Sydney");
    EXPECT_EQ(finestra.form.stato().polo, Polo::sud);
    EXPECT_EQ(finestra.vista.didascalia(Etichetta::senza_gps), "σ Ottante: Sydney è a sud dell'equatore");
    EXPECT_EQ(finestra.vista.didascalia(Etichetta::polo_sopra), "Polo Sud Vero");
    EXPECT_NE(finestra.vista.descrizione().find("sigma Ottante"), std::string::npos) << finestra.vista.descrizione();
    EXPECT_EQ(finestra.vista.didascalia(Etichetta::avvisi), "");
    finestra.scegli("Milan");
    EXPECT_EQ(finestra.form.stato().polo, Polo::nord);
    EXPECT_EQ(finestra.vista.didascalia(Etichetta::senza_gps), "Polare: Milan è a nord dell'equatore");
    EXPECT_EQ(finestra.vista.didascalia(Etichetta::polo_sopra), nord_sopra);
    EXPECT_EQ(finestra.vista.descrizione_controllo(controllo_calcola),
              std::string(trova_controllo(controllo_calcola)->descrizione));
}

}  // namespace
}  // namespace quorvane
