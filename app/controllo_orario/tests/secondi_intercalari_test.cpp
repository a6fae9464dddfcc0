// SPDX-License-Identifier: MIT
#include "app/controllo_orario/secondi_intercalari.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "testing/cartella_temporanea.h"

namespace quorvane {
namespace {

// A list in the form of tzdata's, written for the case, under a name of this
// process's own: ctest runs the cases at once, each in a process of its own.
std::string lista(const std::string& testo) {
    static int n = 0;
    const std::string file = prova::temporaneo("leap-seconds-" + std::to_string(n++) + ".list").string();
    std::ofstream(file) << testo;
    return file;
}

constexpr const char* righe_note =
    "#\tUpdated through IERS Bulletin C\n"
    "2272060800\t10\t# 1 Jan 1972\n"
    "3644697600\t36\t# 1 Jul 2015\n"
    "3692217600\t37\t# 1 Jan 2017\n";

TEST(SecondiIntercalari, TheListsExpiryInUnixSeconds) {
    // 3991593600 NTP seconds: 2026-06-28 00:00:00 UT.
    EXPECT_EQ(fine_secondi_intercalari(lista(std::string(righe_note) + "#@\t3991593600\n")), 1782604800.0);
}

TEST(SecondiIntercalari, ALeapSecondThatERFALacksEndsTheKnowledgeThere) {
    // 2027-01-01 with TAI - UTC 38: not in ERFA's table, whose value stays 37.
    const auto fine =
        fine_secondi_intercalari(lista(std::string(righe_note) + "3976214400\t38\t# 1 Jan 2027\n#@\t4007404800\n"));
    EXPECT_EQ(fine, 3976214400.0 - 2208988800.0);
}

TEST(SecondiIntercalari, NoneWithoutTheFileOrItsExpiry) {
    EXPECT_FALSE(fine_secondi_intercalari(prova::temporaneo("no-such-list").string()));
    EXPECT_FALSE(fine_secondi_intercalari(lista(righe_note)));
}

TEST(SecondiIntercalari, TheInstalledListIsRead) {
    const std::string file = file_secondi_intercalari();
    if (!std::ifstream(file)) GTEST_SKIP() << file << " is not installed";
    const auto fine = fine_secondi_intercalari(file);
    ASSERT_TRUE(fine);
    EXPECT_GT(*fine, 1483228800.0);  // past the leap second of 2017-01-01
}

}  // namespace
}  // namespace quorvane
