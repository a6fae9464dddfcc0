// SPDX-License-Identifier: MIT
#pragma once
#include "astro/luogo_apparente.h"
#include "astro/scale_tempo.h"

namespace quorvane {

// The air at the observer. By default the standard atmosphere at sea level
// (ICAO: 1013.25 hPa, 15 C), dry, for yellow light.
struct Atmosfera {
    double pressione_hpa = 1013.25;
    double temperatura_c = 15;
    double umidita_relativa = 0;      // 0..1
    double lunghezza_onda_um = 0.55;  // micrometres: visual
};

// The bounds that a pressure and a temperature must keep to be read as air at
// an observer on the Earth: hectopascals from none (no refraction) to above
// the highest sea-level pressure recorded (1084 hPa), degrees Celsius from
// below the lowest air temperature recorded (-89.2 C) to above the highest.
inline constexpr double pressione_minima_hpa = 0, pressione_massima_hpa = 1100;
inline constexpr double temperatura_minima_c = -90, temperatura_massima_c = 60;

// The observer of an observed place: --latitude, --pressure, --temperature.
struct Osservatore {
    double latitudine = 0;  // degrees, geodetic, north positive
    Atmosfera aria;
};

// The observed place: where the star is seen, refraction included.
struct LuogoOsservato {
    double azimut;             // degrees, from north through east, 0..360
    double altezza;            // degrees above the horizon, refracted
    double distanza_zenitale;  // degrees, refracted: 90 - altezza
    double rifrazione;         // arcseconds: how much the air lifts the star
    // The refracted image about the true pole (the CIP) of the star's
    // hemisphere: its hour angle and distance, as an observer aligned to that
    // pole sees it.
    double angolo_orario;    // degrees, 0..360
    double declinazione;     // degrees
    double distanza_polare;  // degrees from the star's pole: distanza_dal_polo
    // The star's centre stands below the horizon even with the air's lift
    // (its refracted altitude is negative): rifrazione is 0 and the place is
    // geometric, not a sight.
    bool sotto_orizzonte;
};

// The observed place from the apparent place of the same instant, for an
// observer at the east longitude and the geodetic latitude (degrees) at sea
// level: Earth rotation angle and TIO locator, diurnal aberration, then
// refraction by the A tan z + B tan^3 z model of eraRefco (ERFA eraApio and
// eraAtioq; Green, Spherical Astronomy, 1985, ch. 4). No polar motion.
// The model is good at moderate zenith distances and grows rough towards the
// horizon, where Polaris stands only for observers within some 15 degrees of
// the equator; below about 2.9 degrees of altitude (eraAtioq holds the sine
// of the elevation at 0.05 or more) it stops growing, near 10.8', where the
// real air's refraction reaches some 35' at the horizon. A star whose
// refracted altitude is under 0 is below the horizon: no refraction is
// applied there, and the place says so.
LuogoOsservato luogo_osservato(const LuogoApparente& apparente, const ScaleTempo& tempo, double longitudine_gradi,
                               double latitudine_gradi, const Atmosfera& aria);

}  // namespace quorvane
