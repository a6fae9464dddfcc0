// SPDX-License-Identifier: MIT
#pragma once
#include <erfa.h>

#include "astro/luogo_apparente.h"

namespace quorvane {

// The apparent place along a series of instants, for one star. Within half a
// minute of the last instant computed in full (the node), the bias-precession-
// nutation matrix and the equation of the origins of the node are reused, and
// the Earth's barycentric place and velocity are carried from the node under
// the Sun's attraction; the Earth rotation angle is always taken afresh. An
// instant farther away becomes the next node, computed in full.
// Why half a minute: the frozen matrix drifts from the true one by up to
// 0.1 mas in a minute (measured over a million instants), and the reuse must
// stay within 0.1 mas of a full computation; in 30 s it stays within 0.05.
class SerieApparente {
public:
    static constexpr double riuso_secondi = 30;

    explicit SerieApparente(const StellaCatalogo& stella) : stella_(stella) {}

    LuogoApparente calcola(const ScaleTempo& tempo, double longitudine_gradi);

    // How many instants were computed in full so far.
    long nodi() const { return nodi_; }

private:
    StellaCatalogo stella_;
    bool con_nodo_ = false;
    long nodi_ = 0;
    double nodo_tt_1_ = 0, nodo_tt_2_ = 0;
    eraASTROM nodo_{};
    double nodo_equazione_origini_ = 0;
};

}  // namespace quorvane
