// SPDX-License-Identifier: MIT
#pragma once
#include <erfa.h>

#include <array>

#include "astro/luogo_apparente.h"

namespace quorvane {

// The apparent place along a series of instants, for one star. Computed in
// full, as luogo_apparente does: any instant a node step or more from the one
// before, and the first instants of a run of closer ones, as many as the
// interpolation takes nodes, so that a short series costs what it did and is
// the full computation to the last bit. From then on the star-independent
// quantities (the CIP's X and Y, the CIO locator s, the equation of the
// origins, the Earth's barycentric place and velocity and its heliocentric
// place) are interpolated between nodes a day apart on a fixed grid of
// Terrestrial Time, each node computed in full once: by the polynomial of
// degree 15 through the eight nodes either side of the instant (Lagrange
// interpolation on sixteen points). The star then goes through the same steps
// as in full (eraApcs, eraC2ixys, eraAtciq); the Earth rotation angle is
// always taken afresh.
// Why a day and sixteen points: the error comes from the nutation's terms of
// a week or two (the fortnightly one above all) and from the Earth's monthly
// wobble about the Earth-Moon barycentre. Measured over the hourly instants
// of a year, north and south, in 1800, 2025 and 2200, the place stays within
// 0.00005 mas of the full computation and the sidereal time within
// 0.0001 mas, so that the six decimals printed of a place differ from the
// full computation's only where the two straddle a rounding. Eight points give
// 0.005 mas a day apart, and 0.00003 mas 12 h apart at twice the nodes.
class SerieApparente {
public:
    static constexpr double passo_nodi_giorni = 1;
    static constexpr int punti = 16;

    explicit SerieApparente(const StellaCatalogo& stella) : stella_(stella) {}

    LuogoApparente calcola(const ScaleTempo& tempo, double longitudine_gradi);

    // How many instants were computed in full so far, and how many nodes.
    long complete() const { return complete_; }
    long nodi() const { return nodi_; }

private:
    // The star-independent quantities at one node of the grid.
    struct Nodo {
        long indice = 0;
        bool pronto = false;
        // X, Y, s; the barycentric place (au) and velocity (au/day), the
        // heliocentric place (au); the equation of the origins.
        double valori[13];
    };
    const Nodo& nodo(long indice);

    StellaCatalogo stella_;
    bool con_precedente_ = false;
    long di_fila_ = 0;              // instants in the run, each less than a node step from the one before
    double precedente_giorni_ = 0;  // the last instant, TT days from J2000.0
    long complete_ = 0, nodi_ = 0;
    // Node k in slot k mod punti: the nodes around an instant never collide.
    std::array<Nodo, punti> nodi_vicini_{};
};

}  // namespace quorvane
