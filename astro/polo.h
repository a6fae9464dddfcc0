// SPDX-License-Identifier: MIT
#pragma once
// The celestial pole the program looks at: the north one, round which Polaris
// turns, or the south one, round which sigma Octantis turns.

namespace quorvane {

enum class Polo { nord, sud };

// A star's distance from the pole, degrees, from its declination: 90 - dec
// from the north pole, 90 + dec from the south one.
constexpr double distanza_dal_polo(Polo polo, double declinazione) {
    return polo == Polo::sud ? 90 + declinazione : 90 - declinazione;
}

// The pole's star by the name the command line and its warnings give it.
constexpr const char* nome_stella(Polo polo) { return polo == Polo::sud ? "sigma Octantis" : "Polaris"; }

}  // namespace quorvane
