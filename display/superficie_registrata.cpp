// SPDX-License-Identifier: MIT
#include "display/superficie_registrata.h"

#include <algorithm>

namespace quorvane {

// Turns each drawing call into one Chiamata appended to a single vector, and answers the counts by
// scanning that vector anew, so no tally has to be kept in step with it. A clear empties the
// vector and then stores itself as the first entry.
void SuperficieRegistrata::cancella() {
    chiamate_.clear();
    chiamate_.push_back({});
}

void SuperficieRegistrata::linea(float x1, float y1, float x2, float y2, Colore colore) {
    chiamate_.push_back({Chiamata::Tipo::linea, x1, y1, x2, y2, 0, colore});
}

void SuperficieRegistrata::cerchio(float x, float y, float raggio, std::optional<Colore> colore) {
    // x2 and y2 are zero for a circle, so equal circles compare equal.
    chiamate_.push_back({Chiamata::Tipo::cerchio, x, y, 0, 0, raggio, colore});
}

std::size_t SuperficieRegistrata::linee() const {
    return static_cast<std::size_t>(std::ranges::count(chiamate_, Chiamata::Tipo::linea, &Chiamata::tipo));
}

std::size_t SuperficieRegistrata::linee(Colore colore) const {
    return static_cast<std::size_t>(std::ranges::count_if(
        chiamate_, [colore](const Chiamata& c) { return c.tipo == Chiamata::Tipo::linea && c.colore == colore; }));
}

std::size_t SuperficieRegistrata::cerchi() const {
    return static_cast<std::size_t>(std::ranges::count(chiamate_, Chiamata::Tipo::cerchio, &Chiamata::tipo));
}

}  // namespace quorvane
