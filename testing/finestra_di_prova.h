// SPDX-License-Identifier: MIT
#pragma once
// The reticle's place in a window and a star's hour angle, for the drawing tests.

#include "display/geometria.h"

namespace quorvane::prova {

struct FinestraDiProva : Geometria {
    double angolo_orario = 0;  // degrees
};

inline Geometria geometria(const FinestraDiProva& f) { return f; }

}  // namespace quorvane::prova
