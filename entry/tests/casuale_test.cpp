// SPDX-License-Identifier: MIT
// Random typing, pasting, focus losses and steps on the eight fields: whatever
// arrives, nothing crashes and every field is left holding a text that its own
// change check accepts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>

#include "app/tabella_controlli.h"
#include "astro/testo_campo.h"
#include "entry/controlli.h"
#include "entry/passi.h"
#include "testing/campi_memoria.h"
#include "testing/testo_accettato.h"

namespace quorvane {
namespace {

using prova::CampiMemoria;
using prova::testo_accettato;

// One generator with a fixed seed chooses each event, its field and its text, so a failing event
// number can be reached again by running the same build. Typing and pasting go through imposta,
// which sets off the change check, while focus losses and steps call their procedures directly on
// the same fields. State builds up from event to event, and after each of them all eight fields
// are examined.
constexpr std::uint32_t seme = 20000615;
constexpr int eventi = 200'000;

// Every draw comes from one engine, so adding, dropping or reordering a single draw changes all
// events that follow it.
class Generatore {
public:
    explicit Generatore(std::uint32_t seme) : caso_(seme) {}

    // Both ends are included, which is why callers pass a size minus one.
    int tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso_); }

    char carattere() {
        static const std::string comuni = "0123456789-+.eE \t,x";
        if (tra(0, 9) == 0) return static_cast<char>(tra(0, 255));  // any byte, NUL included
        return comuni[static_cast<std::size_t>(tra(0, static_cast<int>(comuni.size()) - 1))];
    }

    // Returns one of four kinds of text with equal chance: a fixed awkward one, up to 12 random
    // characters, a number of extreme size, or a small whole number.
    std::string incollato() {
        // clang-format off
        static const char* const fissi[] = {
            "1e308", "1e400", "-1e400", "1e-400", "-1e-320", "9999999999999999999999", "-0", "+5",
            "nan", "inf", "-inf", "0x1p3", " 12 ", "2.5", "59.9999", "-", "", "1.", ".5", "1e", "1e+",
            "31", "29", "2", "4294967298", "-2147483649", "  -180.0000001", "5.5e0",
        };
        // clang-format on
        switch (tra(0, 3)) {
            case 0: return fissi[tra(0, static_cast<int>(std::size(fissi)) - 1)];
            case 1: {
                std::string t;
                for (int n = tra(0, 12); n > 0; --n) t.push_back(carattere());
                return t;
            }
            // Reaches both ends of the double range: with the largest exponents ldexp overflows to
            // infinity.
            case 2: return testo_campo(std::ldexp(tra(-1000, 1000), tra(-60, 1030)));
            // From -40 to 70 the values fall on both sides of the month, day, hour, minute and
            // second bounds.
            default: return std::to_string(tra(-40, 70));
        }
    }

    Campo campo() { return prova::tutti_i_campi[static_cast<std::size_t>(tra(0, 7))]; }

private:
    std::mt19937 caso_;
};

std::string descrivi(const CampiMemoria& campi) {
    std::string d;
    for (Campo c : prova::tutti_i_campi) d += " [" + campi.testo(c) + "]";
    return d;
}

TEST(Casuale, EveryFieldStaysAcceptedWhateverArrives) {
    std::cout << "random events: " << eventi << ", seed " << seme << '\n';
    Generatore g(seme);
    CampiMemoria campi;

    for (int n = 0; n < eventi; ++n) {
        const Campo campo = g.campo();
        std::string testo = campi.testo(campo);
        // Of ten equal chances, four are a keystroke, two a step button, and one each a backspace,
        // a paste, a focus loss and an auto-run tick. A backspace drawn for an empty field falls
        // through to the step button branch.
        const int tipo = g.tra(0, 9);
        if (tipo <= 3) {  // a keystroke at some place in the text
            testo.insert(static_cast<std::size_t>(g.tra(0, static_cast<int>(testo.size()))), 1, g.carattere());
            campi.imposta(campo, testo);
        } else if (tipo == 4 && !testo.empty()) {  // backspace
            testo.erase(static_cast<std::size_t>(g.tra(0, static_cast<int>(testo.size()) - 1)), 1);
            campi.imposta(campo, testo);
        } else if (tipo == 5) {
            campi.imposta(campo, g.incollato());
        } else if (tipo == 6) {
            controllo_uscita(campo, campi, campi.pulisci);
        } else if (tipo <= 8) {
            const auto& p = pulsanti_passo[static_cast<std::size_t>(g.tra(0, 17))];
            esegui_passo(p.unita, p.quantita, p.riporto, campi);
        } else {
            const auto& c = corse_automatiche[static_cast<std::size_t>(g.tra(0, 5))];
            esegui_passo(c.unita, c.quantita, c.riporto, campi);
        }

        // All the fields and not just campo, since a step writes six of them whichever was drawn.
        for (Campo c : prova::tutti_i_campi) {
            if (!testo_accettato(c, campi.testo(c))) {
                FAIL() << "event " << n << " (kind " << tipo << ") left field " << static_cast<int>(c)
                       << " not accepted:" << descrivi(campi);
            }
        }
        campi.azzera_conteggi();
    }
}

}  // namespace
}  // namespace quorvane
