// SPDX-License-Identifier: MIT
#include "entry/passi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

#include "app/tabella_controlli.h"
#include "entry/calendario.h"
#include "testing/campi_memoria.h"

namespace quorvane {
namespace {

using prova::CampiMemoria;
using Testi = std::array<std::string, 6>;

// Enters the texts through imposta, from the year to the seconds, so each one that changes its
// field runs that field's check, just as typing would. An empty text put into a field still empty
// runs none.
void riempi(CampiMemoria& campi, const Testi& testi) {
    for (std::size_t i = 0; i < testi.size(); ++i) campi.imposta(prova::campi_data_ora[i], testi[i]);
    // Entering the texts may itself have caused redraws and has logged writes. Both are cleared
    // here so that a test counts only what the step does afterwards.
    campi.azzera_conteggi();
}

// Looks the button up by name and returns a reference to the table's own entry. An unknown name
// throws, so a mistyped command in a test case fails that test instead of stepping by some other
// amount.
const PulsantePasso& pulsante(std::string_view nome) {
    for (const auto& p : pulsanti_passo)
        if (p.nome == nome) return p;
    throw std::out_of_range(std::string(nome));
}

TEST(Tabelle, StepButtonsAreTheEighteenOfThePanel) {
    struct Atteso {
        const char* nome;
        const char* didascalia;
        Unita unita;
        double quantita;
        Riporto riporto;
    };
    // The sign of the amount gives the direction: "<" goes with a negative step and ">" with a
    // positive one.
    const Atteso attesi[] = {
        {"Command28", "<", Unita::anno, -1, incremento_aa},    {"Command27", ">", Unita::anno, 1, incremento_aa},
        {"Command30", "<", Unita::mese, -1, incremento_mm},    {"Command29", ">", Unita::mese, 1, incremento_mm},
        {"Command40", "<", Unita::giorno, -5, incremento_gg},  {"Command39", ">", Unita::giorno, 5, incremento_gg},
        {"Command32", "<", Unita::giorno, -1, incremento_gg},  {"Command31", ">", Unita::giorno, 1, incremento_gg},
        {"Command26", "<", Unita::ore, -1, incremento_hh},     {"Command24", ">", Unita::ore, 1, incremento_hh},
        {"Command35", "<", Unita::minuti, -5, incremento_mn},  {"Command36", ">", Unita::minuti, 5, incremento_mn},
        {"Command20", "<", Unita::minuti, -1, incremento_mn},  {"Command21", ">", Unita::minuti, 1, incremento_mn},
        {"Command37", "<", Unita::secondi, -5, incremento_sc}, {"Command38", ">", Unita::secondi, 5, incremento_sc},
        {"Command22", "<", Unita::secondi, -1, incremento_sc}, {"Command23", ">", Unita::secondi, 1, incremento_sc},
    };
    // Equal sizes, together with finding each of these distinct names below, leave no room for an
    // extra button in the table. The order of the entries is not checked.
    ASSERT_EQ(std::size(attesi), pulsanti_passo.size());
    for (const Atteso& a : attesi) {
        SCOPED_TRACE(a.nome);
        const PulsantePasso& p = pulsante(a.nome);
        EXPECT_EQ(p.didascalia, a.didascalia);
        EXPECT_EQ(p.unita, a.unita);
        EXPECT_EQ(p.quantita, a.quantita);
        EXPECT_EQ(p.riporto, a.riporto);
    }
}

TEST(Tabelle, AutoRunsAreTheSixTimers) {
    struct Atteso {
        const char* pulsante;
        const char* didascalia;
        int timer;
        Unita unita;
        double quantita;
        Riporto riporto;
    };
    // The seconds runs move by 60, a whole minute, so the seconds field keeps its value while the
    // minute changes: 8:59:30.25 goes to 9:00:30.25.
    const Atteso attesi[] = {
        {"Command55", ">>", 1, Unita::giorno, 1, incremento_gg},
        {"Command58", "<<", 2, Unita::giorno, -1, incremento_gg},
        {"Command56", ">>", 3, Unita::minuti, 3, incremento_mn},
        {"Command59", "<<", 4, Unita::minuti, -3, incremento_mn},
        {"Command57", ">>", 5, Unita::secondi, 60, incremento_sc},
        {"Command60", "<<", 6, Unita::secondi, -60, incremento_sc},
    };
    ASSERT_EQ(std::size(attesi), corse_automatiche.size());
    for (const Atteso& a : attesi) {
        SCOPED_TRACE(a.pulsante);
        // Declared as a pointer, so this compiles only where the table's iterators are plain
        // pointers.
        const auto* c = std::find_if(corse_automatiche.begin(), corse_automatiche.end(),
                                     [&](const CorsaAutomatica& c) { return c.pulsante == a.pulsante; });
        // Must be an ASSERT: going on after a failed search would dereference the end of the
        // table.
        ASSERT_NE(c, corse_automatiche.end());
        EXPECT_EQ(c->didascalia, a.didascalia);
        EXPECT_EQ(c->timer, a.timer);
        EXPECT_EQ(c->unita, a.unita);
        EXPECT_EQ(c->quantita, a.quantita);
        EXPECT_EQ(c->riporto, a.riporto);
    }
    EXPECT_EQ(intervallo_corsa_ms, 200);
}

// One set takes the names of both tables, so a step button and an auto-run cannot share a name
// either. Timer numbers must differ too, because premi takes the first run whose number matches.
TEST(Tabelle, NoButtonNamedTwice) {
    std::set<std::string_view> nomi;
    for (const auto& p : pulsanti_passo) EXPECT_TRUE(nomi.insert(p.nome).second) << p.nome;
    for (const auto& c : corse_automatiche) EXPECT_TRUE(nomi.insert(c.pulsante).second) << c.pulsante;
    std::set<int> timer;
    for (const auto& c : corse_automatiche) EXPECT_TRUE(timer.insert(c.timer).second) << c.timer;
}

// One step, with the six texts before and after it in the order of campi_data_ora. The texts are
// compared exactly, so spaces count: a stepped number that is not negative has a leading space ("
// 2024"), a negative one does not ("-1"), and a bound put in by a field's check has none either
// ("59").
struct CasoPasso {
    const char* source;
    const char* comando;  // a step button, or "TimerN" for a tick of that timer
    Testi prima;
    Testi dopo;
};

// A failing case is named by its source.
void PrintTo(const CasoPasso& c, std::ostream* os) { *os << c.source; }

// clang-format off
const CasoPasso casi_passo[] = {
    {"minute up at 23:59 on 31 December", "Command21",
     {" 2023", " 12", " 31", " 23", " 59", " 0"}, {" 2024", " 1", " 1", " 0", " 0", " 0"}},
    {"minute up with every field empty", "Command21",
     {"", "", "", "", "", ""}, {" 0", "1", "1", " 0", " 1", " 0"}},
    {"second up at 59", "Command23",
     {"2024", "5", "5", "10", "10", "59"}, {" 2024", " 5", " 5", " 10", " 11", " 0"}},
    {"second down at 0", "Command22",
     {"2024", "5", "5", "10", "10", "0"}, {" 2024", " 5", " 5", " 10", " 9", " 59"}},
    {"five seconds up from a fraction", "Command38",
     {"2024", "5", "5", "10", "10", "56.5"}, {" 2024", " 5", " 5", " 10", " 11", " 1.5"}},
    // 4.5 - 5 leaves 59.5 seconds, which the field shows as its bound.
    {"five seconds down from 4.5", "Command37",
     {"2024", "5", "5", "10", "10", "4.5"}, {" 2024", " 5", " 5", " 10", " 9", "59"}},
    {"hour down at midnight of 1 March, leap year", "Command26",
     {"2024", "3", "1", "0", "30", "0"}, {" 2024", " 2", " 29", " 23", " 30", " 0"}},
    {"five days down from 3 March", "Command40",
     {"2023", "3", "3", "12", "0", "0"}, {" 2023", " 2", " 26", " 12", " 0", " 0"}},
    {"five days up from 28 December", "Command39",
     {"2023", "12", "28", "12", "0", "0"}, {" 2024", " 1", " 2", " 12", " 0", " 0"}},
    {"month up from 31 January", "Command29",
     {"2024", "1", "31", "0", "0", "0"}, {" 2024", " 2", " 29", " 0", " 0", " 0"}},
    {"month down from 31 January", "Command30",
     {"2024", "1", "31", "0", "0", "0"}, {" 2023", " 12", " 31", " 0", " 0", " 0"}},
    {"year up from 29 February", "Command27",
     {"2024", "2", "29", "0", "0", "0"}, {" 2025", " 2", " 28", " 0", " 0", " 0"}},
    {"year down into negative years", "Command28",
     {"0", "6", "1", "0", "0", "0"}, {"-1", " 6", " 1", " 0", " 0", " 0"}},
    {"a year beyond any double empties", "Command27",
     {"1e400", "6", "1", "0", "0", "0"}, {"", " 6", " 1", " 0", " 0", " 0"}},
    {"a fractional hour stays a fraction", "Command24",
     {"2024", "6", "1", "12.5", "0", "0"}, {" 2024", " 6", " 1", " 13.5", " 0", " 0"}},
    {"day auto-run at 31 December", "Timer1",
     {"1999", "12", "31", "8", "0", "0"}, {" 2000", " 1", " 1", " 8", " 0", " 0"}},
    {"day auto-run backwards at 1 March 1900", "Timer2",
     {"1900", "3", "1", "8", "0", "0"}, {" 1900", " 2", " 28", " 8", " 0", " 0"}},
    {"minute auto-run across the hour", "Timer3",
     {"2024", "6", "1", "8", "58", "0"}, {" 2024", " 6", " 1", " 9", " 1", " 0"}},
    {"minute auto-run backwards across the year", "Timer4",
     {"2000", "1", "1", "0", "1", "0"}, {" 1999", " 12", " 31", " 23", " 58", " 0"}},
    {"second auto-run keeps the seconds", "Timer5",
     {"2024", "6", "1", "8", "59", "30.25"}, {" 2024", " 6", " 1", " 9", " 0", " 30.25"}},
    {"second auto-run backwards keeps the seconds", "Timer6",
     {"2024", "6", "1", "8", "0", "59"}, {" 2024", " 6", " 1", " 7", " 59", " 59"}},
};
// clang-format on

IstanteCivile premi(std::string_view comando, CampiMemoria& campi) {
    if (comando.starts_with("Timer")) {
        // Reads the last character only, so the timer number has to be a single digit: "Timer3"
        // gives 3.
        const int n = comando.back() - '0';
        for (const auto& c : corse_automatiche)
            if (c.timer == n) return esegui_passo(c.unita, c.quantita, c.riporto, campi);
        throw std::out_of_range(std::string(comando));
    }
    const PulsantePasso& p = pulsante(comando);
    return esegui_passo(p.unita, p.quantita, p.riporto, campi);
}

class Passi : public testing::TestWithParam<CasoPasso> {};

TEST_P(Passi, StepReadsTheFieldsAndWritesThemBack) {
    const CasoPasso& c = GetParam();
    CampiMemoria campi;
    // Goes through the checks, unlike carica, so the step starts from what the fields hold after
    // entry.
    riempi(campi, c.prima);
    premi(c.comando, campi);
    EXPECT_EQ(campi.data_ora(), c.dopo);
}

// Each row of the table becomes a test of its own, so adding a case takes nothing more than a new
// row.
INSTANTIATE_TEST_SUITE_P(Passi, Passi, testing::ValuesIn(casi_passo));

// The fields are left as constructed, all empty. The returned month and day are 0, although the
// table's case with the same start ends with "1" in both fields: the result holds the computed
// values, not the texts as the checks left them.
TEST(Passi, EmptyFieldsStepFromZero) {
    CampiMemoria campi;
    const IstanteCivile s = premi("Command21", campi);
    EXPECT_EQ(s.anno, 0);
    EXPECT_EQ(s.mese, 0);
    EXPECT_EQ(s.giorno, 0);
    EXPECT_EQ(s.ore, 0);
    EXPECT_EQ(s.minuti, 1);
    EXPECT_EQ(s.secondi, 0);
}

// Only a write that changes a field's text runs its check, and so redraws.
TEST(Passi, RedrawsOncePerChangedField) {
    struct Caso {
        const char* source;
        const char* comando;
        int ridisegni;
    };
    const Caso casi[] = {
        {"one minute up: only the minutes change", "Command21", 1},
        {"one year up: only the year changes", "Command27", 1},
        {"a day up at the end of May: day and month", "Command31", 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        CampiMemoria campi;
        // The leading spaces matter. They match the form in which the step writes numbers, so an
        // unchanged field gets an identical text and no redraw. With "2024" here, writing back "
        // 2024" would count as a change. For the third case, 31 May goes to 1 June, which changes
        // two fields.
        riempi(campi, {" 2024", " 5", " 31", " 10", " 10", " 0"});
        premi(c.comando, campi);
        EXPECT_EQ(campi.ridisegni, c.ridisegni);
    }
}

// Within a month, a day, an hour or a minute any step and the opposite step
// together give back the fields as they were.
TEST(Passi, StepAndOppositeStepRestoreTheFields) {
    // The texts are already in the form the step writes, so they can be compared directly. The
    // seconds are chosen so that no step lands between 59 and 60, where the field shows 59 and
    // loses the fraction: 4.5 less 5 would not come back. Several instants cross a boundary, as 1
    // March 1900 at 00:03 less five minutes, which is 28 February at 23:58.
    const Testi istanti[] = {
        {" 2023", " 12", " 31", " 23", " 59", " 59"},   {" 2024", " 1", " 1", " 0", " 0", " 0"},
        {" 2024", " 2", " 29", " 23", " 58", " 30.25"}, {" 1900", " 3", " 1", " 0", " 3", " 3.25"},
        {" 2000", " 2", " 28", " 12", " 0", " 59"},     {"-1", " 12", " 30", " 0", " 57", " 0"},
    };
    for (const auto& p : pulsanti_passo) {
        // For example, 31 January 2024 and a month up gives 29 February, and a month down from
        // there does not return to the 31st.
        if (p.unita == Unita::anno || p.unita == Unita::mese) continue;  // month ends are clipped
        for (const Testi& istante : istanti) {
            SCOPED_TRACE(std::string(p.nome) + " from" + istante[0] + istante[1] + istante[2] + istante[3] +
                         istante[4] + istante[5]);
            CampiMemoria campi;
            riempi(campi, istante);
            esegui_passo(p.unita, p.quantita, p.riporto, campi);
            // Starts from the texts the first step left in the fields, so the round trip also
            // covers writing the numbers and reading them again.
            esegui_passo(p.unita, -p.quantita, p.riporto, campi);
            EXPECT_EQ(campi.data_ora(), istante);
        }
    }
}

// Keeps the timers and button states in memory. timer_attivo answers from the same set that
// avvia_timer and ferma_timer change, which is how a second click finds its timer running.
class ComandiFinti : public ComandiCorsa {
public:
    bool timer_attivo(int timer) const override { return attivi.count(timer) != 0; }
    void avvia_timer(int timer) override { attivi.insert(timer); }
    void ferma_timer(int timer) override { attivi.erase(timer); }
    void abilita_pulsante(std::string_view nome, bool abilitato) override { abilitati[std::string(nome)] = abilitato; }

    std::set<int> attivi;
    std::map<std::string, bool> abilitati;
};

TEST(Corsa, ClickStartsThenStopsItsOwnTimer) {
    for (const auto& corsa : corse_automatiche) {
        SCOPED_TRACE(corsa.pulsante);
        ComandiFinti comandi;
        // All the buttons start enabled. Without this, operator[] would create a missing name as
        // false, and a button that was never touched would pass for a disabled one.
        for (const auto& c : corse_automatiche) comandi.abilitati[std::string(c.pulsante)] = true;

        commuta_corsa(corsa, corse_automatiche, comandi);
        EXPECT_EQ(comandi.attivi, std::set<int>{corsa.timer});
        // Only the clicked button stays enabled, since it is also the one that stops the run:
        // after Command55, timer 1 runs and the other five buttons are disabled.
        for (const auto& c : corse_automatiche)
            EXPECT_EQ(comandi.abilitati[std::string(c.pulsante)], c.pulsante == corsa.pulsante) << c.pulsante;

        commuta_corsa(corsa, corse_automatiche, comandi);
        EXPECT_TRUE(comandi.attivi.empty());
        for (const auto& c : corse_automatiche) EXPECT_TRUE(comandi.abilitati[std::string(c.pulsante)]) << c.pulsante;
        // Setting a name outside the table would have added an entry to the map, so an unchanged
        // size shows that no other button was touched.
        EXPECT_EQ(comandi.abilitati.size(), corse_automatiche.size());
    }
}

}  // namespace
}  // namespace quorvane
