// SPDX-License-Identifier: MIT
#pragma once
// Night vision: the window in dim red only, for an observer whose eyes have
// adapted to the dark beside the mount. The rods that see at night are
// nearly blind to deep red, while any green or blue light, or any bright
// light, costs minutes of adaptation. So every night colour has no green and
// no blue, none is brighter than 60 % of full red, and the star alone has
// that top, so that it is found at once.

#include <cstdint>

#include "display/superficie.h"

namespace quorvane {

// Which colours the window shows: those of its design, or the night's.
enum class Tavolozza { progetto, notte };

inline constexpr std::uint8_t rosso_notte_massimo = 153;  // 60 % of full red

// The night colours, by what they paint.
inline constexpr Colore notte_stella{rosso_notte_massimo, 0, 0};  // the star: nothing is brighter
inline constexpr Colore notte_scritta{112, 0, 0};                 // captions, the texts of fields, buttons and readouts
inline constexpr Colore notte_bordo{72, 0, 0};                    // borders, the readout frame, the focus frame
inline constexpr Colore notte_evidenza{56, 0, 0};                 // the highlight behind selected text
inline constexpr Colore notte_faccia{28, 0, 0};                   // faces of fields, buttons and readout boxes
inline constexpr Colore notte_fondo{0, 0, 0};

// The brightness of a colour as the eye sees it, 0 to 255: Rec. 709 luma.
inline double luma(Colore c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// A mark of the design, as night draws it: black stays black; the star's
// light yellow becomes notte_stella; any other colour a red as bright as its
// luma, full white giving notte_scritta. The reticle's light cyan thus
// comes out a little dimmer than the captions, and its paler centre circle a
// little brighter than the rest of it, as in the design.
Colore colore_di_notte(Colore progetto);

// The colour as the palette shows it.
inline Colore in_tavolozza(Colore progetto, Tavolozza tavolozza) {
    return tavolozza == Tavolozza::notte ? colore_di_notte(progetto) : progetto;
}

}  // namespace quorvane
