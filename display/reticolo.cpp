// SPDX-License-Identifier: MIT
#include "display/reticolo.h"

#include <array>
#include <cmath>

#include "astro/angoli.h"

namespace quorvane {

namespace {

// Fractions of the reticle radius R.
constexpr double frazione_croce = 0.1;          // centre circle and the length of the spokes
constexpr double frazione_base_grande = 0.75;   // base of the four large pointers
constexpr double frazione_base_piccola = 0.78;  // base of the 24 small pointers
constexpr double frazione_anello_interno = 0.8;
constexpr double frazione_tacca_interna = 0.815;  // outer end of the inner minor ticks
constexpr double frazione_tacca_esterna = 0.885;  // inner end of the outer minor ticks
constexpr double frazione_anello_esterno = 0.9;

// A pointer's base is an arc of 101 points, from i = -50 to 50 steps either side of its axis.
constexpr int passi_base = 50;

struct Punto {
    double x, y;
};

// The cosine and sine of an angle, worked out once for every point drawn on it.
struct Direzione {
    double cos, sin;
};

class Disegno {
public:
    Disegno(Superficie& superficie, const Geometria& g) : superficie_(superficie), g_(g), colore_(colore_palette(11)) {}

    // Angle a in degrees, clockwise on the screen from the right.
    Direzione direzione(double a) const { return {std::cos(a * radianti_per_grado), std::sin(a * radianti_per_grado)}; }

    // The point in that direction at the given fraction of the radius.
    Punto punto(Direzione d, double frazione) const {
        const double r = frazione * g_.raggio;
        return {g_.centro_x + r * d.cos, g_.centro_y + r * d.sin};
    }
    Punto punto(double a, double frazione) const { return punto(direzione(a), frazione); }

    void linea(Punto da, Punto a) {
        superficie_.linea(static_cast<float>(da.x), static_cast<float>(da.y), static_cast<float>(a.x),
                          static_cast<float>(a.y), colore_);
    }

    void cerchio(double frazione, std::optional<Colore> colore) {
        superficie_.cerchio(static_cast<float>(g_.centro_x), static_cast<float>(g_.centro_y),
                            static_cast<float>(frazione * g_.raggio), colore);
    }

    void tacca(Direzione d, double da, double fino) { linea(punto(d, da), punto(d, fino)); }

    // The 101 steps across a pointer's base, i * semiapertura / 50 degrees
    // for i = -50 to 50, as turns to apply to its axis.
    using Scarti = std::array<Direzione, 2 * passi_base + 1>;
    Scarti scarti(double semiapertura) const {
        Scarti scarti;
        for (int i = -passi_base; i <= passi_base; ++i)
            scarti[static_cast<std::size_t>(i + passi_base)] = direzione(i * semiapertura / passi_base);
        return scarti;
    }

    // A triangular pointer on axis a: a fan of lines from the tip on the inner
    // ring to each base point, then the short lines joining the base points.
    // A base point's direction is the axis turned by its step: the sum
    // formulas give cos and sin of a + step to within an ulp or two, which no
    // single-precision coordinate can tell, for a tenth of the cost of taking
    // them anew for all 28 x 101 points.
    void indice(double a, const Scarti& scarti, double frazione_base) {
        const Direzione asse = direzione(a);
        const Punto punta = punto(asse, frazione_anello_interno);
        std::array<Punto, 2 * passi_base + 1> base;
        for (std::size_t i = 0; i < base.size(); ++i) {
            const Direzione d = scarti[i];
            base[i] = punto({asse.cos * d.cos - asse.sin * d.sin, asse.sin * d.cos + asse.cos * d.sin}, frazione_base);
        }
        for (const Punto& q : base) linea(punta, q);
        for (std::size_t i = 1; i < base.size(); ++i) linea(base[i], base[i - 1]);
    }

    Punto centro() const { return {g_.centro_x, g_.centro_y}; }

private:
    Superficie& superficie_;
    const Geometria& g_;
    Colore colore_;
};

}  // namespace

void disegna_reticolo(Superficie& superficie, const Geometria& geometria) {
    superficie.cancella();
    Disegno d(superficie, geometria);

    // The angles advance by repeated addition; every step used here is a
    // binary fraction, so the loops land exactly on 360.
    for (double a = 15; a <= 360; a += 15) d.tacca(d.direzione(a), frazione_anello_interno, frazione_anello_esterno);

    d.cerchio(frazione_anello_interno, colore_palette(11));
    d.cerchio(frazione_anello_esterno, colore_palette(11));
    d.cerchio(frazione_croce, std::nullopt);

    for (double a = 90; a <= 360; a += 90) d.linea(d.centro(), d.punto(a, frazione_croce));

    for (double a = 3.75; a <= 360; a += 3.75) {
        const Direzione direzione = d.direzione(a);
        d.tacca(direzione, frazione_tacca_esterna, frazione_anello_esterno);
        d.tacca(direzione, frazione_anello_interno, frazione_tacca_interna);
    }

    const auto scarti_grandi = d.scarti(3.5), scarti_piccoli = d.scarti(1);
    for (double a = 90; a <= 360; a += 90) d.indice(a, scarti_grandi, frazione_base_grande);
    for (double a = 15; a <= 360; a += 15) d.indice(a, scarti_piccoli, frazione_base_piccola);
}

}  // namespace quorvane
