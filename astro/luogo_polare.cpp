// SPDX-License-Identifier: MIT
#include "astro/luogo_polare.h"

#include <cmath>

#include "astro/angoli.h"
#include "astro/calendario_giuliano.h"

namespace quorvane {

namespace {

// Julian Day at 0 h of a date plus the clock time read as Universal Time: no
// zone, longitude or legal term.
double jd_data_ora(double jd0, double ore, double minuti, double secondi) {
    return jd0 + (ore * 3600 + minuti * 60 + secondi) / 24 / 3600;
}

}  // namespace

const StellaMetodo& stella_metodo(Polo polo) { return descrizione_polo(polo).metodo; }

double quadrante(double A, double B, double gradi) {
    // Four tests in turn, each overriding the one before.
    double q = 0;
    if (B != 0) q = std::atan(A / B) * gradi;
    if (B < 0) q = std::atan(A / B) * gradi + 180;
    if (B == 0 && A > 0) q = 90;
    if (B == 0 && A < 0) q = 270;
    return q;
}

double declinazione_da_C(double C, double gradi) {
    // 1 - C^2 can come out a hair below 0 for a star at the pole; it is then
    // taken as 0, where the arctangent form has no value and the arcsine is +-90.
    double coseno_quadro = 1 - C * C;
    if (coseno_quadro < 0) coseno_quadro = 0;
    if (coseno_quadro == 0) return std::copysign(90.0, C);
    return std::atan(C / std::sqrt(coseno_quadro)) * gradi;
}

LuogoMedio luogo_medio(double jd_epoca, double jd, double rad, double gradi, const StellaMetodo& stella) {
    LuogoMedio p{};
    p.T = (jd_epoca - 2451545) / 36525;
    p.t = (jd - jd_epoca) / 36525;
    // t - T is (jd - 2451544) / 36525: a day more than the interval from
    // J2000.0, worth some 0.0005 s of time of proper motion.
    p.dt = p.t - p.T;

    // 100 dt is in years; 15 turns seconds of time into arcseconds.
    p.alfa1 = stella.ascensione_retta + (15 * stella.moto_ascensione) * p.dt * 100 / 3600;
    p.delta1 = stella.declinazione + stella.moto_declinazione * p.dt * 100 / 3600;

    const double T = p.T, T2 = p.T * p.T;
    const double t = p.t, t2 = p.t * p.t, t3 = t2 * p.t;
    const double c1 = 2306.2181 + 1.39656 * T - 0.000139 * T2;
    const double c2 = 2004.3109 - 0.85330 * T - 0.000217 * T2;
    p.zeta = c1 * t + (0.30188 - 0.000344 * T) * t2 + 0.017998 * t3;
    p.z = c1 * t + (1.09468 + 0.000066 * T) * t2 + 0.018203 * t3;
    p.theta = c2 * t - (0.42665 + 0.000217 * T) * t2 - 0.041833 * t3;

    const double zeta = p.zeta / 3600, z = p.z / 3600, theta = p.theta / 3600;
    const double alfa_zeta = (p.alfa1 + zeta) * rad;
    const double cos_delta1 = std::cos(p.delta1 * rad), sin_delta1 = std::sin(p.delta1 * rad);
    const double cos_theta = std::cos(theta * rad), sin_theta = std::sin(theta * rad);
    p.A = cos_delta1 * std::sin(alfa_zeta);
    p.B = cos_theta * cos_delta1 * std::cos(alfa_zeta) - sin_theta * sin_delta1;
    p.C = sin_theta * cos_delta1 * std::cos(alfa_zeta) + cos_theta * sin_delta1;

    p.ascensione_retta = z + quadrante(p.A, p.B, gradi);
    p.declinazione = declinazione_da_C(p.C, gradi);
    return p;
}

LuogoMedioPolare luogo_medio_polare(const IstanteCivile& i, double tempo_siderale, Polo polo) {
    // The epoch, 2000 January 1 at 0 h, through the same conversion as the date.
    const double jd_epoca = jd_data_ora(jd_data_civile(2000, 1, 1), 0, 0, 0);
    LuogoMedioPolare l;
    l.polo = polo;
    l.jd = jd_data_ora(jd_data_civile(i.anno, i.mese, i.giorno), i.ore, i.minuti, i.secondi);
    const LuogoMedio p = luogo_medio(jd_epoca, l.jd, radianti_per_grado, gradi_per_radiante, stella_metodo(polo));
    l.B = p.B;
    l.ascensione_retta = p.ascensione_retta;
    // Where the pole's description asks it, the right ascension is taken into
    // 0..360, for the readouts to show it as catalogues do. The hour angle
    // only turns by a whole turn.
    if (descrizione_polo(polo).ascensione_in_un_giro && std::isfinite(l.ascensione_retta)) {
        l.ascensione_retta = std::fmod(l.ascensione_retta, 360.0);
        if (l.ascensione_retta < 0) l.ascensione_retta += 360;
    }
    l.declinazione = p.declinazione;
    l.distanza_polare = distanza_dal_polo(polo, l.declinazione);
    l.angolo_orario = tempo_siderale * 15 - l.ascensione_retta;
    return l;
}

Astronomia calcola_astronomia(const IstanteCivile& istante, const LuogoOrario& luogo, Polo polo) {
    const Intermedi intermedi = calc_tempo_siderale(istante, luogo);
    return {intermedi, luogo_medio_polare(istante, intermedi.tempo_siderale, polo)};
}

}  // namespace quorvane
