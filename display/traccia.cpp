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

void disegna_percorso(Superficie& s, const Geometria& g, const TracciaImmagine& t, Visione visione, Polo polo) {
    const auto punto = [&](double angolo) { return posizione_stella(g, angolo, visione, polo); };
    const Colore colore = colore_traccia();
    for (std::size_t i = 0; i + 1 < t.angoli.size(); ++i) {
        const double a = t.angoli[i], b = t.angoli[i + 1];
        if (!std::isfinite(a) || !std::isfinite(b)) continue;
        const double verso = std::remainder(b - a, 360.0);
        const int pezzi = std::max(1, static_cast<int>(std::ceil(std::fabs(verso) / passo_arco_gradi)));
        PosizioneStella da = punto(a);
        for (int k = 1; k <= pezzi; ++k) {
            const PosizioneStella a_ = punto(a + verso * k / pezzi);
            s.linea(static_cast<float>(da.x), static_cast<float>(da.y), static_cast<float>(a_.x),
                    static_cast<float>(a_.y), colore);
            da = a_;
        }
    }
    // The last point, which a line leaves out, and a lone instant.
    for (double a : t.angoli)
        if (std::isfinite(a)) {
            const PosizioneStella p = punto(a);
            s.linea(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.x + px),
                    static_cast<float>(p.y), colore);
        }
    const Colore bianco = colore_palette(15);
    for (const MarcaTraccia& m : t.marche) {
        const PosizioneStella p = punto(m.angolo_orario);
        s.cerchio(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(3 * px), bianco);
    }
    for (double a : {t.angoli.empty() ? NAN : t.angoli.front(), t.angoli.empty() ? NAN : t.angoli.back()})
        if (std::isfinite(a)) {
            const PosizioneStella p = punto(a);
            s.cerchio(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(6 * px), colore);
        }
}

}  // namespace quorvane
