// SPDX-License-Identifier: MIT
#include "astro/polo.h"

#include "astro/luogo_polare.h"
#include "astro/polare_hipparcos.h"
#include "astro/sigma_ottante_gaia.h"

namespace quorvane {

namespace {

// Polaris, catalogue of epoch and equinox 2000: 2h 31m 48.704s,
// +89 deg 15' 50.72", proper motion 0.19877 s of time and -0.0152" a year.
constexpr StellaMetodo polare{15 * (2 + 31.0 / 60 + 48.704 / 3600), 89 + 15.0 / 60 + 50.72 / 3600, 0.19877, -0.0152};

// sigma Octantis, HIP 104382, Gaia DR3 (CDS I/355) as SIMBAD gives it at
// J2000.0: 21h 08m 46.86357s, -88 deg 57' 23.3983"; its proper motion of
// 26.323 mas/yr on the sky (x cos dec) and +4.721 mas/yr in declination is
// 0.0963603 s of time and +0.004721" a year in the method's units.
constexpr StellaMetodo sigma_ottante{15 * (21 + 8.0 / 60 + 46.86357 / 3600), -(88 + 57.0 / 60 + 23.3983 / 3600),
                                     0.0963603, 0.004721};

}  // namespace

const DescrizionePolo& descrizione_polo(Polo polo) {
    // Polaris's right ascension and declination readout stay as the method has
    // always given them; sigma Octantis's stands near 317 degrees, which the
    // quadrant rule gives less a turn, and its declination is always negative.
    static const DescrizionePolo nord{"north", "Polaris", "Hipparcos", polare, polare_hipparcos,
                                      1,       false,     false,       false};
    static const DescrizionePolo sud{
        "south", "sigma Octantis", "Gaia DR3", sigma_ottante, sigma_ottante_gaia, -1, true, true, true};
    return polo == Polo::sud ? sud : nord;
}

}  // namespace quorvane
