// SPDX-License-Identifier: MIT
#pragma once
// The Gregorian calendar's facts, for every year: also before 1582, and for
// years no integer type holds.

#include <optional>

namespace quorvane {

// Leap-year test on the year rounded to the nearest whole number (half to
// even): divisible by 4, and by 400 when divisible by 100. False for a year
// that is not finite.
bool anno_bisestile(double anno);

// Days in the month (January is 1), February having 29 in a leap year;
// nothing for a month that is not a whole number 1..12.
std::optional<int> giorni_del_mese(double mese, bool bisestile);

}  // namespace quorvane
