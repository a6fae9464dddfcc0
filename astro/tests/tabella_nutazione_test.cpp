// SPDX-License-Identifier: MIT
#include "astro/tabella_nutazione.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Checks tabella_nutazione in three ways: against a TSV file whose path is set at build time,
// against a few rows written out here, and by counts of its zero and nonzero coefficients. The
// last two need no file. Rows are numbered from 1 in messages and expected lists, while the table
// is indexed from 0.
TEST(TabellaNutazione, MatchesThePublishedTableRowForRow) {
    std::ifstream file(QUORVANE_TABELLA_NUTAZIONE_TSV);
    ASSERT_TRUE(file) << QUORVANE_TABELLA_NUTAZIONE_TSV;
    std::string riga;
    std::getline(file, riga);  // column names
    std::size_t n = 0;
    while (std::getline(file, riga)) {
        if (riga.empty()) continue;
        SCOPED_TRACE("row " + std::to_string(n + 1) + ": " + riga);
        // A file longer than the table stops here, before the index below runs past the end; a
        // shorter one is caught by the count after the loop.
        ASSERT_LT(n, tabella_nutazione.size());
        std::istringstream campi(riga);
        TermineNutazione letto{};
        campi >> letto.D >> letto.M >> letto.M1 >> letto.F >> letto.Om >> letto.s0 >> letto.s1 >> letto.c0 >> letto.c1;
        // The stream fails if one of the nine numbers is missing or malformed.
        ASSERT_TRUE(campi) << "unreadable row";
        const TermineNutazione& t = tabella_nutazione[n];
        EXPECT_EQ(t.D, letto.D);
        EXPECT_EQ(t.M, letto.M);
        EXPECT_EQ(t.M1, letto.M1);
        EXPECT_EQ(t.F, letto.F);
        EXPECT_EQ(t.Om, letto.Om);
        EXPECT_EQ(t.s0, letto.s0);
        EXPECT_EQ(t.s1, letto.s1);
        EXPECT_EQ(t.c0, letto.c0);
        EXPECT_EQ(t.c1, letto.c1);
        ++n;
    }
    EXPECT_EQ(n, tabella_nutazione.size());
}

bool uguali(const TermineNutazione& a, const TermineNutazione& b) {
    return a.D == b.D && a.M == b.M && a.M1 == b.M1 && a.F == b.F && a.Om == b.Om && a.s0 == b.s0 && a.s1 == b.s1 &&
           a.c0 == b.c0 && a.c1 == b.c1;
}

TEST(TabellaNutazione, HasTheKnownFirstAndLastRows) {
    const TermineNutazione prime[] = {
        {0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9}, {-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1},
        {0, 0, 0, 2, 2, -2274, -0.2, 977, -0.5},      {0, 0, 0, 0, 2, 2062, 0.2, -895, 0.5},
        {0, 1, 0, 0, 0, 1426, -3.4, 54, -0.1},
    };
    for (std::size_t i = 0; i < std::size(prime); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_TRUE(uguali(tabella_nutazione[i], prime[i]));
    }
    EXPECT_TRUE(uguali(tabella_nutazione.back(), {2, -1, 0, 2, 2, -3, 0, 0, 0}));
}

TEST(TabellaNutazione, CountsOfTimeTermsAndBlankCosines) {
    int con_s1 = 0, con_c1 = 0;
    std::vector<int> coseno_nullo;
    for (std::size_t i = 0; i < tabella_nutazione.size(); ++i) {
        const TermineNutazione& t = tabella_nutazione[i];
        // The comparison adds 1 for each nonzero coefficient.
        con_s1 += t.s1 != 0;
        con_c1 += t.c1 != 0;
        // A row counts as blank only if both the constant and the time term of the cosine are
        // zero.
        if (t.c0 == 0 && t.c1 == 0) coseno_nullo.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(con_s1, 14);
    EXPECT_EQ(con_c1, 8);
    std::vector<int> attesi = {11, 14, 19, 23, 25, 26, 28, 34, 38, 41, 46};
    // Rows 50 to 63 join the eleven above, 25 in all, in the ascending order in which the loop
    // collects them.
    for (int riga = 50; riga <= 63; ++riga) attesi.push_back(riga);
    EXPECT_EQ(coseno_nullo, attesi);
}

}  // namespace
}  // namespace quorvane
