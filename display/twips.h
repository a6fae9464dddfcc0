// SPDX-License-Identifier: MIT
#pragma once
// The window's units. The display draws in twips; a screen shows pixels.

namespace quorvane {

// Twips per device-independent pixel, at the usual screen setting of 96
// dots an inch.
inline constexpr int twips_per_pixel = 15;

// The client area the window is designed for: 1024 x 768 pixels.
inline constexpr int larghezza_progetto = 15360;  // twips
inline constexpr int altezza_progetto = 11520;    // twips
inline constexpr int larghezza_progetto_px = larghezza_progetto / twips_per_pixel;
inline constexpr int altezza_progetto_px = altezza_progetto / twips_per_pixel;

}  // namespace quorvane
