// SPDX-License-Identifier: MIT
#include "app/calc/transiti.h"

#include <cmath>
#include <functional>

#include "astro/serie_apparente.h"
#include "astro/stella_del_polo.h"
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

// The hour angle, degrees, at an instant of Universal Time; NaN where there is none.
using AngoloOrario = std::function<double(double ut)>;

std::optional<std::string> transito(double ut0, double angolo0, double bersaglio, const OrigineFuso& origine,
                                    const AngoloOrario& angolo_orario) {
    double mancano = angolo_orario_ridotto(bersaglio - angolo0);
    if (mancano * 240 < precisione_s) mancano += 360;  // at the transit now: the next one
    double ut = ut0 + mancano / gradi_al_secondo;
    for (int i = 0; i < iterazioni_massime; ++i) {
        const double angolo = angolo_orario(ut);
        if (!std::isfinite(angolo)) return std::nullopt;
        const double correzione = attorno_a_zero(angolo - bersaglio) / gradi_al_secondo;
        ut -= correzione;
        if (std::fabs(correzione) < precisione_s) break;
    }
    return testo_istante(origine.al_ut(ut, true).first);
}

// The hour angle of the place shown: the observed one with an observer.
double angolo_del_posto(const PostoApparente& p) {
    return p.osservato ? p.osservato->angolo_orario : p.luogo.angolo_orario;
}

double angolo_apparente_a(double ut, const OrigineFuso& origine, Polo polo, SerieApparente& serie,
                          const std::optional<Osservatore>& osservatore) {
    const auto [locale, impostazione] = origine.al_ut(ut, false);
    Calcolo c = calcola(locale, impostazione, Visione::Radrizzata, polo);
    if (aggiungi_apparente(c, serie, osservatore)) return std::nan("");
    return angolo_del_posto(*c.apparente);
}

}  // namespace

double angolo_orario_a(double ut, const OrigineFuso& origine, Polo polo) {
    const auto [locale, impostazione] = origine.al_ut(ut, false);
    return calcola(locale, impostazione, Visione::Radrizzata, polo).stato.angolo_orario;
}

std::optional<double> angolo_orario_apparente_a(double ut, const OrigineFuso& origine, Polo polo,
                                                const std::optional<Osservatore>& osservatore) {
    SerieApparente serie(stella_del_polo(polo));
    const double angolo = angolo_apparente_a(ut, origine, polo, serie, osservatore);
    if (!std::isfinite(angolo)) return std::nullopt;
    return angolo;
}

Transiti prossimi_transiti(const Calcolo& c, const OrigineFuso& origine) {
    Transiti t;
    if (!std::isfinite(c.ut_secondi) || !std::isfinite(c.stato.angolo_orario)) return t;
    const Polo polo = c.stato.polo;
    double angolo0 = c.stato.angolo_orario;
    AngoloOrario angolo = [&](double ut) { return angolo_orario_a(ut, origine, polo); };
    // Kept for the whole search: the iterations after the first lie within
    // seconds of each other and reuse its work.
    SerieApparente serie(stella_del_polo(polo));
    if (c.apparente) {
        const auto& osservatore = c.apparente->osservatore;
        angolo0 = angolo_del_posto(*c.apparente);
        angolo = [&, osservatore](double ut) { return angolo_apparente_a(ut, origine, polo, serie, osservatore); };
    }
    t.superiore = transito(c.ut_secondi, angolo0, 0, origine, angolo);
    t.inferiore = transito(c.ut_secondi, angolo0, 180, origine, angolo);
    return t;
}

}  // namespace quorvane
