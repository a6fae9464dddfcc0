// SPDX-License-Identifier: MIT
#include "app/finestra/scala_progetto.h"

#include <algorithm>
#include <cmath>

#include "display/twips.h"

namespace quorvane {

namespace {

constexpr double larghezza_pixel = double{larghezza_progetto} / twips_per_pixel;
constexpr double altezza_pixel = double{altezza_progetto} / twips_per_pixel;
constexpr double scala_minima = 1.0 / 1024;

// Halves go up, for negative values too: -0.5 gives 0, where std::round would give -1.
int arrotonda(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

double ScalaProgetto::x(double twips) const { return margine_x + twips / twips_per_pixel * scala; }
double ScalaProgetto::y(double twips) const { return margine_y + twips / twips_per_pixel * scala; }

RettangoloPixel ScalaProgetto::rettangolo(int sinistra, int alto, int larghezza, int altezza) const {
    // Sizes are differences of rounded edges: at scale 0.5, design pixels 0..1 and 1..2 come out 1
    // and 0 wide, with no gap.
    const int x0 = arrotonda(x(sinistra)), y0 = arrotonda(y(alto));
    return {x0, y0, arrotonda(x(sinistra + larghezza)) - x0, arrotonda(y(alto + altezza)) - y0};
}

int ScalaProgetto::pixel(double pixel_progetto) const { return std::max(1, arrotonda(pixel_progetto * scala)); }

ScalaProgetto scala_per(int larghezza, int altezza) {
    // For 1920 x 1080 this is min(1.875, 1.40625) = 1.40625, leaving margins of 240 at the sides
    // and 0 above. For 0 x 0 the minimum applies, and the margins are slightly negative.
    const double scala = std::max(scala_minima, std::min(larghezza / larghezza_pixel, altezza / altezza_pixel));
    return {scala, (larghezza - larghezza_pixel * scala) / 2, (altezza - altezza_pixel * scala) / 2};
}

}  // namespace quorvane
