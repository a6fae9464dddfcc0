// SPDX-License-Identifier: MIT
#pragma once
// A drawing surface that only remembers what it is asked to draw: the twin of
// the window's surface for tests, and the call list that a rasterizing surface
// replays.

#include <cstddef>
#include <optional>
#include <vector>

#include "display/superficie.h"

namespace quorvane {

struct Chiamata {
    enum class Tipo { cancella, linea, cerchio };
    Tipo tipo = Tipo::cancella;
    float x1 = 0, y1 = 0;          // start of a line, or centre of a circle (twips)
    float x2 = 0, y2 = 0;          // end of a line
    float raggio = 0;              // radius of a circle
    std::optional<Colore> colore;  // none: a circle in the foreground colour
    friend bool operator==(const Chiamata&, const Chiamata&) = default;
};

// Records every call in order. The recording holds what the surface shows:
// cancella() drops every call made before it, so a recording starts with the
// last clear (or with the first drawing, if nothing has cleared it yet).
class SuperficieRegistrata : public Superficie {
public:
    void cancella() override;
    void linea(float x1, float y1, float x2, float y2, Colore colore) override;
    void cerchio(float x, float y, float raggio, std::optional<Colore> colore) override;

    const std::vector<Chiamata>& chiamate() const { return chiamate_; }
    std::size_t linee() const;
    std::size_t linee(Colore colore) const;  // the lines of that colour only
    std::size_t cerchi() const;

    // Same calls in the same order, with the same coordinates and colours.
    friend bool operator==(const SuperficieRegistrata& a, const SuperficieRegistrata& b) {
        return a.chiamate_ == b.chiamate_;
    }

private:
    std::vector<Chiamata> chiamate_;
};

}  // namespace quorvane
