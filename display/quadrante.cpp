// SPDX-License-Identifier: MIT
#include "display/quadrante.h"

#include <cmath>

#include "astro/angoli.h"

namespace quorvane {
namespace {

constexpr double minuti_quadrante = 12 * 60;  // one turn of the dial
constexpr double secondi_giorno = 24 * 3600;  // one turn of the hour angle, seconds of time

}  // namespace

double angolo_orario_ridotto(double angolo_orario) {
    if (!std::isfinite(angolo_orario)) return angolo_orario;
    double ridotto = std::fmod(angolo_orario, 360.0);  // exact
    if (ridotto < 0) ridotto += 360;
    // A tiny negative remainder plus 360 rounds to 360 itself.
    return ridotto >= 360 ? 0.0 : ridotto + 0.0;  // + 0.0: no "-0"
}

std::string testo_ore_minuti_secondi(double angolo_orario) {
    if (!std::isfinite(angolo_orario)) return {};
    const double secondi_totali =
        std::fmod(std::round(angolo_orario_ridotto(angolo_orario) / 360 * secondi_giorno), secondi_giorno);
    const long totale = static_cast<long>(secondi_totali);
    return std::to_string(totale / 3600) + "h " + std::to_string(totale / 60 % 60) + "m " +
           std::to_string(totale % 60) + "s";
}

std::string testo_ore_minuti(double angolo_orario) {
    if (!std::isfinite(angolo_orario)) return {};
    constexpr double minuti_giorno = secondi_giorno / 60;
    const long totale = static_cast<long>(
        std::fmod(std::round(angolo_orario_ridotto(angolo_orario) / 360 * minuti_giorno), minuti_giorno));
    return std::to_string(totale / 60) + "h " + std::to_string(totale % 60) + "m";
}

std::string lettura_quadrante_scarti(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0 && dy == 0)) return {};
    // Clockwise from the top of the picture, whose y grows downward.
    double gradi = std::atan2(dx, -dy) * gradi_per_radiante;
    if (gradi < 0) gradi += 360;
    const long minuti = static_cast<long>(std::round(gradi / 360 * minuti_quadrante)) % 720;
    const long ore = minuti / 60 == 0 ? 12 : minuti / 60;
    const long resto = minuti % 60;
    return std::to_string(ore) + (resto < 10 ? ":0" : ":") + std::to_string(resto);
}

std::string lettura_quadrante(double angolo_orario, Visione visione, Polo polo) {
    if (!std::isfinite(angolo_orario)) return {};
    // The star placed on a unit reticle round the origin, as the window places it.
    const PosizioneStella stella = posizione_stella({0, 0, 1}, angolo_orario_ridotto(angolo_orario), visione, polo);
    return lettura_quadrante_scarti(stella.x, stella.y);
}

}  // namespace quorvane
