// SPDX-License-Identifier: MIT
#include "app/calc/transiti.h"

#include <cmath>

#include "astro/tempo_siderale.h"
#include "display/quadrante.h"

namespace quorvane {
namespace {

// The hour angle grows by one turn in a sidereal day: velocita_siderale
// degrees in a day of mean solar time.
constexpr double gradi_al_secondo = velocita_siderale / 86400;
// In hundredths of a second of time this serves twice: a start closer than this to the target
// counts as being on it, and a smaller correction ends the iteration.
constexpr double precisione_s = 0.01;
constexpr int iterazioni_massime = 12;

// -180 < a <= 180.
double attorno_a_zero(double gradi) {
    // fmod keeps the sign of its argument and stays within one turn, so a single addition or
    // subtraction is enough: 350 becomes -10, and -180 becomes 180.
    double a = std::fmod(gradi, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

std::optional<std::string> transito(double ut0, double angolo0, double bersaglio, const OrigineFuso& origine,
                                    Polo polo) {
    // The way still to go, forward: from 350 degrees to a target of 0 it is 10 degrees, about 2393
    // s.
    double mancano = angolo_orario_ridotto(bersaglio - angolo0);
    if (mancano * 240 < precisione_s) mancano += 360;  // at the transit now: the next one
    double ut = ut0 + mancano / gradi_al_secondo;
    for (int i = 0; i < iterazioni_massime; ++i) {
        const double angolo = angolo_orario_a(ut, origine, polo);
        if (!std::isfinite(angolo)) return std::nullopt;
        // The signed difference lets a trial that overshot move back as well as forward.
        const double correzione = attorno_a_zero(angolo - bersaglio) / gradi_al_secondo;
        ut -= correzione;
        if (std::fabs(correzione) < precisione_s) break;
    }
    return testo_istante(origine.al_ut(ut, true).first);
}

}  // namespace

double angolo_orario_a(double ut, const OrigineFuso& origine, Polo polo) {
    const auto [locale, impostazione] = origine.al_ut(ut, false);
    return calcola(locale, impostazione, Visione::Radrizzata, polo).stato.angolo_orario;
}

Transiti prossimi_transiti(const Calcolo& c, const OrigineFuso& origine) {
    Transiti t;
    if (!std::isfinite(c.ut_secondi) || !std::isfinite(c.stato.angolo_orario)) return t;
    t.superiore = transito(c.ut_secondi, c.stato.angolo_orario, 0, origine, c.stato.polo);
    t.inferiore = transito(c.ut_secondi, c.stato.angolo_orario, 180, origine, c.stato.polo);
    return t;
}

}  // namespace quorvane
