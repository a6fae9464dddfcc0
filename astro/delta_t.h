// SPDX-License-Identifier: MIT
#pragma once

namespace quorvane {

// Delta T = TT - UT1, seconds, for a decimal year (the published expressions
// take year + (month - 0.5) / 12; any instant's own decimal year does as well).
// The polynomial expressions of Espenak and Meeus, "Five Millennium Canon of
// Solar Eclipses", NASA/TP-2006-214141, section 2.6, pieces from 1700 on.
// Valid from 1700 on; the pieces after 2005 are extrapolations of the
// Morrison-Stephenson parabola, uncertain by about a minute at 2200. Years
// before 1700 get the 1700-1800 piece, which the caller's range check keeps
// from happening.
double delta_t_espenak_meeus(double anno_decimale);

}  // namespace quorvane
