// SPDX-License-Identifier: MIT
#include "app/zona_oraria/giorni_civili.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Fixed dates pin giorni_da_civile by itself: the round trip below would also pass if both
// conversions were off by the same number of days.
TEST(GiorniCivili, DaysOfKnownDates) {
    struct Caso {
        const char* source;
        DataCivile data;
        std::int64_t giorni;
    };
    const Caso casi[] = {
        {"the count's origin", {1970, 1, 1}, 0},
        {"the day before", {1969, 12, 31}, -1},
        {"J2000.0's date, JD 2451544.5 - 2440587.5", {2000, 1, 1}, 10957},
        {"leap day of a year divisible by 400", {2000, 2, 29}, 11016},
        {"the day after it", {2000, 3, 1}, 11017},
        {"year 0 is a leap year", {0, 2, 29}, -719469},
        {"the first day of the calendar's eras", {0, 3, 1}, -719468},
        {"first Gregorian day, JD 2299160.5", {1582, 10, 15}, -141427},
        {"a day past the month's end counts on", {2025, 1, 32}, 20120},
        {"the same day", {2025, 2, 1}, 20120},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // The day is added without a check against the month's length: 1 January 2025 is day
        // 20089, so its 32nd is 20089 + 31 = 20120, the same as 1 February.
        EXPECT_EQ(giorni_da_civile(c.data), c.giorni);
    }
}

TEST(GiorniCivili, DateAndDayCountAreInverse) {
    // A million days is about 2738 years, so the loop runs from before year 0 to past 4700.
    for (std::int64_t giorni = -1'000'000; giorni <= 1'000'000; giorni += 37) {
        const DataCivile d = civile_da_giorni(giorni);
        ASSERT_GE(d.mese, 1);
        ASSERT_LE(d.mese, 12);
        ASSERT_GE(d.giorno, 1);
        ASSERT_LE(d.giorno, 31);
        ASSERT_EQ(giorni_da_civile(d), giorni) << d.anno << "-" << d.mese << "-" << d.giorno;
    }
    const DataCivile lontana{-1'000'000, 2, 29};  // -1000000 is divisible by 400
    // A wrong leap rule would turn this into 1 March and return 1.
    EXPECT_EQ(civile_da_giorni(giorni_da_civile(lontana)).giorno, 29);
}

}  // namespace
}  // namespace quorvane
