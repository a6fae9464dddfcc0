// SPDX-License-Identifier: MIT
#pragma once
// Days and seconds of the proleptic Gregorian calendar, with astronomical
// year numbering (year 0 is 1 BC), the calendar the date fields step in.

#include <cstdint>

namespace quorvane {

struct DataCivile {
    std::int64_t anno = 0;
    int mese = 1, giorno = 1;
};

// Days from 1970-01-01 to the date; the day may lie past the month's end or
// before its first, and counts on from there.
std::int64_t giorni_da_civile(const DataCivile& data);

// The date of a day counted from 1970-01-01.
DataCivile civile_da_giorni(std::int64_t giorni);

}  // namespace quorvane
