// SPDX-License-Identifier: MIT
#include "display/traccia.h"

#include <algorithm>
#include <cmath>

#include "display/twips.h"

namespace quorvane {
namespace {

// The longest arc between two points of the path drawn as one chord: a
// fraction of a pixel off the circle on the largest picture.
constexpr double passo_arco_gradi = 0.25;

constexpr double px = twips_per_pixel;

}  // namespace

Colore colore_traccia() { return colore_palette(10); }

// The path, the marks and the end rings in disegna_percorso all get their positions here, so they
// stay aligned on either kind of reticle.
PosizioneStella posto_traccia(const Geometria& g, Reticolo r, Polo polo, Visione visione, double distanza,
                              double angolo_orario) {
    if (r == Reticolo::semplice) return posizione_stella(g, angolo_orario, visione, polo);
    return posto_nello_schema(g, r, polo, visione, {distanza, angolo_orario});
}

void disegna_percorso(Superficie& s, const Geometria& g, const TracciaImmagine& t, Visione visione, Polo polo,
                      Reticolo reticolo) {
    // An instant without a matching distance counts as 0 degrees, so a shorter distanze is never
    // read past its end.
    const auto distanza = [&](std::size_t i) { return i < t.distanze.size() ? t.distanze[i] : 0.0; };
    const auto punto = [&](double angolo, double d) { return posto_traccia(g, reticolo, polo, visione, d, angolo); };
    const Colore colore = colore_traccia();
    for (std::size_t i = 0; i + 1 < t.angoli.size(); ++i) {
        const double a = t.angoli[i], b = t.angoli[i + 1];
        // A NaN angle drops both segments that touch it, leaving a gap in the path, and never
        // reaches the conversion to int below.
        if (!std::isfinite(a) || !std::isfinite(b)) continue;
        // The remainder lies between -180 and 180, so from 350 to 10 degrees the difference -340
        // becomes +20 and the path crosses north of zero instead of going back round.
        const double verso = std::remainder(b - a, 360.0);
        const double da_d = distanza(i), a_d = distanza(i + 1);
        // A turn of 20 degrees gives 80 chords; equal angles still give one, so a change of
        // distance alone is drawn.
        const int pezzi = std::max(1, static_cast<int>(std::ceil(std::fabs(verso) / passo_arco_gradi)));
        PosizioneStella da = punto(a, da_d);
        for (int k = 1; k <= pezzi; ++k) {
            const double f = static_cast<double>(k) / pezzi;
            // Angle and distance advance by the same fraction, which is exactly 1 at the last
            // chord.
            const PosizioneStella a_ = punto(a + verso * f, da_d + (a_d - da_d) * f);
            s.linea(static_cast<float>(da.x), static_cast<float>(da.y), static_cast<float>(a_.x),
                    static_cast<float>(a_.y), colore);
            da = a_;
        }
    }
    // The last point, which a line leaves out, and a lone instant.
    for (std::size_t i = 0; i < t.angoli.size(); ++i)
        if (const double a = t.angoli[i]; std::isfinite(a)) {
            const PosizioneStella p = punto(a, distanza(i));
            // One pixel long, since a line of no length would have no point left to show.
            s.linea(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.x + px),
                    static_cast<float>(p.y), colore);
        }
    const Colore bianco = colore_palette(15);
    for (const MarcaTraccia& m : t.marche) {
        const PosizioneStella p = punto(m.angolo_orario, m.distanza);
        s.cerchio(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(3 * px), bianco);
    }
    // With no angles, size() - 1 wraps to the largest value and the bounds test rejects both
    // indices.
    for (std::size_t i : {std::size_t{0}, t.angoli.size() - 1})
        if (i < t.angoli.size() && std::isfinite(t.angoli[i])) {
            const PosizioneStella p = punto(t.angoli[i], distanza(i));
            s.cerchio(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(6 * px), colore);
        }
}

}  // namespace quorvane
