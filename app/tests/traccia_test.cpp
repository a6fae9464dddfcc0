// SPDX-License-Identifier: MIT
// Tonight's track in the window, on the form with a fixed clock: the night
// that holds the instant or follows it, the star's path over it under the
// star, drawn again as a step moves the instant; no track, and a caption that
// says why, with no latitude or no dark; nothing of it without the option.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/tests/lettura_disegno.h"
#include "astro/crepuscolo.h"
#include "display/traccia.h"
#include "display/twips.h"
#include "testing/form_di_prova.h"
#include "testing/regole_roma.h"

namespace quorvane {
namespace {

constexpr double ora = 3600;

using prova::RegoleRoma;

struct Prova {
    explicit Prova(LetturaOrologio orologio, std::optional<double> latitudine = 41.9, bool traccia = true)
        : p(std::move(orologio)) {
        ImpostazioniAvvio a;
        a.longitudine = "12.5";
        a.fuso = "1";
        a.legale = true;
        a.traccia = traccia;
        a.latitudine_traccia = latitudine;
        p.form.imposta_avvio(a);
        p.avvia();
    }
    std::size_t linee_traccia() const { return p.vista.registrazione().linee(colore_traccia()); }
    prova::FormDiProva p;
};

// Seconds of UT from 1970 of a clock two hours ahead of it.
double ut_estate(int giorno, int ore, int minuti) {
    return 1749945600 + (giorno - 15) * 86400.0 + (ore - 2) * ora + minuti * 60;  // 2025-06-15 00:00 UT
}

TEST(TracciaFinestra, TonightIsTheNightThatHoldsTheInstantOrFollowsIt) {
    const NotteCivile stanotte = notte_civile(ut_estate(15, 16, 0), 12.5, 41.9);
    const NotteCivile domani = notte_civile(ut_estate(16, 16, 0), 12.5, 41.9);
    const struct {
        const char* source;
        LetturaOrologio orologio;
        const NotteCivile& attesa;
    } casi[] = {
        {"the afternoon before", {"16.00.00", "15/06/2025"}, stanotte},
        {"in the dark before midnight", {"23.30.00", "15/06/2025"}, stanotte},
        {"in the dark after it", {"3.30.00", "16/06/2025"}, stanotte},
        {"after the morning's twilight began", {"6.00.00", "16/06/2025"}, domani},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        Prova prova(c.orologio);
        const StatoForm& s = prova.p.form.stato();
        ASSERT_TRUE(s.notte && s.traccia);
        EXPECT_EQ(s.notte->inizio_ut, c.attesa.inizio_ut);
        EXPECT_EQ(s.notte->fine_ut, c.attesa.fine_ut);
        // At the clock's whole five minutes, from the first after the end of
        // the twilight to the last before the morning's.
        const double primo = std::ceil(c.attesa.inizio_ut / passo_traccia_secondi) * passo_traccia_secondi;
        const double ultimo = std::floor(c.attesa.fine_ut / passo_traccia_secondi) * passo_traccia_secondi;
        ASSERT_EQ(s.traccia->angoli.size(), static_cast<std::size_t>((ultimo - primo) / passo_traccia_secondi) + 1);
        // A mark at each whole hour of the clock: 22:00 to 04:00 on a June night in Rome.
        ASSERT_EQ(s.traccia->marche.size(), 7u);
        EXPECT_EQ(s.traccia->marche.front().etichetta, "22:00");
        EXPECT_EQ(s.traccia->marche.back().etichetta, "04:00");
        EXPECT_EQ(
            prova.p.vista.didascalia(Etichetta::traccia),
            "Traccia di stanotte: dalle " + s.traccia->inizio.substr(11, 5) + " alle " + s.traccia->fine.substr(11, 5));
        EXPECT_EQ(s.traccia->inizio.substr(0, 11),
                  c.attesa.inizio_ut == stanotte.inizio_ut ? "2025-06-15T" : "2025-06-16T");
        EXPECT_EQ(s.traccia->inizio.substr(19), "+02:00");
    }
}

// The star's hour angle at each instant of the track is where calcola puts
// the star at that clock time, and the track is drawn before the star.
TEST(TracciaFinestra, ThePathIsTheStarsOwnAndLiesUnderIt) {
    Prova prova({"23.00.00", "15/06/2025"});
    const StatoForm& s = prova.p.form.stato();
    ASSERT_TRUE(s.traccia);
    StatoForm a_mezzanotte = s;
    a_mezzanotte.istante = {2025, 6, 16, 0, 0, 0};
    // Midnight is a whole hour: a mark there, at the star's angle then.
    const double angolo = *calcola(a_mezzanotte).angolo;
    bool trovata = false;
    for (const MarcaTraccia& m : s.traccia->marche)
        if (m.etichetta == "00:00") {
            EXPECT_NEAR(m.angolo_orario, angolo, 0.01);
            trovata = true;
        }
    EXPECT_TRUE(trovata);

    const auto& chiamate = prova.p.vista.registrazione().chiamate();
    std::size_t ultima_traccia = 0, prima_stella = chiamate.size();
    for (std::size_t i = 0; i < chiamate.size(); ++i) {
        if (chiamate[i].colore == colore_traccia()) ultima_traccia = i;
        if (chiamate[i].colore == colore_palette(14)) prima_stella = std::min(prima_stella, i);
    }
    EXPECT_GT(prova.linee_traccia(), 100u);
    EXPECT_LT(ultima_traccia, prima_stella);
    EXPECT_TRUE(centro_stella(prova.p.vista.registrazione()));
}

// On each pattern, in each view, with the method's place and the observed one,
// the mark at the instant shown stands where the star is drawn: the track
// passes under the star, at its distance on an etched pattern.
TEST(TracciaFinestra, OnEveryPatternTheMarkOfTheInstantIsUnderTheStar) {
    for (Reticolo r : {Reticolo::semplice, Reticolo::orologio, Reticolo::cerchi, Reticolo::stelle})
        for (Visione v : {Visione::Radrizzata, Visione::Rovesciata})
            for (bool osservato : {false, true}) {
                SCOPED_TRACE(::testing::Message() << nome_reticolo(r) << " view " << static_cast<int>(v)
                                                  << (osservato ? " observed" : " mean"));
                prova::FormDiProva p({"23.00.00", "15/06/2025"});
                ImpostazioniAvvio a;
                a.longitudine = "12.5";
                a.fuso = "1";
                a.legale = true;
                a.visione = v;
                a.reticolo = r;
                a.traccia = true;
                a.latitudine_traccia = 41.9;
                if (osservato) {
                    a.luogo_apparente = true;
                    a.osservatore = Osservatore{41.9, {}};
                }
                p.form.imposta_avvio(a);
                p.avvia();
                const StatoForm& s = p.form.stato();
                ASSERT_TRUE(s.traccia);
                const auto stella = centro_stella(p.vista.registrazione());
                ASSERT_TRUE(stella);
                bool trovata = false;
                for (const MarcaTraccia& m : s.traccia->marche) {
                    if (m.etichetta != "23:00") continue;
                    const PosizioneStella qui = posto_traccia(s.geometria, r, s.polo, v, m.distanza, m.angolo_orario);
                    EXPECT_NEAR(qui.x, stella->x, twips_per_pixel);
                    EXPECT_NEAR(qui.y, stella->y, twips_per_pixel);
                    trovata = true;
                }
                EXPECT_TRUE(trovata);
            }
}

TEST(TracciaFinestra, TheTrackFollowsAStepAndStaysWithinItsNight) {
    Prova prova({"23.00.00", "15/06/2025"});
    const TracciaImmagine prima = *prova.p.form.stato().traccia;
    // An hour on, the same night: the same track.
    prova.p.form.clic("Command24");
    ASSERT_TRUE(prova.p.form.stato().traccia);
    EXPECT_EQ(prova.p.form.stato().traccia->angoli, prima.angoli);
    // A day on, the next night: begun a little later, the star a little further round.
    prova.p.form.clic("Command31");
    const StatoForm& s = prova.p.form.stato();
    ASSERT_TRUE(s.notte && s.traccia);
    EXPECT_NEAR(s.notte->inizio_ut - notte_civile(ut_estate(15, 16, 0), 12.5, 41.9).inizio_ut, 86400, 120);
    EXPECT_EQ(s.traccia->inizio.substr(0, 10), "2025-06-16");
    EXPECT_NE(s.traccia->angoli.front(), prima.angoli.front());
    EXPECT_GT(prova.linee_traccia(), 100u);
}

// A city chosen brings its own night: Oslo's, at 59.9 N and 10.75 E, is
// shorter than Rome's, and its star stands elsewhere at each instant.
TEST(TracciaFinestra, ACityChosenBringsItsNight) {
    Prova prova({"23.00.00", "15/06/2025"});
    prova.p.form.scegli_citta(CittaScelta{"Oslo", "10.75", 59.9, nullptr, Polo::nord, ""});
    const StatoForm& s = prova.p.form.stato();
    const NotteCivile oslo = notte_civile(ut_estate(15, 23, 0), 10.75, 59.9);
    ASSERT_TRUE(s.notte && s.traccia);
    EXPECT_EQ(s.notte->inizio_ut, oslo.inizio_ut);
    EXPECT_EQ(s.notte->fine_ut, oslo.fine_ut);
    EXPECT_LT(s.notte->fine_ut - s.notte->inizio_ut, 3 * ora);
    EXPECT_GT(prova.linee_traccia(), 20u);
}

TEST(TracciaFinestra, NoTrackAndACaptionThatSaysWhy) {
    const struct {
        const char* source;
        LetturaOrologio orologio;
        std::optional<double> latitudine;
        const char* didascalia;
    } casi[] = {
        {"no latitude known, as with a bare zone",
         {"23.00.00", "15/06/2025"},
         std::nullopt,
         didascalia_traccia_senza_latitudine},
        {"a midsummer night at 63.4 N", {"23.00.00", "21/06/2025"}, 63.4, didascalia_traccia_senza_buio},
        {"a year past the apparent place's", {"23.00.00", "15/06/2300"}, 41.9, didascalia_traccia_fuori_anni},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        Prova prova(c.orologio, c.latitudine);
        EXPECT_FALSE(prova.p.form.stato().traccia);
        EXPECT_EQ(prova.linee_traccia(), 0u);
        EXPECT_EQ(prova.p.vista.didascalia(Etichetta::traccia), c.didascalia);
        // The star as always.
        EXPECT_TRUE(centro_stella(prova.p.vista.registrazione()));
    }
}

TEST(TracciaFinestra, PolarNightGivesTheDayFromMeanNoonToNoon) {
    Prova prova({"23.00.00", "21/12/2025"}, 78.2);
    const StatoForm& s = prova.p.form.stato();
    ASSERT_TRUE(s.notte && s.traccia);
    EXPECT_EQ(s.notte->tipo, NotteCivile::Tipo::polare);
    // Mean noon at 12.5 E, 11:10 UT, stands on the clock's five minutes: both noons, 289 instants.
    EXPECT_EQ(s.traccia->angoli.size(), 24 * 12 + 1u);
    // Mean noon at 12.5 E on the clock of Rome's summer: 13:10.
    EXPECT_EQ(prova.p.vista.didascalia(Etichetta::traccia), "Notte polare: traccia di 24 ore dalle 13:10");
}

TEST(TracciaFinestra, TheKeySwitchesItAndWithoutItTheWindowIsAsBefore) {
    Prova senza({"23.00.00", "15/06/2025"}, 41.9, false);
    Prova con({"23.00.00", "15/06/2025"}, 41.9, true);
    EXPECT_EQ(senza.linee_traccia(), 0u);
    EXPECT_EQ(senza.p.vista.didascalia(Etichetta::traccia), "");
    EXPECT_FALSE(senza.p.form.stato().traccia);

    con.p.form.commuta_traccia();
    EXPECT_FALSE(con.p.form.con_traccia());
    EXPECT_EQ(con.p.vista.didascalia(Etichetta::traccia), "");
    EXPECT_TRUE(con.p.vista.registrazione() == senza.p.vista.registrazione());

    senza.p.form.commuta_traccia();
    EXPECT_TRUE(senza.p.form.con_traccia());
    EXPECT_GT(senza.linee_traccia(), 100u);
    EXPECT_TRUE(senza.p.form.luogo_mostrato().traccia);
}

// The night the clocks go back in Rome: the zone's rules give each instant
// its own offset, and the repeated hour is marked twice, once in each.
TEST(TracciaFinestra, ANightAcrossTheEndOfLegalTimeMarksTheRepeatedHourTwice) {
    prova::FormDiProva p({"22.00.00", "25/10/2025"});
    ImpostazioniAvvio a;
    a.longitudine = "12.5";
    a.fuso = "1";
    a.legale = true;
    a.traccia = true;
    a.latitudine_traccia = 41.9;
    a.regole_orologio = std::make_shared<RegoleRoma>();
    struct Fuso : FusoOrologio {
        FusoOrario al_momento(const LetturaOrologio&) const override { return {1, true}; }
        std::optional<ApprodoPasso> dopo_passo(const IstanteOrologio&, const FusoOrario&, const IstanteOrologio&,
                                               bool) const override {
            return std::nullopt;
        }
    } fuso;
    a.fuso_orologio = &fuso;
    p.form.imposta_avvio(a);
    p.avvia();
    const auto& t = p.form.stato().traccia;
    ASSERT_TRUE(t);
    int due_legale = 0, due_solare = 0;
    for (const MarcaTraccia& m : t->marche) {
        due_legale += m.etichetta == "02:00 +02:00";
        due_solare += m.etichetta == "02:00 +01:00";
    }
    EXPECT_EQ(due_legale, 1);
    EXPECT_EQ(due_solare, 1);
    EXPECT_EQ(t->inizio.substr(19), "+02:00");
    EXPECT_EQ(t->fine.substr(19), "+01:00");
}

}  // namespace
}  // namespace quorvane
