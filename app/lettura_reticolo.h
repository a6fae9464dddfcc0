// SPDX-License-Identifier: MIT
#pragma once
// The pole star read against the etched pattern, in words: the caption under
// the reticle and the picture's description for a screen reader. Composed in
// the traduttore's language, Italian by default.

#include <span>
#include <string>

#include "app/testi.h"
#include "astro/stelle_reticolo.h"
#include "display/schema_reticolo.h"

namespace quorvane {

// "Polare a 37,8′: tra i cerchi 2020 (39,1′) e 2028 (37,3′), al 70 %", or
// between two graduated circles "... tra i cerchi 37′ e 38′, al 80 %"; past
// the circles "fuori dal cerchio 2012 (41,1′)" or "dentro il cerchio ...";
// with no circles the star's clock reading on the picture. Then each
// companion with its distance and clock reading: "; delta Ursae Minoris a
// 3,43° alle 10:12". Minutes of arc to a tenth, the fraction to the whole
// per cent. Empty for the plain reticle.
std::string testo_lettura_reticolo(Reticolo reticolo, Polo polo, Visione visione, PostoAttornoAlPolo stella,
                                   std::span<const PostoCompagna> compagne,
                                   const Traduttore& traduttore = senza_traduzione());

}  // namespace quorvane
