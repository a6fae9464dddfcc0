// SPDX-License-Identifier: MIT
#include "astro/stelle_reticolo.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>
#include <utility>

#include "astro/angoli.h"
#include "astro/luogo_apparente.h"
#include "astro/stella_del_polo.h"

namespace quorvane {

namespace {

// A catalogue row: ICRS at J2000.0; mu_alpha* = mu_alpha cos dec and mu_delta
// in mas per year, parallax in mas, radial velocity in km/s (0 where none is
// published: its effect on a reticle stays far below an arcsecond).
struct Riga {
    const char* nome;
    int ore, minuti;
    double secondi;
    int gradi, primi;
    double secondi_arco;  // with the sign of the declination in gradi
    double moto_ascensione_cos, moto_declinazione, parallasse, velocita_radiale;
};

StellaCatalogo da_riga(const Riga& r, Polo polo) {
    const double mas = ERFA_DAS2R / 1000;
    const double segno = r.gradi < 0 ? -1 : 1;
    StellaCatalogo s{};
    s.ascensione_retta = (r.ore + r.minuti / 60.0 + r.secondi / 3600) * 15 * radianti_per_grado;
    s.declinazione = segno * (std::abs(r.gradi) + r.primi / 60.0 + r.secondi_arco / 3600) * radianti_per_grado;
    // The catalogue's proper motion in RA is on the sky; ERFA wants it in RA itself.
    s.moto_ascensione = r.moto_ascensione_cos * mas / std::cos(s.declinazione);
    s.moto_declinazione = r.moto_declinazione * mas;
    s.parallasse = r.parallasse / 1000;
    s.velocita_radiale = r.velocita_radiale;
    s.polo = polo;
    return s;
}

// delta UMi (HIP 85822) and 51 Cep (HIP 37391): Hipparcos new reduction,
// van Leeuwen 2007, A&A 474, 653 (CDS I/311), at J2000.0.
constexpr Riga righe_nord[] = {
    {"delta Ursae Minoris", 17, 32, 12.99671, 86, 35, 11.2584, 10.17, 53.97, 18.95, -7.6},
    {"51 Cephei", 7, 40, 30.52087, 87, 1, 12.3276, -51.10, -27.00, 6.06, 0},
};
// chi Octantis (HIP 92824) and tau Octantis (HIP 115836): Gaia DR3 (Gaia
// Collaboration 2023, CDS I/355); upsilon Octantis (HIP 111196): Hipparcos
// new reduction (CDS I/311). All at J2000.0.
constexpr Riga righe_sud[] = {
    {"chi Octantis", 18, 54, 47.14062, -87, 36, 21.0359, -36.555, -135.715, 12.5114, 33.6},
    {"tau Octantis", 23, 28, 3.7855, -87, 28, 55.967, 16.782, 11.957, 6.8009, 31.0},
    {"upsilon Octantis", 22, 31, 37.51106, -85, 58, 2.1058, -37.36, 61.43, 9.58, 0},
};

template <std::size_t N>
std::array<StellaReticolo, N> stelle(const Riga (&righe)[N], Polo polo) {
    std::array<StellaReticolo, N> a{};
    for (std::size_t i = 0; i < N; ++i) a[i] = {righe[i].nome, da_riga(righe[i], polo)};
    return a;
}

}  // namespace

std::span<const StellaReticolo> stelle_compagne(Polo polo) {
    static const auto nord = stelle(righe_nord, Polo::nord);
    static const auto sud = stelle(righe_sud, Polo::sud);
    if (polo == Polo::sud) return sud;
    return nord;
}

LuogoMedioDiData luogo_medio_di_data(const StellaCatalogo& stella, double tt_1, double tt_2) {
    double ra = 0, dec = 0, pmr = 0, pmd = 0, px = 0, rv = 0;
    // Status 1 or above only warns (a parallax or velocity made small); the
    // stars here give none of the errors, which are negative.
    eraPmsafe(stella.ascensione_retta, stella.declinazione, stella.moto_ascensione, stella.moto_declinazione,
              stella.parallasse, stella.velocita_radiale, ERFA_DJ00, 0, tt_1, tt_2, &ra, &dec, &pmr, &pmd, &px, &rv);
    double p[3], pd[3], rbp[3][3];
    eraS2c(ra, dec, p);
    eraPmat06(tt_1, tt_2, rbp);
    eraRxp(rbp, p, pd);
    eraC2s(pd, &ra, &dec);
    return {eraAnp(ra) * gradi_per_radiante, dec * gradi_per_radiante};
}

namespace {

// The mean place of date at January 1 of the year, 0 h TT (Gregorian calendar).
LuogoMedioDiData luogo_medio_inizio_anno(const StellaCatalogo& stella, int anno) {
    double jd_1 = 0, jd_2 = 0;
    eraCal2jd(anno, 1, 1, &jd_1, &jd_2);
    return luogo_medio_di_data(stella, jd_1, jd_2);
}

}  // namespace

double distanza_media_inizio_anno(const StellaCatalogo& stella, int anno) {
    return distanza_dal_polo(stella.polo, luogo_medio_inizio_anno(stella, anno).declinazione);
}

std::vector<PostoCompagna> posti_compagne(Polo polo, const ScaleTempo& tempo, double longitudine_gradi,
                                          double angolo_orario_stella, const Osservatore* osservatore) {
    // A star's place about the pole: apparent, or observed with an observer.
    const auto posto = [&](const StellaCatalogo& stella) -> std::pair<double, double> {
        const LuogoApparente a = luogo_apparente(stella, tempo, longitudine_gradi);
        if (!osservatore) return {a.distanza_polare, a.angolo_orario};
        const LuogoOsservato o =
            luogo_osservato(a, tempo, longitudine_gradi, osservatore->latitudine, osservatore->aria);
        return {o.distanza_polare, o.angolo_orario};
    };
    const double spostamento = angolo_orario_stella - posto(stella_del_polo(polo)).second;
    std::vector<PostoCompagna> posti;
    for (const StellaReticolo& s : stelle_compagne(polo)) {
        const auto [distanza, angolo_orario] = posto(s.catalogo);
        posti.push_back({s.nome, distanza, angolo_orario + spostamento});
    }
    return posti;
}

std::vector<TaccaAnno> tacche_anni(Polo polo, const ScaleTempo& tempo, double longitudine_gradi,
                                   double angolo_orario_stella) {
    const StellaCatalogo& stella = stella_del_polo(polo);
    const LuogoApparente a = luogo_apparente(stella, tempo, longitudine_gradi);
    // The drawn star's hour angle less its apparent one, as for the companions.
    const double spostamento = angolo_orario_stella - a.angolo_orario;
    std::vector<TaccaAnno> tacche;
    for (int anno = primo_anno_scala; anno <= ultimo_anno_scala; ++anno) {
        const LuogoMedioDiData m = luogo_medio_inizio_anno(stella, anno);
        tacche.push_back(
            {anno, distanza_dal_polo(polo, m.declinazione), a.tempo_siderale * 15 - m.ascensione_retta + spostamento});
    }
    return tacche;
}

}  // namespace quorvane
