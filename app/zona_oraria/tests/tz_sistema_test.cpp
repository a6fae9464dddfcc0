// SPDX-License-Identifier: MIT
#include "app/zona_oraria/tz_sistema.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(TzSistema, NamesAZoneAsAFileOfTheDatabaseOrAsAPosixRule) {
    struct Caso {
        const char* tz;
        bool valido;
    };
    const Caso casi[] = {
        {nullptr, true},  // unset: /etc/localtime
        {"", true},
        {"Europe/Rome", true},
        {":Europe/Rome", true},
        {"/usr/share/zoneinfo/Europe/Rome", true},
        {"UTC", true},
        {"CET-1CEST,M3.5.0,M10.5.0/3", true},
        {"EST5EDT,M3.2.0/2,M11.1.0", true},
        {"<+0330>-3:30", true},
        {"NZST-12NZDT,J60/2:00:00,300/-1", true},
        {"CET-1CEST", true},  // a rule without its dates: the C library's default dates
        {"CEST", false},      // an abbreviation with no offset
        {":CEST", false},
        {"Mars/Olympus_Mons", false},
        {"CET-1CEST,M3.5.0", false},  // the end of legal time is missing
        {"CET-1CEST,M13.5.0,M10.5.0", false},
        {"CE-1", false},  // a name of two letters
        {"CET-25", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tz ? c.tz : "(unset)");
        EXPECT_EQ(tz_valido(c.tz), c.valido);
        EXPECT_EQ(avviso_tz(c.tz).has_value(), !c.valido);
    }
    EXPECT_EQ(avviso_tz("CEST").value_or("").find("TZ 'CEST' names no time zone"), 0u);
}

// A file of the database that tzdata names no zone: the C library reads it,
// so it is a zone, but a warning names the zone that stands for it.
TEST(TzSistema, AFileThatIsNoZoneNameIsWarnedOfWithTheNearestZone) {
    const std::pair<const char*, const char*> casi[] = {
        {"posixrules", "America/New_York"},
        {":posixrules", "America/New_York"},
        {"right/Europe/Rome", "Europe/Rome"},
        {"/usr/share/zoneinfo/posix/US/Eastern", "US/Eastern"},
    };
    for (const auto& [tz, zona] : casi) {
        SCOPED_TRACE(tz);
        EXPECT_TRUE(tz_valido(tz));
        EXPECT_EQ(avviso_tz(tz).value_or(""), "TZ '" + std::string(tz) +
                                                  "' is a file of the zone database, not a zone that tzdata names: "
                                                  "set TZ to " +
                                                  zona + ", or give --tz");
    }
}

}  // namespace
}  // namespace quorvane
