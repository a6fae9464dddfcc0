// SPDX-License-Identifier: MIT
#include "display/stella.h"

#include <cmath>
#include <numbers>

#include "astro/angoli.h"

namespace quorvane {

namespace {

constexpr double frazione_anello = 0.85;  // the star sits halfway across the ring
constexpr const char* transito_superiore = "Transito al Meridiano Superiore";
constexpr const char* transito_inferiore = "Transito al Meridiano Inferiore";

// Past this many twips of radius the disk would be millions of lines: a
// window of that size does not exist, so such a radius is a fault upstream.
constexpr double raggio_disco_massimo = 1e6;

}  // namespace

Colore colore_stella() { return colore_palette(14); }

PosizioneStella posizione_stella(const Geometria& g, double angolo_orario, Visione visione, Polo polo) {
    // The hour angle plus a quarter turn, in radians.
    const double angolo_schermo = (angolo_orario - 90) * radianti_per_grado + std::numbers::pi;
    // The south mirrors the northern picture left to right.
    const double dx =
        (descrizione_polo(polo).specchio ? -1 : 1) * g.raggio * frazione_anello * std::cos(angolo_schermo);
    const double dy = g.raggio * frazione_anello * std::sin(angolo_schermo);
    switch (visione) {
        case Visione::Radrizzata: return {g.centro_x + dx, g.centro_y - dy, transito_superiore, transito_inferiore};
        case Visione::SemiRadrizzata: return {g.centro_x - dx, g.centro_y - dy, transito_superiore, transito_inferiore};
        case Visione::Rovesciata: break;
    }
    return {g.centro_x - dx, g.centro_y + dy, transito_inferiore, transito_superiore};
}

void disegna_stella(Superficie& superficie, double raggio, double x, double y) {
    // No outline circle is drawn first: the disk would cover it.
    const double n = std::floor(raggio / 50);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(n) || n > raggio_disco_massimo) return;

    const Colore giallo = colore_stella();
    for (double i = -n; i <= n; ++i) {
        const double semicorda = std::sqrt(n * n - i * i);
        superficie.linea(static_cast<float>(x + i), static_cast<float>(y - semicorda), static_cast<float>(x + i),
                         static_cast<float>(y + semicorda), giallo);
        superficie.linea(static_cast<float>(x - semicorda), static_cast<float>(y + i),
                         static_cast<float>(x + semicorda), static_cast<float>(y + i), giallo);
    }
}

}  // namespace quorvane
