// SPDX-License-Identifier: MIT
#include "app/lettura_reticolo.h"

#include <gtest/gtest.h>

#include "astro/stella_del_polo.h"

namespace quorvane {
namespace {

// Checks the sentence built for each kind of reticle, in the upright view throughout. The
// percentage runs from the first circle named towards the second: 37.8′ between 37′ and 38′ is 80
// %, and 68.9′ between 68′ and 69′ is 90 %.
TEST(LetturaReticolo, ReadsTheStarAgainstTheMarksInItalian) {
    // Distance from the pole in degrees, then hour angle in degrees. Upright, the dial goes back
    // one hour for every 30 degrees: 100 gives 12 - 3:20 = 8:40, and 250 gives 12 - 8:20 = 3:40.
    const PostoCompagna compagne[] = {{"delta Ursae Minoris", 3.433, 100}, {"51 Cephei", 3.046, 250}};
    struct Caso {
        const char* source;
        Reticolo r;
        Polo polo;
        // The distance is in degrees, hence the division of arcminutes by 60 in the rows.
        PostoAttornoAlPolo stella;
        // Set in the plain row as well, to show that companions alone do not produce a text there.
        bool con_compagne;
        const char* atteso;
    };
    const Caso casi[] = {
        {"mid-July 2025 on the clock",
         Reticolo::orologio,
         Polo::nord,
         {37.8 / 60, 0},
         false,
         "Polare a 37,8′: tra i cerchi 2020 (39,1′) e 2028 (37,3′), al 71 %"},
        {"graduated circles",
         Reticolo::cerchi,
         Polo::nord,
         {37.8 / 60, 0},
         false,
         "Polare a 37,8′: tra i cerchi 37′ e 38′, al 80 %"},
        {"past the oldest circle",
         Reticolo::orologio,
         Polo::nord,
         {45.0 / 60, 0},
         false,
         "Polare a 45,0′: fuori dal cerchio 2012 (41,1′)"},
        {"sigma Octantis, graduated",
         Reticolo::cerchi,
         Polo::sud,
         {68.9 / 60, 0},
         false,
         "sigma Ottante a 68,9′: tra i cerchi 68′ e 69′, al 90 %"},
        {"three stars, upright: upper transit at 12, six hours later at 9",
         Reticolo::stelle,
         Polo::nord,
         {37.8 / 60, 0},
         true,
         "Polare a 37,8′ alle 12:00; delta Ursae Minoris a 3,43° alle 8:40; 51 Cephei a 3,05° alle 3:40"},
        {"plain: no reading", Reticolo::semplice, Polo::nord, {37.8 / 60, 0}, true, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // Both branches are converted to a span because the array and an empty span have no common
        // type for the conditional.
        EXPECT_EQ(testo_lettura_reticolo(
                      c.r, c.polo, Visione::Radrizzata, c.stella,
                      c.con_compagne ? std::span<const PostoCompagna>(compagne) : std::span<const PostoCompagna>()),
                  c.atteso);
    }
}

}  // namespace
}  // namespace quorvane
