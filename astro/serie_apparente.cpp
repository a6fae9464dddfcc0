// SPDX-License-Identifier: MIT
#include "astro/serie_apparente.h"

#include <erfam.h>

#include <cmath>

#include "astro/luogo_apparente_erfa.h"

namespace quorvane {

namespace {

// 1 / the product of (x_j - x_m) over the other nodes m, for the node x_j,
// the nodes at -punti / 2 + 1 to punti / 2.
constexpr std::array<double, SerieApparente::punti> costanti() {
    constexpr int n = SerieApparente::punti;
    std::array<double, n> c{};
    for (int j = 0; j < n; ++j) {
        double prodotto = 1;
        for (int m = 0; m < n; ++m)
            if (m != j) prodotto *= j - m;
        c[static_cast<std::size_t>(j)] = 1 / prodotto;
    }
    return c;
}
constexpr std::array<double, SerieApparente::punti> costanti_lagrange = costanti();

}  // namespace

// The steps of eraApci13, with what they find kept for interpolation.
const SerieApparente::Nodo& SerieApparente::nodo(long indice) {
    Nodo& n = nodi_vicini_[static_cast<std::size_t>(((indice % punti) + punti) % punti)];
    if (n.pronto && n.indice == indice) return n;
    // The node's date in two parts, both exact.
    const double tt_1 = ERFA_DJ00, tt_2 = static_cast<double>(indice) * passo_nodi_giorni;
    double eliocentrica[2][3], baricentrica[2][3], npb[3][3], x = 0, y = 0;
    eraEpv00(tt_1, tt_2, eliocentrica, baricentrica);
    eraPnm06a(tt_1, tt_2, npb);
    eraBpn2xy(npb, &x, &y);
    n.valori[0] = x;
    n.valori[1] = y;
    n.valori[2] = eraS06(tt_1, tt_2, x, y);
    n.valori[12] = eraEors(npb, n.valori[2]);
    for (int i = 0; i < 3; ++i) {
        n.valori[3 + i] = baricentrica[0][i];
        n.valori[6 + i] = baricentrica[1][i];
        n.valori[9 + i] = eliocentrica[0][i];
    }
    n.indice = indice;
    n.pronto = true;
    ++nodi_;
    return n;
}

LuogoApparente SerieApparente::calcola(const ScaleTempo& tempo, double longitudine_gradi) {
    const double giorni = (tempo.tt_1 - ERFA_DJ00) + tempo.tt_2;
    const bool vicino = con_precedente_ && std::fabs(giorni - precedente_giorni_) < passo_nodi_giorni;
    con_precedente_ = true;
    precedente_giorni_ = giorni;
    di_fila_ = vicino ? di_fila_ + 1 : 1;
    if (di_fila_ <= punti) {
        eraASTROM astrom{};
        double equazione_origini = 0;
        eraApci13(tempo.tt_1, tempo.tt_2, &astrom, &equazione_origini);
        ++complete_;
        return luogo_apparente_da_astrom(stella_, astrom, equazione_origini, tempo, longitudine_gradi);
    }

    // The instant lies between nodes k and k + 1, at u (0 to 1) of the step.
    const double q = giorni / passo_nodi_giorni;
    const double k = std::floor(q);
    const double u = q - k;
    const long primo = static_cast<long>(k) - punti / 2 + 1;
    // Lagrange's weights of the nodes k - punti / 2 + 1 to k + punti / 2, in
    // the barycentric form: the product of u - x over all nodes x, times the
    // node's constant over u less its own x. On a node, that node alone.
    double pesi[punti];
    if (u == 0) {
        for (int j = 0; j < punti; ++j) pesi[j] = j == punti / 2 - 1 ? 1 : 0;
    } else {
        double prodotto = 1;
        for (int j = 0; j < punti; ++j) prodotto *= u - (j - punti / 2 + 1);
        for (int j = 0; j < punti; ++j) pesi[j] = prodotto * costanti_lagrange[j] / (u - (j - punti / 2 + 1));
    }
    double valori[13] = {};
    for (int j = 0; j < punti; ++j) {
        const Nodo& n = nodo(primo + j);
        for (int i = 0; i < 13; ++i) valori[i] += pesi[j] * n.valori[i];
    }

    double baricentrica[2][3], eliocentrica[3];
    for (int i = 0; i < 3; ++i) {
        baricentrica[0][i] = valori[3 + i];
        baricentrica[1][i] = valori[6 + i];
        eliocentrica[i] = valori[9 + i];
    }
    // As eraApci does for a geocentric observer.
    double geocentro[2][3] = {{0, 0, 0}, {0, 0, 0}};
    eraASTROM astrom{};
    eraApcs(tempo.tt_1, tempo.tt_2, geocentro, baricentrica, eliocentrica, &astrom);
    eraC2ixys(valori[0], valori[1], valori[2], astrom.bpn);
    return luogo_apparente_da_astrom(stella_, astrom, valori[12], tempo, longitudine_gradi);
}

}  // namespace quorvane
