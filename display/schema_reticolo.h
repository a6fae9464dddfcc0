// SPDX-License-Identifier: MIT
#pragma once
// The patterns that polar scopes are sold with, drawn to scale: the distance
// from the centre is the angular distance from the pole, at one scale for the
// whole picture, and the stars stand at their places of date between the
// etched marks. The specified reticle (semplice) stays the default.

#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "astro/polo.h"
#include "astro/stelle_reticolo.h"
#include "display/geometria.h"
#include "display/stella.h"
#include "display/superficie.h"

namespace quorvane {

enum class Reticolo {
    semplice,  // "plain": the ring of the program's own reticle, the star on its middle
    orologio,  // "clock": a 12-hour dial with the pole star's circles of three etched years
    cerchi,    // "circles": a 12-hour dial with half-hour ticks and concentric circles a minute of arc apart
    stelle,    // "stars": the pole star with its companions at their places
};

// The names the command line, the preferences and the help give them.
inline constexpr std::string_view nomi_reticolo[] = {"plain", "clock", "circles", "stars"};
std::string_view nome_reticolo(Reticolo r);
std::optional<Reticolo> reticolo_da_nome(std::string_view nome);
// The next one in that order, for the key that cycles them.
Reticolo reticolo_seguente(Reticolo r);

// The scale: the angular distance from the pole, minutes of arc, that the
// dial's outer circle (0.9 of the reticle radius) stands for. North: 48' for
// the clock and the circles, 225' for the stars; south: 76' for the circles,
// 270' for the clock and the stars (upsilon Octantis lies 4.2 degrees out).
// Not defined for the plain reticle.
double fondo_scala_primi(Reticolo r, Polo polo);

// A place on the sky round the pole: distance from it and hour angle, degrees.
struct PostoAttornoAlPolo {
    double distanza;
    double angolo_orario;
};

// Where the place stands in the picture, twips, for the view and the pole: the
// same turn and mirror as the star of the plain reticle, at the pattern's scale.
PosizioneStella posto_nello_schema(const Geometria& g, Reticolo r, Polo polo, Visione visione,
                                   PostoAttornoAlPolo posto);

// The etched marks of the pattern at their radii: the circles and the small
// marks of the clock (the pole star's mean distance at the start of each
// etched year), or the graduated circles (36' to 44', or 60' to 70').
struct CerchioSchema {
    int anno;         // the etched year; 0 for a graduated circle
    double distanza;  // degrees from the pole
    bool tacca;       // a small mark, not a whole circle
};
std::vector<CerchioSchema> cerchi_schema(Reticolo r, Polo polo);

// Clears the surface and draws the pattern's etched marks, in light cyan: the
// dial's outer circle, 12 hour ticks (12 at the top, marked by a pointer),
// half-hour ticks for the graduated circles, the centre cross, and the
// circles. The etching stays as the maker put it in every view: only the
// stars turn and mirror. Draws the plain reticle for semplice.
void disegna_schema(Superficie& superficie, const Geometria& g, Reticolo r, Polo polo);

// The patterns that show the pole star's companions: the three-star ones,
// and in the south the clock's Octans stars.
constexpr bool con_compagne(Reticolo r, Polo polo) {
    return r == Reticolo::stelle || (r == Reticolo::orologio && polo == Polo::sud);
}

// A companion star at its place: a small bright white disk, two fifths of the
// pole star's radius across.
void disegna_compagna(Superficie& superficie, double raggio, double x, double y);

// The stars on the pattern at their places: the pole star's year scale (a
// light cyan mark across the arc at each year's place, given in order of the
// years, a longer one every eight years from 2016), the companions, then the
// pole star over them, as disegna_stella draws it.
void disegna_stelle_schema(Superficie& superficie, const Geometria& g, Reticolo r, Polo polo, Visione visione,
                           PostoAttornoAlPolo stella, std::span<const PostoAttornoAlPolo> compagne,
                           std::span<const TaccaAnno> anni = {});

}  // namespace quorvane

namespace quorvane {

// The pole star read against the pattern's whole circles: the two either side
// of its distance, in the order cerchi_schema lists them, and how far it has
// gone from the first towards the second, 0 to 1. Past the first or the last
// circle only the nearest is given; with no circles, neither.
struct LetturaSchema {
    double distanza = 0;  // degrees from the pole
    std::optional<CerchioSchema> prima, dopo;
    double frazione = std::nan("");
};
LetturaSchema lettura_schema(Reticolo r, Polo polo, double distanza);

}  // namespace quorvane
