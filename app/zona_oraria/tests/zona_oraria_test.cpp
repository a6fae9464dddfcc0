// SPDX-License-Identifier: MIT
#include "app/zona_oraria/zona_oraria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace quorvane {
namespace {

// Opens a zone that the test needs. ADD_FAILURE only records apri's message and goes on, so the
// text is reported before std::get throws on the variant that holds no zone.
ZonaOraria zona(const char* nome) {
    auto z = ZonaOraria::apri(nome);
    if (auto* errore = std::get_if<std::string>(&z)) ADD_FAILURE() << *errore;
    return std::get<ZonaOraria>(std::move(z));
}

// An empty vector is a valid answer here, a clock time the zone skipped; only a string in the
// variant counts as a failure.
std::vector<RegolaZona> letture(const ZonaOraria& z, IstanteOrologio l) {
    auto esito = z.letture(l);
    if (auto* errore = std::get_if<std::string>(&esito)) ADD_FAILURE() << *errore;
    return std::get<std::vector<RegolaZona>>(esito);
}

// Clock times shown exactly once. fuso leaves out the hour of legal time, so Rome's 22:30 in July
// is 22:30 - 1 - 1 = 20:30 UT. Lord Howe's daylight time adds only half an hour, which legale
// cannot express: fuso then carries all 11 hours and legale stays false.
TEST(ZonaOraria, ZoneAndLegalTimeFromTheRules) {
    struct Caso {
        const char* source;
        const char* zona;
        IstanteOrologio locale;
        double fuso;
        bool legale;
        const char* ut;
    };
    // clang-format off
    const Caso casi[] = {
        {"Rome in July: legal time", "Europe/Rome", {2025, 7, 15, 22, 30, 0}, 1, true, "2025-07-15 20:30:00"},
        {"Rome in January: solar time", "Europe/Rome", {2025, 1, 15, 22, 30, 0}, 1, false, "2025-01-15 21:30:00"},
        {"New York in July", "America/New_York", {2025, 7, 15, 22, 30, 0}, -5, true, "2025-07-16 02:30:00"},
        {"New York in January", "America/New_York", {2025, 1, 15, 22, 30, 0}, -5, false, "2025-01-16 03:30:00"},
        {"India: half an hour", "Asia/Kolkata", {2025, 7, 15, 5, 0, 0}, 5.5, false, "2025-07-14 23:30:00"},
        {"Lord Howe's half-hour daylight time: the whole offset", "Australia/Lord_Howe", {2025, 1, 15, 12, 0, 0},
         11, false, "2025-01-15 01:00:00"},
        {"Dublin's winter, an hour behind its standard time", "Europe/Dublin", {2025, 1, 15, 12, 0, 0}, 0, false,
         "2025-01-15 12:00:00"},
        {"Dublin's summer, its standard time", "Europe/Dublin", {2025, 7, 15, 12, 0, 0}, 1, false,
         "2025-07-15 11:00:00"},
        {"fractions of a second kept", "Europe/Rome", {2025, 7, 15, 22, 30, 15.25}, 1, true,
         "2025-07-15 20:30:15.25"},
        {"the hour after the change to legal time", "Europe/Rome", {2025, 3, 30, 3, 0, 0}, 1, true,
         "2025-03-30 01:00:00"},
        {"the hour after the repeated one", "Europe/Rome", {2025, 10, 26, 3, 0, 0}, 1, false, "2025-10-26 02:00:00"},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const std::vector<RegolaZona> l = letture(zona(c.zona), c.locale);
        // Stops the test on any other count, since l[0] is read next.
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].fuso, c.fuso);
        EXPECT_EQ(l[0].legale, c.legale);
        EXPECT_EQ(testo_ut(l[0].ut_secondi), c.ut);
    }
}

// A skipped time gives an empty list, not an error, and a repeated one gives two readings in order
// of instant. Rome's 2:30 on 26 October is 2:30 - 1 - 1 = 0:30 UT in legal time, then 2:30 - 1 =
// 1:30 UT in solar time.
TEST(ZonaOraria, SkippedAndRepeatedClockTimes) {
    struct Caso {
        const char* source;
        const char* zona;
        IstanteOrologio locale;
        std::vector<const char*> letture;  // descrizione_regola of each, earlier first
    };
    // clang-format off
    const Caso casi[] = {
        {"Rome skips 2:00 to 3:00 in March", "Europe/Rome", {2025, 3, 30, 2, 30, 0}, {}},
        {"New York skips 2:00 to 3:00 in March", "America/New_York", {2025, 3, 9, 2, 0, 0}, {}},
        {"Rome shows 2:00 to 3:00 twice in October", "Europe/Rome", {2025, 10, 26, 2, 30, 0},
         {"legal time, zone 1, UT 2025-10-26 00:30:00", "solar time, zone 1, UT 2025-10-26 01:30:00"}},
        {"New York shows 1:00 to 2:00 twice in November", "America/New_York", {2025, 11, 2, 1, 15, 0},
         {"legal time, zone -5, UT 2025-11-02 05:15:00", "solar time, zone -5, UT 2025-11-02 06:15:00"}},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const std::vector<RegolaZona> l = letture(zona(c.zona), c.locale);
        // The sizes must agree before the loop, which indexes both lists with the same i.
        ASSERT_EQ(l.size(), c.letture.size());
        for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(descrizione_regola(l[i]), c.letture[i]);
    }
}

TEST(ZonaOraria, ClockAtAnInstantReadsBackToIt) {
    // Every five hours over 2025 in Rome, across both changes.
    const ZonaOraria roma = zona("Europe/Rome");
    const std::int64_t inizio = 1735689600;  // 2025-01-01 00:00 UT
    // The odd 17 seconds make the clock's minutes and seconds change from one sample to the next,
    // not just its hour.
    for (std::int64_t ut = inizio; ut < inizio + 365 * 86400; ut += 5 * 3600 + 17) {
        RegolaZona r;
        const IstanteOrologio locale = roma.orologio(ut, r);
        // Whole seconds of this size are exact in a double, so equality needs no tolerance.
        EXPECT_EQ(r.ut_secondi, static_cast<double>(ut));
        const std::vector<RegolaZona> l = letture(roma, locale);
        // A clock time taken from a real instant cannot be a skipped one, so at least one reading
        // must come back.
        ASSERT_FALSE(l.empty());
        // letture can return two readings, so the starting instant is looked for among all of
        // them, with the same zone and legal setting.
        EXPECT_TRUE(std::any_of(l.begin(), l.end(), [&](const RegolaZona& x) {
            return x.ut_secondi == static_cast<double>(ut) && x.legale == r.legale && x.fuso == r.fuso;
        })) << testo_ut(static_cast<double>(ut));
    }
}

// Names are matched by exact case, and a refusal comes back as a string in the variant that quotes
// the name given.
TEST(ZonaOraria, RefusedZonesAndInstants) {
    // Qt would take a lone abbreviation as a POSIX rule for Universal Time.
    for (const char* nome : {"Mars/Olympus_Mons", "CEST", "europe/rome", "../../etc/passwd", ""}) {
        SCOPED_TRACE(nome);
        const auto ignota = ZonaOraria::apri(nome);
        ASSERT_TRUE(std::holds_alternative<std::string>(ignota));
        EXPECT_NE(std::get<std::string>(ignota).find("unknown time zone '" + std::string(nome) + "'"),
                  std::string::npos);
    }
    // Names without the usual Area/City form must still open: a bare one, a fixed offset and one
    // of three parts.
    for (const char* nome : {"UTC", "Etc/GMT+5", "America/Argentina/Buenos_Aires"}) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(std::holds_alternative<ZonaOraria>(ZonaOraria::apri(nome)));
    }

    const ZonaOraria roma = zona("Europe/Rome");
    // A year or month that is not whole, or a year too far, must give a message and not an empty
    // list, which would mean a skipped time. The message has to mention --zone.
    for (const IstanteOrologio& l : {IstanteOrologio{2025.5, 7, 1, 0, 0, 0}, IstanteOrologio{2025, 6.5, 1, 0, 0, 0},
                                     IstanteOrologio{1e300, 1, 1, 0, 0, 0}}) {
        const auto esito = roma.letture(l);
        ASSERT_TRUE(std::holds_alternative<std::string>(esito));
        EXPECT_NE(std::get<std::string>(esito).find("--zone"), std::string::npos);
    }
}

// Seconds before 1970 must round down to the earlier day, so -1 is 23:59:59 of 31 December 1969.
// Rounding has to come before the split into fields, or 59.9996 would show 60 seconds instead of
// carrying into the minute. The year is written without padding, and a value that is not finite
// gives an empty text.
TEST(ZonaOraria, UniversalTimeAsText) {
    struct Caso {
        const char* source;
        double secondi;
        const char* testo;
    };
    const Caso casi[] = {
        {"the origin", 0, "1970-01-01 00:00:00"},
        {"before it", -1, "1969-12-31 23:59:59"},
        {"a fraction", 0.5, "1970-01-01 00:00:00.5"},
        {"a fraction that rounds up carries", 59.9996, "1970-01-01 00:01:00"},
        {"year 0", -62167219200.0, "0-01-01 00:00:00"},
        {"not finite", std::numeric_limits<double>::infinity(), ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(testo_ut(c.secondi), c.testo);
    }
}

}  // namespace
}  // namespace quorvane
