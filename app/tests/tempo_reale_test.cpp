// SPDX-License-Identifier: MIT
// Live mode with a fake clock: each wake-up shows the clock as "adesso" reads
// it and sets the next one for the clock's next second; the gestures that
// move the instant away from the clock end it; without it nothing changes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/tabella_controlli.h"
#include "app/tests/lettura_disegno.h"
#include "astro/testo_campo.h"
#include "testing/form_di_prova.h"

namespace quorvane {
namespace {

const LetturaOrologio sera{"21.30.00", "15/07/2025"};

// The star and the readouts that "adesso" gives on a window whose clock shows the reading.
struct Quadro {
    std::array<std::string, 6> campi;
    std::optional<Punto> stella;
    Letture6 letture;
};

Quadro quadro(const prova::VistaMemoria& vista) {
    return {campi_data_ora(vista), centro_stella(vista.registrazione()), letture(vista)};
}

Quadro con_adesso(const LetturaOrologio& lettura) {
    prova::FormDiProva prova(sera);
    prova.avvia();
    prova.orologio.lettura = lettura;
    prova.vista.premi("Command33");
    return quadro(prova.vista);
}

void stesso_quadro(const Quadro& a, const Quadro& b) {
    EXPECT_EQ(a.campi, b.campi);
    EXPECT_EQ(a.letture, b.letture);
    ASSERT_TRUE(a.stella && b.stella);
    EXPECT_EQ(a.stella->x, b.stella->x);
    EXPECT_EQ(a.stella->y, b.stella->y);
}

bool vivo(const prova::FormDiProva& prova) {
    return prova.form.in_tempo_reale() && prova.vista.didascalia(Etichetta::tempo_reale) == "in tempo reale" &&
           prova.vista.sveglia().has_value();
}

bool spento(const prova::FormDiProva& prova) {
    return !prova.form.in_tempo_reale() && prova.vista.didascalia(Etichetta::tempo_reale).empty() &&
           !prova.vista.sveglia().has_value();
}

TEST(TempoReale, CtrlLReadsTheClockAtOnceAndWakesAtItsNextSecond) {
    prova::FormDiProva prova(sera);
    prova.avvia();
    prova.orologio.lettura = {"21.30.07", "15/07/2025"};
    prova.orologio.al_secondo_ms = 370;
    const int letture_prima = prova.orologio.letture;

    prova.form.commuta_tempo_reale();
    EXPECT_TRUE(vivo(prova));
    EXPECT_EQ(prova.orologio.letture, letture_prima + 1);
    EXPECT_EQ(prova.vista.sveglia(), 370);
    stesso_quadro(quadro(prova.vista), con_adesso(prova.orologio.lettura));

    prova.form.commuta_tempo_reale();
    EXPECT_TRUE(spento(prova));
    EXPECT_EQ(prova.vista.testo(Campo::secondi), testo_campo(7));
}

// Across a minute, an hour, a day, a month and a year: each wake-up shows what
// "adesso" would, and the next wake-up is the clock's next second, as the
// clock says after the recompute.
TEST(TempoReale, EachWakeUpShowsTheClockAsAdessoDoes) {
    const LetturaOrologio istanti[] = {
        {"21.30.01", "15/07/2025"}, {"21.30.59", "15/07/2025"}, {"21.31.00", "15/07/2025"},
        {"23.59.59", "31/12/2025"}, {"0.00.00", "01/01/2026"},
    };
    prova::FormDiProva prova(sera);
    prova.avvia();
    prova.form.commuta_tempo_reale();
    int ms = 1000;
    for (const LetturaOrologio& istante : istanti) {
        SCOPED_TRACE(istante.data + " " + istante.ora);
        prova.orologio.lettura = istante;
        prova.orologio.al_secondo_ms = --ms;
        prova.vista.suona_sveglia();
        EXPECT_TRUE(vivo(prova));
        EXPECT_EQ(prova.vista.sveglia(), ms);
        stesso_quadro(quadro(prova.vista), con_adesso(istante));
    }
}

// A wake-up a little before the second turns changes nothing and wakes again
// at the turn; one that comes late, or after wake-ups skipped (a hidden
// window), shows the clock as it is then: never behind it.
TEST(TempoReale, AnEarlyWakeUpWaitsAndALateOneCatchesUp) {
    prova::FormDiProva prova(sera);
    prova.avvia();
    prova.form.commuta_tempo_reale();
    const int cambi = prova.vista.cambi();
    const SuperficieRegistrata disegno = prova.vista.registrazione();
    prova.orologio.al_secondo_ms = 2;
    prova.vista.suona_sveglia();
    EXPECT_EQ(prova.vista.cambi(), cambi);
    EXPECT_TRUE(prova.vista.registrazione() == disegno);
    EXPECT_EQ(prova.vista.sveglia(), 2);

    prova.orologio.lettura = {"21.30.09", "15/07/2025"};
    prova.orologio.al_secondo_ms = 640;
    prova.vista.suona_sveglia();
    EXPECT_EQ(prova.vista.sveglia(), 640);
    stesso_quadro(quadro(prova.vista), con_adesso(prova.orologio.lettura));
}

TEST(TempoReale, WhatMovesTheInstantOffTheClockEndsItAndNothingElseDoes) {
    struct Caso {
        const char* gesto;
        std::function<void(prova::VistaMemoria&)> fai;
        bool finisce;
    };
    const Caso casi[] = {
        {"a second's >", [](prova::VistaMemoria& v) { v.premi("Command23"); }, true},
        {"a day's 5 <", [](prova::VistaMemoria& v) { v.premi("Command40"); }, true},
        {"the seconds' auto-run", [](prova::VistaMemoria& v) { v.premi("Command57"); }, true},
        {"imposta", [](prova::VistaMemoria& v) { v.premi("Command25"); }, true},
        {"a digit typed into the seconds", [](prova::VistaMemoria& v) { v.digita(Campo::secondi, "1"); }, true},
        {"a year pasted", [](prova::VistaMemoria& v) { v.incolla(Campo::anno, "2030"); }, true},
        {"the month emptied", [](prova::VistaMemoria& v) { v.incolla(Campo::mese, ""); }, true},
        {"adesso", [](prova::VistaMemoria& v) { v.premi("Command33"); }, false},
        {"calcola", [](prova::VistaMemoria& v) { v.premi("Command34"); }, false},
        {"another view", [](prova::VistaMemoria& v) { v.premi("Option3"); }, false},
        {"legal time", [](prova::VistaMemoria& v) { v.premi("Command1"); }, false},
        {"a longitude typed", [](prova::VistaMemoria& v) { v.digita(Campo::longitudine, "5"); }, false},
        {"the focus leaving the seconds", [](prova::VistaMemoria& v) { v.lascia(Campo::secondi); }, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.gesto);
        prova::FormDiProva prova(sera);
        prova.avvia();
        prova.form.commuta_tempo_reale();
        c.fai(prova.vista);
        if (!c.finisce) {
            EXPECT_TRUE(vivo(prova));
            continue;
        }
        EXPECT_TRUE(spento(prova));
        // The instant the gesture made stays: the clock no longer writes it.
        const auto campi = campi_data_ora(prova.vista);
        prova.orologio.lettura = {"21.30.05", "15/07/2025"};
        prova.vista.suona_sveglia();
        prova.form.sveglia();
        EXPECT_EQ(campi_data_ora(prova.vista), campi);
    }
}

// "adesso" is one reading, live or not; going live stops a running auto-run,
// which would otherwise move the fields off the clock at its next tick.
TEST(TempoReale, AdessoIsOneReadingAndGoingLiveStopsAnAutoRun) {
    prova::FormDiProva prova(sera);
    prova.avvia();
    prova.vista.premi("Command33");
    EXPECT_TRUE(spento(prova));

    const CorsaAutomatica& minuti = corse_automatiche[1];
    prova.vista.premi(minuti.pulsante);
    ASSERT_TRUE(prova.vista.timer_attivo(minuti.timer));
    prova.form.commuta_tempo_reale();
    EXPECT_TRUE(vivo(prova));
    EXPECT_FALSE(prova.vista.timer_attivo(minuti.timer));
    for (const CorsaAutomatica& corsa : corse_automatiche) EXPECT_TRUE(prova.vista.pulsante_abilitato(corsa.pulsante));
}

// --live starts live with the very picture of a start without it; without it
// nothing is ever live.
TEST(TempoReale, StartingLiveDrawsTheSamePictureAndOnlyAddsTheCaption) {
    prova::FormDiProva senza(sera);
    senza.avvia();
    EXPECT_TRUE(spento(senza));
    EXPECT_FALSE(senza.form.luogo_mostrato().tempo_reale);

    prova::FormDiProva con(sera);
    ImpostazioniAvvio avvio;
    avvio.tempo_reale = true;
    con.form.imposta_avvio(avvio);
    con.avvia();
    EXPECT_TRUE(vivo(con));
    EXPECT_TRUE(con.form.luogo_mostrato().tempo_reale);
    EXPECT_TRUE(con.vista.registrazione() == senza.vista.registrazione());
    EXPECT_EQ(con.orologio.letture, senza.orologio.letture);
    for (Etichetta e : tutte_le_etichette)
        if (e != Etichetta::tempo_reale) EXPECT_EQ(con.vista.didascalia(e), senza.vista.didascalia(e));
}

}  // namespace
}  // namespace quorvane
