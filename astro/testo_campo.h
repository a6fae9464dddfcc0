// SPDX-License-Identifier: MIT
#pragma once
// Number <-> text conversions of the entry fields and readouts. All three are
// independent of the C and C++ locales: "." is the decimal point everywhere.

#include <string>
#include <string_view>

namespace quorvane {

// The number the text begins with. Blanks, tabs and line feeds are skipped
// wherever they stand; then an optional sign, digits, an optional "." with
// digits and an optional exponent are read, stopping at the first other
// character. A text that does not begin with a number gives 0. A magnitude
// beyond the range of a double gives an infinity of its sign.
double valore_campo(std::string_view testo);

// True when the whole text, apart from leading and trailing blanks, is one
// number: an optional sign, digits with at most one ".", an optional exponent.
// Only "." is taken as a decimal separator, whatever the user's settings, so
// that every text it accepts reads back through valore_campo as written.
bool testo_numerico(std::string_view testo);

// The text written for a number: at most 15 significant digits, shortest form,
// "." as decimal point, no trailing zeros, no 0 before the point below 1, and a
// blank in place of the sign when the number is not negative:
// 2024 -> " 2024", 0.5 -> " .5", -3 -> "-3". Magnitudes from 1e15 up and below
// 1e-4 use an exponent: " 1e+15", " 1.5e-05". Non-finite values give " inf",
// "-inf" and " nan".
std::string testo_campo(double valore);

// The value a field shows for a number, read back: valore_campo of testo_campo.
inline double valore_scritto(double valore) { return valore_campo(testo_campo(valore)); }

// The shortest text that reads back as the same double, "." as the decimal
// point: 1 -> "1", 5.5 -> "5.5", -3.5 -> "-3.5", 0.1 -> "0.1". Non-finite
// values give "inf", "-inf" and "nan".
std::string testo_breve(double valore);

}  // namespace quorvane
