// SPDX-License-Identifier: MIT
#include "astro/luogo_polare.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "astro/angoli.h"
#include "astro/tempo_siderale.h"
#include "astro/testo_campo.h"

namespace quorvane {
namespace {

// Tests the mean place of the two pole stars at a civil instant: first the finished figures, then
// the intermediate quantities, the quadrant and arcsine steps taken alone, and last the southern
// star against an ERFA model. Most cases go through a helper that fixes the sidereal time at 0 h,
// since the place itself must not depend on it; the observer test computes real sidereal times
// first and passes them in. To see the intermediates, a test takes the Julian date from the
// finished result and runs the inner calculation again from the same epoch. Angles are in degrees
// unless a conversion says otherwise.
IstanteCivile istante(double anno, double mese, double giorno, double ore, double minuti, double secondi) {
    return {anno, mese, giorno, ore, minuti, secondi};
}

// The mean place at a sidereal time of 0 h.
LuogoMedioPolare medio(const IstanteCivile& i, Polo polo = Polo::nord) { return luogo_medio_polare(i, 0, polo); }

// Julian days begin at noon, so midnight ends in .5; J2000.0, at noon, is half a day later at
// 2451545.0.
constexpr double jd_epoca = 2451544.5;  // 2000 January 1, 0 h

struct CasoPolare {
    const char* source;
    double anno, mese, giorno, ore, minuti, secondi;
    double ascensione_retta, declinazione, distanza_polare;  // degrees, to 5e-10
};

// The polar distance is 90 less the declination: 90 - 89.264088883 = 0.735911117 in the first row.
// Half a day later, in the second, the right ascension has already grown by 0.00038 degree, so a
// slip of hours in the date shows.
const CasoPolare casi_polari[] = {
    {"epoch", 2000, 1, 1, 0, 0, 0, 37.952934467, 89.264088883, 0.735911117},
    {"J2000.0", 2000, 1, 1, 12, 0, 0, 37.953318066, 89.264094887, 0.735905113},
    {"2025 June 15", 2025, 6, 15, 22, 30, 0, 46.276808635, 89.369348171, 0.630651829},
    {"2050 January 1", 2050, 1, 1, 0, 0, 0, 57.069135990, 89.454275218, 0.545724782},
    {"2100 March 21", 2100, 3, 21, 0, 0, 0, 88.524111569, 89.539525920, 0.460474080},
};

TEST(LuogoPolare, WorkedInstantsGiveThePlaceOfDate) {
    for (const CasoPolare& c : casi_polari) {
        SCOPED_TRACE(c.source);
        const LuogoMedioPolare s = medio(istante(c.anno, c.mese, c.giorno, c.ore, c.minuti, c.secondi));
        EXPECT_NEAR(s.ascensione_retta, c.ascensione_retta, 5e-10);
        EXPECT_NEAR(s.declinazione, c.declinazione, 5e-10);
        EXPECT_NEAR(s.distanza_polare, c.distanza_polare, 5e-10);
    }
}

// T runs in Julian centuries from J2000.0 to the epoch: -0.5 / 36525 = -1.3689e-5. No time has
// passed since the epoch, so t and the three precession angles are exactly 0, while dt, which
// drives the proper motion, is still half a day. That half day accounts for the 0.0000011 degree
// added to the right ascension.
TEST(LuogoPolare, AtTheEpochOnlyHalfADayOfProperMotionActs) {
    const LuogoMedioPolare s = medio(istante(2000, 1, 1, 0, 0, 0));
    EXPECT_EQ(s.jd, jd_epoca);
    EXPECT_NEAR(s.ascensione_retta - 37.952933333, 0.0000011, 5e-8);

    const LuogoMedio p = luogo_medio(jd_epoca, s.jd, radianti_per_grado, gradi_per_radiante);
    EXPECT_DOUBLE_EQ(p.T, -1.3689253935660506e-5);
    EXPECT_EQ(p.t, 0);
    EXPECT_DOUBLE_EQ(p.dt, 1.3689253935660506e-5);
    EXPECT_EQ(p.zeta, 0);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(p.theta, 0);
}

// 22:30 is 0.9375 of a day, exact in binary, so the Julian date can be compared with equality. t
// is 9297.9375 days / 36525 = 0.25456. The angles are in arcseconds: the direction of (A, B) is
// 46.1137 degrees, and z adds 587.15" = 0.1631 degree, which gives the 46.2768 of the table above.
TEST(LuogoPolare, IntermediatesOfJune2025) {
    const LuogoMedioPolare s = medio(istante(2025, 6, 15, 22, 30, 0));
    EXPECT_EQ(s.jd, 2460842.4375);

    const LuogoMedio p = luogo_medio(jd_epoca, s.jd, radianti_per_grado, gradi_per_radiante);
    EXPECT_DOUBLE_EQ(p.t, 0.2545636550308008);
    EXPECT_NEAR(p.zeta, 587.0991635, 5e-8);
    EXPECT_NEAR(p.z, 587.1505424, 5e-8);
    EXPECT_NEAR(p.theta, 510.1963733, 5e-8);
    EXPECT_NEAR(p.A, 0.0079327367, 5e-11);
    EXPECT_NEAR(p.B, 0.0076301876, 5e-11);
    EXPECT_NEAR(p.C, 0.9999394241, 5e-11);
    EXPECT_EQ(s.B, p.B);
}

// An arctangent of A / B alone would fall by 180 degrees when B passes through zero. The upper
// bound of 2 degrees for the year catches that jump as well as a full turn added by mistake.
TEST(LuogoPolare, RightAscensionRunsOnWhereBChangesSign) {
    const LuogoMedioPolare prima = medio(istante(2103, 1, 1, 0, 0, 0)), dopo = medio(istante(2104, 1, 1, 0, 0, 0));
    const LuogoMedio p_prima = luogo_medio(jd_epoca, prima.jd, radianti_per_grado, gradi_per_radiante);
    const LuogoMedio p_dopo = luogo_medio(jd_epoca, dopo.jd, radianti_per_grado, gradi_per_radiante);

    EXPECT_GT(p_prima.B, 0);
    EXPECT_NEAR(p_dopo.B, -0.0000738, 5e-8);
    EXPECT_NEAR(dopo.ascensione_retta, 91.19, 5e-3);
    EXPECT_GT(dopo.ascensione_retta, prima.ascensione_retta);
    EXPECT_LT(dopo.ascensione_retta - prima.ascensione_retta, 2);
}

// A goes with the sine and B with the cosine. The result runs from just above -90 up to 270, not
// over atan2's range: (-1, -1) gives 225 rather than -135, and B = 0 with A < 0 gives 270 rather
// than -90.
TEST(LuogoPolare, QuadrantRuleCoversEveryDirection) {
    const double gradi = gradi_per_radiante;
    const struct {
        const char* source;
        double A, B, q;
    } casi[] = {
        {"first quadrant", 1, 1, 45},    {"second quadrant", 1, -1, 135}, {"third quadrant", -1, -1, 225},
        {"fourth quadrant", -1, 1, -45}, {"B = 0, A > 0", 1, 0, 90},      {"B = 0, A < 0", -1, 0, 270},
        {"A = B = 0", 0, 0, 0},          {"A = 0, B < 0", 0, -1, 180},    {"A = 0, B > 0", 0, 1, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(quadrante(c.A, c.B, gradi), c.q, 1e-12);
    }
}

TEST(LuogoPolare, DeclinationIsTheArcsineOfC) {
    const double gradi = gradi_per_radiante;
    // The next double above 1, about 2.2e-16 more; a plain arcsine would return NaN for it.
    const double sopra_uno = std::nextafter(1.0, 2.0);
    const struct {
        const char* source;
        double C, declinazione;
    } casi[] = {
        {"equator", 0, 0},
        {"30 degrees", 0.5, 30},
        {"-30 degrees", -0.5, -30},
        {"north pole, 1 - C^2 = 0", 1, 90},
        {"south pole, 1 - C^2 = 0", -1, -90},
        {"C a hair above 1 by rounding", sopra_uno, 90},
        {"C a hair below -1 by rounding", -sopra_uno, -90},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(declinazione_da_C(c.C, gradi), c.declinazione, 1e-12);
    }
    // Limiting C to the range -1 to 1 must not turn a NaN into a pole.
    EXPECT_TRUE(std::isnan(declinazione_da_C(std::numeric_limits<double>::quiet_NaN(), gradi)));
}

// Comparing bits tells -0.0 from 0.0 and lets a NaN equal itself, neither of which == does.
std::uint64_t bit(double x) { return std::bit_cast<std::uint64_t>(x); }

// Longitude, zone and daylight time move the sidereal time and so the hour
// angle, and nothing of the place itself.
TEST(LuogoPolare, ObserverSettingsChangeOnlyTheHourAngle) {
    const struct {
        const char* source;
        std::string longitudine, fuso;
        double correzione_legale;
    } casi[] = {
        {"15 deg east", "15", "0", 0},
        {"zone 1", "0", "1", 0},
        {"legal time", "0", "0", -1},
        {"180 deg west, zone -12, legal", "-180", "-12", -1},
        {"12.5 deg east, zone 0", "12.5", "0", 0},
    };
    const IstanteCivile i = istante(2025, 6, 15, 22, 30, 0);
    const double ts_base = calc_tempo_siderale(i, {}).tempo_siderale;
    const LuogoMedioPolare base = luogo_medio_polare(i, ts_base, Polo::nord);

    for (const auto& c : casi) {
        SCOPED_TRACE(c.source);
        const LuogoOrario luogo{valore_campo(c.longitudine), valore_campo(c.fuso), c.correzione_legale != 0};
        const double ts = calc_tempo_siderale(i, luogo).tempo_siderale;
        const LuogoMedioPolare s = luogo_medio_polare(i, ts, Polo::nord);

        EXPECT_EQ(bit(s.jd), bit(base.jd));
        EXPECT_EQ(bit(s.ascensione_retta), bit(base.ascensione_retta));
        EXPECT_EQ(bit(s.declinazione), bit(base.declinazione));
        EXPECT_EQ(bit(s.distanza_polare), bit(base.distanza_polare));
        EXPECT_NE(s.angolo_orario, base.angolo_orario);
        // An hour of sidereal time is 15 degrees of hour angle. The difference is not reduced to
        // one turn, so a wrap on one side alone would show as an error of 360 degrees.
        EXPECT_NEAR(s.angolo_orario - base.angolo_orario, 15 * (ts - ts_base), 1e-9);
    }
}

TEST(LuogoPolare, RestoresTheEnteredInstantBitForBit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Signed zero, fractional months, infinities and NaNs of both signs: the computed place is
    // ignored here, and only the six input fields are compared.
    const IstanteCivile casi[] = {
        istante(2025, 6, 15, 22, 30, 12.345678901234567),
        istante(-0.0, 0, 0, 0, 0, 0),
        istante(-4712, 13.5, 31.25, 23.999, 59.5, 59.999999),
        istante(1e308, -1e308, inf, -inf, nan, -nan),
    };
    for (const IstanteCivile& prima : casi) {
        IstanteCivile s = prima;
        medio(s);
        for (auto campo : {&IstanteCivile::anno, &IstanteCivile::mese, &IstanteCivile::giorno, &IstanteCivile::ore,
                           &IstanteCivile::minuti, &IstanteCivile::secondi})
            EXPECT_EQ(bit(s.*campo), bit(prima.*campo));
    }
}

// sigma Octantis through the method against the same model built from ERFA:
// the J2000.0 place of HIP 104382 (Gaia DR3 via SIMBAD) moved by its proper
// motion over the method's interval, then turned by eraPmat76's IAU 1976
// precession from the method's epoch (2000 January 1, 0 h) to the date.
TEST(LuogoPolare, SigmaOctantisFollowsIau1976PrecessionFrom1900To2100) {
    const double alfa0 = 15 * (21 + 8 / 60.0 + 46.86357 / 3600) * radianti_per_grado;
    const double delta0 = -(88 + 57 / 60.0 + 23.3983 / 3600) * radianti_per_grado;
    // Seconds of time a year along the right ascension itself, not on the sky: 0.026323" /
    // cos(delta0) is about 1.445", or 0.0964 s.
    const double moto_alfa = 0.0963603 * 15 * ERFA_DAS2R;  // radians of RA a year
    const double moto_delta = 0.004721 * ERFA_DAS2R;
    double epoca[3][3];
    eraPmat76(jd_epoca, 0, epoca);

    // Steps of 12.5 are exact in binary, so the loop reaches 2100 itself, 17 dates in all. A half
    // year becomes September of the year it falls in: 1912.5 is taken as 1912 September 17.
    for (double anno = 1900; anno <= 2100; anno += 12.5) {
        SCOPED_TRACE(anno);
        const LuogoMedioPolare s =
            medio(istante(std::floor(anno), anno == std::floor(anno) ? 3 : 9, 17, 21, 40, 0), Polo::sud);

        // The method counts the proper motion from JD 2451544, a day before J2000.0.
        const double anni = (s.jd - 2451544) / ERFA_DJY;
        double v[3], w[3], data[3][3];
        eraS2c(alfa0 + moto_alfa * anni, delta0 + moto_delta * anni, v);
        eraPmat76(s.jd, 0, data);
        // eraPmat76 turns from J2000.0 to a date, so going from one date to another takes the
        // transpose of the first matrix and then the second. The order matters, and w keeps the
        // middle step apart from v.
        eraTrxp(epoca, v, w);  // back from the epoch's equator to J2000.0's
        eraRxp(data, w, v);
        double alfa = 0, delta = 0;
        eraC2s(v, &alfa, &delta);

        // Separation on the sky, because this near the pole a tiny shift swings the right
        // ascension some 55 times as much; it also makes a whole turn between the two right
        // ascensions harmless.
        EXPECT_LT(eraSeps(s.ascensione_retta * radianti_per_grado, s.declinazione * radianti_per_grado, alfa, delta) *
                      ERFA_DR2AS,
                  0.01);
        EXPECT_LT(s.declinazione, -88);
        EXPECT_DOUBLE_EQ(s.distanza_polare, 90 + s.declinazione);
    }
}

// At the epoch the southern star stands 1.0435 degrees from the south pole;
// Polaris's figures are untouched by the choice of the other pole.
TEST(LuogoPolare, EachPoleItsStarAndItsDistance) {
    const LuogoMedioPolare sud = medio(istante(2000, 1, 1, 12, 0, 0), Polo::sud);
    const LuogoMedioPolare nord = medio(istante(2000, 1, 1, 12, 0, 0));
    EXPECT_NEAR(sud.distanza_polare, 1.0435, 5e-5);
    EXPECT_NEAR(sud.ascensione_retta, 15 * (21 + 8 / 60.0 + 46.86357 / 3600), 0.01);
    // The same figure as the J2000.0 row of the table.
    EXPECT_NEAR(nord.distanza_polare, 0.735905113, 5e-10);
}

}  // namespace
}  // namespace quorvane
