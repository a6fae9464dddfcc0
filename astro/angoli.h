// SPDX-License-Identifier: MIT
#pragma once
// Degrees and radians: the conversion factors, for every part of the program.

#include <numbers>

namespace quorvane {

// pi / 180 and 180 / pi. As doubles they equal, bit for bit, the factors the
// window derives at start-up from 4 atan(1), and ERFA's ERFA_DD2R and
// ERFA_DR2D, so that an angle turned here matches one turned by either.
inline constexpr double radianti_per_grado = std::numbers::pi / 180;
inline constexpr double gradi_per_radiante = 180 / std::numbers::pi;

}  // namespace quorvane
