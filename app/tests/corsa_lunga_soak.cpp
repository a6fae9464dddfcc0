// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "entry/controlli.h"
#include "testing/form_di_prova.h"
#include "testing/testo_accettato.h"

namespace quorvane {
namespace {

using prova::testo_accettato;

// Resident set size of this process, bytes (the second figure of /proc/self/statm, in pages).
long residente_byte() {
    std::ifstream statm("/proc/self/statm");
    long totale = 0, residente = 0;
    statm >> totale >> residente;
    return residente * sysconf(_SC_PAGESIZE);
}

int numero_tick() {
    const char* valore = std::getenv("QUORVANE_SOAK_TICKS");
    return valore ? std::atoi(valore) : 100000;
}

TEST(CorsaLunga, DayForwardForAHundredThousandTicksWithFlatMemory) {
    const int tick = numero_tick();
    const int tick_riscaldamento = tick / 10;
    ASSERT_GT(tick_riscaldamento, 0);

    prova::FormDiProva prova;
    prova.avvia();
    prova::VistaMemoria& vista = prova.vista;
    vista.premi("Command55");  // ">>" beside the day: Timer1, one day per tick
    ASSERT_TRUE(vista.timer_attivo(1));

    const auto inizio = std::chrono::steady_clock::now();
    long residente_riscaldato = 0;
    for (int n = 1; n <= tick; ++n) {
        vista.scatta(1);
        for (Campo c : {Campo::anno, Campo::mese, Campo::giorno, Campo::ore, Campo::minuti, Campo::secondi,
                        Campo::longitudine, Campo::fuso})
            ASSERT_TRUE(testo_accettato(c, vista.testo(c))) << "tick " << n << ": " << vista.testo(c);
        if (n == tick_riscaldamento) residente_riscaldato = residente_byte();
    }
    const std::chrono::duration<double> durata = std::chrono::steady_clock::now() - inizio;
    const long residente_finale = residente_byte();

    std::cout << "ticks: " << tick << " in " << durata.count() << " s (" << durata.count() / tick * 1e6
              << " us per tick)\n"
              << "resident: " << residente_riscaldato / 1024 << " KiB after " << tick_riscaldamento << " ticks, "
              << residente_finale / 1024 << " KiB after " << tick << '\n'
              << "instant reached: " << vista.testo(Campo::giorno) << vista.testo(Campo::mese)
              << vista.testo(Campo::anno) << '\n';

    // The day moved on: about 274 years for 100,000 days.
    EXPECT_GT(prova.form.stato().istante.anno, 2000 + tick / 366);
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps freed blocks in its quarantine on purpose, so the
    // resident size climbs to the quarantine's limit; there its leak check at
    // exit stands in for this figure.
    GTEST_SKIP() << "resident size is not flat under AddressSanitizer's quarantine";
#endif
    // Nothing may accumulate per tick; a little slack for the allocator.
    EXPECT_LE(residente_finale, residente_riscaldato + 1024 * 1024);
}

}  // namespace
}  // namespace quorvane
