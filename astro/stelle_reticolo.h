// SPDX-License-Identifier: MIT
#pragma once
// The stars that polar-scope reticles etch beside the pole's star, and the
// places that those patterns are drawn from: the pole star's mean distance
// from the pole at the start of an etched year, and a star's mean place of
// date.

#include <span>

#include <vector>

#include "astro/luogo_osservato.h"
#include "astro/polo.h"
#include "astro/scale_tempo.h"
#include "astro/stella_catalogo.h"

namespace quorvane {

struct StellaReticolo {
    const char* nome;  // as the reticles' makers and the star atlases name it
    StellaCatalogo catalogo;
};

// The companions of the pole's star: delta UMi and 51 Cep in the north; chi,
// tau and upsilon Octantis in the south (with sigma Octantis the trapezium).
// Places from the Hipparcos new reduction (van Leeuwen 2007, CDS I/311) or
// Gaia DR3 (CDS I/355), ICRS at epoch J2000.0, as each entry names its source.
std::span<const StellaReticolo> stelle_compagne(Polo polo);

// The years that the clock reticle etches as circles, and those it marks with
// small marks between them.
inline constexpr int anni_cerchi[] = {2012, 2020, 2028};
inline constexpr int anni_tacche[] = {2016, 2024, 2032};

struct LuogoMedioDiData {
    double ascensione_retta;  // degrees, 0..360, mean equator and equinox of date
    double declinazione;      // degrees
};

// Mean place of date at the TT Julian Day tt_1 + tt_2: the catalogue place
// carried by space motion to the date (eraPmsafe: proper motion, parallax and
// radial velocity), then frame bias and IAU 2006 precession (eraPmat06;
// Capitaine et al. 2003, IERS Conventions 2010, ch. 5). No nutation, no
// aberration: the place that a reticle's year circles stand for.
LuogoMedioDiData luogo_medio_di_data(const StellaCatalogo& stella, double tt_1, double tt_2);

// The star's mean distance from its pole, degrees, at January 1 of the year,
// 0 h TT (Gregorian calendar).
double distanza_media_inizio_anno(const StellaCatalogo& stella, int anno);

// A companion where the picture puts it beside the pole star drawn at the
// hour angle angolo_orario_stella (degrees): its apparent distance from the
// pole (degrees) and its hour angle moved by as much as the drawn star's
// differs from that star's apparent one, so that the two keep their places
// on the sky to each other whether the star is drawn at the method's mean
// place, at its apparent place or at the observed one's angle. With an
// observer both are observed places (luogo_osservato): the companion is
// refracted as the star is, and moved by as much as the drawn star's hour
// angle differs from that star's observed one.
struct PostoCompagna {
    const char* nome;
    double distanza;       // degrees from the pole
    double angolo_orario;  // degrees
};
std::vector<PostoCompagna> posti_compagne(Polo polo, const ScaleTempo& tempo, double longitudine_gradi,
                                          double angolo_orario_stella, const Osservatore* osservatore = nullptr);

// The pole star's year scale beside it: where its mean place stood at
// January 1, 0 h TT, of each year from the first to the last, at the hour
// angle of the instant (the local sidereal time less that year's mean right
// ascension), moved as the companions are by as much as the drawn star's
// hour angle differs from its apparent one. The star of the instant then
// sits between its year's marks.
inline constexpr int primo_anno_scala = 2014, ultimo_anno_scala = 2040;
struct TaccaAnno {
    int anno;
    double distanza;       // degrees from the pole
    double angolo_orario;  // degrees
};
std::vector<TaccaAnno> tacche_anni(Polo polo, const ScaleTempo& tempo, double longitudine_gradi,
                                   double angolo_orario_stella);

}  // namespace quorvane
