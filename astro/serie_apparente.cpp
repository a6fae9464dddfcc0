// SPDX-License-Identifier: MIT
#include "astro/serie_apparente.h"

#include <erfam.h>

#include <cmath>

#include "astro/luogo_apparente_erfa.h"

namespace quorvane {

namespace {

// The speed of light in au per day, and the Sun's GM in au^3 / day^2 from
// ERFA's Schwarzschild radius of the Sun (2 GM / c^2, au).
constexpr double luce_au_giorno = ERFA_CMPS * ERFA_DAYSEC / ERFA_DAU;
constexpr double gm_sole = ERFA_SRS * luce_au_giorno * luce_au_giorno / 2;

}  // namespace

LuogoApparente SerieApparente::calcola(const ScaleTempo& tempo, double longitudine_gradi) {
    const double giorni = (tempo.tt_1 - nodo_tt_1_) + (tempo.tt_2 - nodo_tt_2_);
    if (!con_nodo_ || !(std::fabs(giorni) * ERFA_DAYSEC < riuso_secondi)) {
        eraApci13(tempo.tt_1, tempo.tt_2, &nodo_, &nodo_equazione_origini_);
        nodo_tt_1_ = tempo.tt_1;
        nodo_tt_2_ = tempo.tt_2;
        con_nodo_ = true;
        ++nodi_;
        return luogo_apparente_da_astrom(stella_, nodo_, nodo_equazione_origini_, tempo, longitudine_gradi);
    }

    // The node's Earth, as eraApci13 left it: barycentric place (au), velocity
    // (in units of c) and heliocentric place (unit vector and distance).
    double barica[2][3], eliocentrica[3], accelerazione[3];
    for (int i = 0; i < 3; ++i) {
        barica[0][i] = nodo_.eb[i];
        barica[1][i] = nodo_.v[i] * luce_au_giorno;
        eliocentrica[i] = nodo_.eh[i] * nodo_.em;
    }
    // Half a minute of the Sun's pull: the Moon's and the planets' change the
    // velocity by some mm/s in that time, far below 0.1 mas of aberration.
    const double r3 = nodo_.em * nodo_.em * nodo_.em;
    for (int i = 0; i < 3; ++i) accelerazione[i] = -gm_sole * eliocentrica[i] / r3;
    for (int i = 0; i < 3; ++i) {
        const double spostamento = barica[1][i] * giorni + accelerazione[i] * giorni * giorni / 2;
        barica[0][i] += spostamento;
        eliocentrica[i] += spostamento;
        barica[1][i] += accelerazione[i] * giorni;
    }

    double geocentro[2][3] = {{0, 0, 0}, {0, 0, 0}};
    eraASTROM astrom{};
    eraApcs(tempo.tt_1, tempo.tt_2, geocentro, barica, eliocentrica, &astrom);
    eraCr(nodo_.bpn, astrom.bpn);
    return luogo_apparente_da_astrom(stella_, astrom, nodo_equazione_origini_, tempo, longitudine_gradi);
}

}  // namespace quorvane
