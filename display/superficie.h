// SPDX-License-Identifier: MIT
#pragma once
// The drawing surface of the window, as the display needs it. Coordinates are
// twips from the top-left corner of the client area, x to the right, y down.

#include <cstdint>
#include <optional>

namespace quorvane {

struct Colore {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Colore, Colore) = default;
};

inline constexpr Colore sfondo{0, 0, 0};             // background: black
inline constexpr Colore primo_piano{128, 255, 255};  // a circle drawn without a colour of its own

// The classic 16-colour palette, by index 0 to 15 (11 light cyan, 14 light
// yellow, 15 bright white). An index outside 0..15 gives black.
Colore colore_palette(int indice);

class Superficie {
public:
    virtual ~Superficie() = default;
    // Fills the whole surface with the background colour.
    virtual void cancella() = 0;
    // A solid line one pixel wide; the last point is left out, as on the classic surface.
    virtual void linea(float x1, float y1, float x2, float y2, Colore colore) = 0;
    // The outline of a full circle, one pixel wide; no colour means the foreground colour.
    virtual void cerchio(float x, float y, float raggio, std::optional<Colore> colore) = 0;
};

}  // namespace quorvane
