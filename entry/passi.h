// SPDX-License-Identifier: MIT
#pragma once
// What the eighteen step buttons and the six auto-run buttons with their
// timers do; the control table gives each button its unit and amount.

#include <array>
#include <span>
#include <string_view>

#include "astro/istante_civile.h"
#include "entry/campi_scrivibili.h"

namespace quorvane {

enum class Unita { anno, mese, giorno, ore, minuti, secondi };

// Hours, minutes and seconds measure time itself; days, months and years the calendar.
constexpr bool misura_tempo(Unita unita) {
    return unita == Unita::ore || unita == Unita::minuti || unita == Unita::secondi;
}

using Riporto = void (*)(IstanteCivile&, Campi&);

struct PulsantePasso {
    std::string_view nome;        // Command28 ...
    std::string_view didascalia;  // "<" or ">"
    Unita unita;
    double quantita;  // signed amount of one press
    Riporto riporto;  // the carry procedure of the unit
};

struct CorsaAutomatica {
    std::string_view pulsante;    // Command55 ... Command60
    std::string_view didascalia;  // ">>" or "<<"
    int timer;                    // 1 to 6: Timer1 ... Timer6
    Unita unita;
    double quantita;  // signed amount of one tick
    Riporto riporto;
};

inline constexpr int intervallo_corsa_ms = 200;

// The unit's value of an instant.
double& valore_di(Unita unita, IstanteCivile& s);

// One step, without the recompute that follows it: reads Text1..Text6 with
// valore_campo, adds the amount to the unit's value and runs the carry
// procedure, which writes the six fields back. Returns the instant reached,
// as the carry left it.
IstanteCivile esegui_passo(Unita unita, double quantita, Riporto riporto, Campi& campi);

// What the auto-run needs of the window: its six timers and the enabled state
// of the six auto-run buttons.
class ComandiCorsa {
public:
    virtual ~ComandiCorsa() = default;
    virtual bool timer_attivo(int timer) const = 0;
    virtual void avvia_timer(int timer) = 0;
    virtual void ferma_timer(int timer) = 0;
    virtual void abilita_pulsante(std::string_view nome, bool abilitato) = 0;
};

// The click on an auto-run button: stops its running timer and enables all
// the auto-run buttons (tutte), or starts the timer and leaves only this
// button enabled. Moves nothing.
void commuta_corsa(const CorsaAutomatica& corsa, std::span<const CorsaAutomatica> tutte, ComandiCorsa& comandi);

}  // namespace quorvane
