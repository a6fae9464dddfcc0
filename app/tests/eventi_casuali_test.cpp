// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "astro/testo_campo.h"
#include "entry/calendario.h"
#include "entry/controlli.h"
#include "testing/form_di_prova.h"
#include "testing/testo_accettato.h"

namespace quorvane {
namespace {

using prova::testo_accettato;

// The eight editable fields, used both to draw an event's target and to check the whole form after
// it. The draw in the test takes an index from 0 to 7, so it has to change together with the
// length of this array.
constexpr Campo tutti_i_campi[] = {Campo::anno,   Campo::mese,    Campo::giorno,      Campo::ore,
                                   Campo::minuti, Campo::secondi, Campo::longitudine, Campo::fuso};

// The enumerator's value is the index, so the names must stay in the order of Campo. No entry is
// called Text7: index 6 gives Text8 and index 7 gives Text9.
const char* nome_campo(Campo campo) {
    static const char* const nomi[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text9"};
    return nomi[static_cast<int>(campo)];
}

// Every button and option of the window.
std::vector<std::string> controlli_cliccabili() {
    // Both loops include their upper bound: 5 names here, 21 from Command20 to Command40 and 6
    // from Command55 to Command60, 32 in all.
    std::vector<std::string> nomi = {"Command1", "Command3", "Option1", "Option2", "Option3"};
    for (int n = 20; n <= 40; ++n) nomi.push_back("Command" + std::to_string(n));
    for (int n = 55; n <= 60; ++n) nomi.push_back("Command" + std::to_string(n));
    return nomi;
}

// Source of the random choices. All draws share one generator, so the seed and the order of the
// calls fix the whole run; a draw added or moved changes the events that follow it.
class Caso {
public:
    explicit Caso(std::uint32_t seme) : generatore_(seme) {}

    // Both ends are included, so an index into a container needs its size less one as the upper
    // bound; minimo must not exceed massimo.
    int tra(int minimo, int massimo) { return std::uniform_int_distribution<int>(minimo, massimo)(generatore_); }

    // Mostly digits, with every character the checks treat specially, and now
    // and then a whole number at the edges of a double's range.
    std::string testo() {
        static const char* const estremi[] = {
            "1e308", "-1e308", "1e400", "-1e-400", "2147483648", "-2147483649.5", "99999999999999999999", "nan", "inf",
            "-0",    ".5",     "-.",    "1e",      "0x1A",       "59.9999"};
        // One call in ten returns one of the 15 fixed texts, at index 0 to 14.
        if (tra(0, 9) == 0) return estremi[tra(0, std::size(estremi) - 1)];
        // Repeating the digits sets the odds: 40 of the 49 characters are digits, so roughly four
        // draws in five give one.
        static const std::string caratteri = "0123456789012345678901234567890123456789.-+eE ,\tx";
        std::string risultato;
        // The length is drawn once, from 0 to 6; a length of 0 gives the empty text, so emptied
        // fields are tried too.
        for (int i = tra(0, 6); i > 0; --i) risultato += caratteri[tra(0, static_cast<int>(caratteri.size()) - 1)];
        return risultato;
    }

private:
    std::mt19937 generatore_;
};

// The environment variable replaces the default count. Text that does not start with a number
// becomes 0 through atoi, and the loop then runs no event.
int numero_eventi() {
    const char* valore = std::getenv("QUORVANE_EVENTI_CASUALI");
    return valore ? std::atoi(valore) : 100000;
}

// One form lives through all the events, so each starts from whatever the earlier ones left:
// half-edited fields, a running timer, another view. The rules are checked after every event,
// which ties a failure to the event that caused it.
TEST(EventiCasuali, EveryFieldStaysAcceptedByItsCheck) {
    const std::uint32_t seme = 20000615;
    const int eventi = numero_eventi();
    std::cout << "random events: " << eventi << ", seed " << seme << '\n';

    Caso caso(seme);
    const std::vector<std::string> controlli = controlli_cliccabili();
    prova::FormDiProva prova;
    prova.avvia();
    prova::VistaMemoria& vista = prova.vista;

    for (int evento = 0; evento < eventi; ++evento) {
        // Drawn for every event, even for the clicks and ticks that do not use it.
        const Campo campo = tutti_i_campi[caso.tra(0, 7)];
        std::string descrizione;
        // Weights out of ten: 3 for typing, 2 for pasting, 1 for leaving a field, 3 for a click
        // and 1 for a tick.
        switch (caso.tra(0, 9)) {
            case 0:
            case 1:
            case 2: {
                const std::string testo = caso.testo();
                descrizione = std::string("type '") + testo + "' into " + nome_campo(campo);
                vista.digita(campo, testo);
                break;
            }
            case 3:
            case 4: {
                const std::string testo = caso.testo();
                descrizione = std::string("paste '") + testo + "' into " + nome_campo(campo);
                vista.incolla(campo, testo);
                break;
            }
            case 5:
                descrizione = std::string("leave ") + nome_campo(campo);
                vista.lascia(campo);
                break;
            case 6:
            case 7:
            case 8: {
                const std::string& nome = controlli[caso.tra(0, static_cast<int>(controlli.size()) - 1)];
                descrizione = "click " + nome;
                vista.premi(nome);
                break;
            }
            default: {
                // The random number stands only while no timer runs, and then the tick goes to a
                // stopped timer. Otherwise the running one replaces it, so that automatic runs
                // really advance.
                int timer = caso.tra(1, 6);
                for (int n = 1; n <= 6; ++n)
                    if (vista.timer_attivo(n)) timer = n;
                descrizione = "tick of Timer" + std::to_string(timer);
                vista.scatta(timer);
                break;
            }
        }

        int attivi = 0;
        for (int n = 1; n <= 6; ++n) attivi += vista.timer_attivo(n);
        // No two automatic runs may be active together; none at all is fine.
        bool valido = attivi <= 1;
        for (Campo c : tutti_i_campi) valido = valido && testo_accettato(c, vista.testo(c));
        // The form's typed instant and place are what its fields show, whatever arrived.
        const StatoForm& stato = prova.form.stato();
        // Read afresh from the window, to be compared with what the form has stored.
        const IstanteCivile campi_letti = leggi_data_ora(vista);
        // Comparing bits is stricter than ==: it tells 0 from -0, and it would accept a NaN that
        // has the same bits on both sides.
        for (auto valore : {&IstanteCivile::anno, &IstanteCivile::mese, &IstanteCivile::giorno, &IstanteCivile::ore,
                            &IstanteCivile::minuti, &IstanteCivile::secondi})
            valido = valido && std::bit_cast<std::uint64_t>(stato.istante.*valore) ==
                                   std::bit_cast<std::uint64_t>(campi_letti.*valore);
        // Here plain == is used, so 0 and -0 count as equal, while a NaN would fail.
        valido = valido && stato.luogo.longitudine == valore_campo(vista.testo(Campo::longitudine)) &&
                 stato.luogo.fuso_orario == valore_campo(vista.testo(Campo::fuso));
        if (!valido) {
            std::string campi;
            for (Campo c : tutti_i_campi) campi += " [" + vista.testo(c) + "]";
            // FAIL leaves the test at once, so the report shows the first event that broke a rule,
            // with the fields as it left them.
            FAIL() << "after event " << evento << " (" << descrizione << "): fields" << campi << ", running timers "
                   << attivi << ", or the form's state is not what they show";
        }
    }
}

}  // namespace
}  // namespace quorvane
