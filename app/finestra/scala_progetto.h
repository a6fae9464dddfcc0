// SPDX-License-Identifier: MIT
#pragma once
// How the window's design fills a client area of any size: the whole design,
// controls and picture alike, enlarged or reduced by one scale the same both
// ways, as large as the area allows, and centred, the rest left as margins.
// At the design size the scale is 1 and there are no margins.

namespace quorvane {

struct RettangoloPixel {
    int x, y, larghezza, altezza;
    friend constexpr bool operator==(const RettangoloPixel&, const RettangoloPixel&) = default;
};

struct ScalaProgetto {
    double scala = 1;                     // pixels of the client area per design pixel
    double margine_x = 0, margine_y = 0;  // pixels left of and above the design

    // A design position, twips, in pixels of the client area.
    double x(double twips) const;
    double y(double twips) const;

    // A design box, twips, in whole pixels. Its edges are rounded each on its
    // own, so that boxes that meet in the design meet on the screen.
    RettangoloPixel rettangolo(int sinistra, int alto, int larghezza, int altezza) const;

    // A design size in pixels (a font's), at this scale: whole, and at least 1.
    int pixel(double pixel_progetto) const;

    friend constexpr bool operator==(const ScalaProgetto&, const ScalaProgetto&) = default;
};

// The scale and margins for a client area of that many pixels: the scale is
// min(width / 1024, height / 768). An area with no extent gives the smallest
// scale that still has one, so that nothing divides by 0.
ScalaProgetto scala_per(int larghezza, int altezza);

}  // namespace quorvane
