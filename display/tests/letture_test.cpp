// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "astro/luogo_polare.h"
#include "display/letture.h"

namespace quorvane {
namespace {

void attendi_letture(const Letture& l, const Letture& attese) {
    EXPECT_EQ(l.ascensione_hms, attese.ascensione_hms);
    EXPECT_EQ(l.ascensione_gradi, attese.ascensione_gradi);
    EXPECT_EQ(l.distanza_dms, attese.distanza_dms);
    EXPECT_EQ(l.distanza_gradi, attese.distanza_gradi);
    EXPECT_EQ(l.declinazione_dms, attese.declinazione_dms);
    EXPECT_EQ(l.declinazione_gradi, attese.declinazione_gradi);
}

// Polaris of date for an entered instant, to the nine decimals shown: the
// readouts from that place as given, and from the place computed for the instant.
TEST(Letture, ShowPolarisInDegreesAndSexagesimal) {
    struct Caso {
        const char* source;
        double anno, mese, giorno, ore, minuti, secondi;
        double ascensione_retta, declinazione, distanza_polare;
        Letture attese;
    };
    // clang-format off
    const Caso casi[] = {
        {"2000-01-01 00:00:00",
         2000, 1, 1, 0, 0, 0,
         37.952934467, 89.264088883, .735911117,
         {"2h    31m    49s", " 37.952934467°", "0°    44'    9''", " .735911117°", "89°    15'    51''",
          " 89.264088883°"}},
        {"2025-06-15 22:30:00",
         2025, 6, 15, 22, 30, 0,
         46.276808635, 89.369348171, .630651829,
         {"3h    5m    6s", " 46.276808635°", "0°    37'    50''", " .630651829°", "89°    22'    10''",
          " 89.369348171°"}},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        PostoPolare s;
        s.ascensione_retta = c.ascensione_retta;
        s.declinazione = c.declinazione;
        s.distanza_polare = c.distanza_polare;
        const Letture letture = calcola_letture(s);
        attendi_letture(letture, c.attese);
        EXPECT_DOUBLE_EQ(letture.ascensione_retta_ore, c.ascensione_retta / 15);

        const IstanteCivile calcolata{c.anno, c.mese, c.giorno, c.ore, c.minuti, c.secondi};
        attendi_letture(calcola_letture(luogo_medio_polare(calcolata, 0, Polo::nord)), c.attese);
    }
}

TEST(TestoDecimale, RoundsToNineDecimals) {
    struct Caso {
        const char* source;
        double valore;
        const char* atteso;
    };
    const Caso casi[] = {
        {"tenth decimal below half", .1234567894, " .123456789°"},
        {"tenth decimal above half", .1234567896, " .12345679°"},
        {"rounds up into the units", 89.9999999996, " 90°"},
        {"exactly halfway goes away from zero", 0.0009765625, " .000976563°"},
        {"exactly halfway, negative", -0.0009765625, "-.000976563°"},
        {"exactly halfway after a 7", 3 / 1024.0, " .002929688°"},
        {"a tiny negative value is written as 0", -1e-12, " 0°"},
        {"negative", -12.5, "-12.5°"},
        {"huge values keep the exponent form", 1e20, " 1e+20°"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(testo_decimale(c.valore), c.atteso);
    }
}

// In the south the declination is negative: its degrees, minutes and seconds
// are written with the sign apart, all counted away from 0; the right
// ascension and the distance from the south pole as in the north.
TEST(Letture, ShowSigmaOctantisWithTheDeclinationsSignApart) {
    PostoPolare s;
    s.polo = Polo::sud;
    s.ascensione_retta = 322.5;  // 21h 30m
    s.declinazione = -88.875;    // -88 deg 52' 30"
    s.distanza_polare = 1.125;   // 1 deg 7' 30"
    attendi_letture(calcola_letture(s),
                    {"21h    30m    s", " 322.5°", "1°    7'    30''", " 1.125°", "-88°    52'    30''", "-88.875°"});
    // The same value in the north keeps the floor rule of the original readout.
    s.polo = Polo::nord;
    EXPECT_EQ(calcola_letture(s).declinazione_dms, "-89°    7'    30''");
}

TEST(TestoSessagesimale, WritesWholeMinutesAndRoundedSeconds) {
    struct Caso {
        const char* source;
        double valore;
        const char* atteso;
    };
    const Caso casi[] = {
        {"seconds rounding to 60 are not carried", 2 + 31 / 60.0 + 59.7 / 3600, "2h    31m    60s"},
        {"seconds rounding to 0 leave nothing", 2 + 31 / 60.0 + 0.3 / 3600, "2h    31m    s"},
        {"whole hours", 5, "5h    0m    s"},
        {"negative values count down from the lower whole", -0.5, "-1h    30m    s"},
        {"huge values keep the exponent form", 1e20, "1e+20h    0m    s"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(testo_sessagesimale(c.valore, "h    ", "m    ", "s"), c.atteso);
        if (c.valore >= 0) {
            EXPECT_EQ(testo_sessagesimale_con_segno(c.valore, "h    ", "m    ", "s"), c.atteso);
        }
    }
    EXPECT_EQ(testo_sessagesimale_con_segno(-0.5, "h    ", "m    ", "s"), "-0h    30m    s");
}

// Years far enough out overflow the astronomy; such a value is shown as nothing.
TEST(Letture, AreEmptyForValuesThatAreNotFinite) {
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(v);
        PostoPolare s;
        s.ascensione_retta = s.declinazione = s.distanza_polare = v;
        const Letture l = calcola_letture(s);
        for (const std::string* testo : {&l.ascensione_hms, &l.ascensione_gradi, &l.distanza_dms, &l.distanza_gradi,
                                         &l.declinazione_dms, &l.declinazione_gradi})
            EXPECT_EQ(*testo, "");
    }
}

}  // namespace
}  // namespace quorvane
