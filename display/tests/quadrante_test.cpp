// SPDX-License-Identifier: MIT
#include "display/quadrante.h"
#include "testing/finestra_di_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvane {
namespace {

// Checks the clock-dial reading of the star's place, and the reduction and time text of an hour
// angle. Most tests walk a table of cases and name the row through SCOPED_TRACE, so a failure
// tells which one broke. The reading is reached by two routes, from an hour angle with its view
// and pole or from an offset on the screen; one test drives both through posizione_stella and
// requires the same text. Values that are not finite must give an empty text on either route,
// while the reduction to one turn hands them back.
constexpr double infinito = std::numeric_limits<double>::infinity();
constexpr Visione dritta = Visione::Radrizzata, specchio = Visione::SemiRadrizzata, rovescia = Visione::Rovesciata;

// The dial runs clockwise from the top at 2 minutes a degree. Upright counts from -H, left and
// right exchanged from H, reversed from 180 - H, each modulo 720 minutes: 137.5 exchanged is 275
// minutes, 4:35; 45 reversed is 135 degrees, 270 minutes, 4:30.
TEST(Quadrante, ClockReadingOfEachView) {
    struct Caso {
        const char* source;
        double angolo_orario;
        Visione visione;
        const char* lettura;
    };
    // One minute of the dial is half a degree of hour angle.
    const Caso casi[] = {
        {"upper transit, upright: straight above the pole", 0, dritta, "12:00"},
        {"upper transit, left and right exchanged", 0, specchio, "12:00"},
        {"upper transit, reversed: straight below", 0, rovescia, "6:00"},
        {"lower transit, upright", 180, dritta, "6:00"},
        {"lower transit, left and right exchanged", 180, specchio, "6:00"},
        {"lower transit, reversed", 180, rovescia, "12:00"},
        {"six hours west, upright: the star to the left", 90, dritta, "9:00"},
        {"six hours west, left and right exchanged", 90, specchio, "3:00"},
        {"six hours west, reversed", 90, rovescia, "3:00"},
        {"eighteen hours west, upright", 270, dritta, "3:00"},
        {"eighteen hours west, reversed", 270, rovescia, "9:00"},
        {"three hours west, upright", 45, dritta, "10:30"},
        {"three hours west, left and right exchanged", 45, specchio, "1:30"},
        {"three hours west, reversed", 45, rovescia, "4:30"},
        {"the example reading, left and right exchanged", 137.5, specchio, "4:35"},
        {"the example reading, upright", 360 - 137.5, dritta, "4:35"},
        {"the example reading, reversed", 180 - 137.5, rovescia, "4:35"},
        {"half a degree before the upper transit, upright", 359.5, dritta, "12:01"},
        {"half a degree after the upper transit, upright", 0.5, dritta, "11:59"},
        {"a quarter of a degree rounds up to the next minute", 0.26, specchio, "12:01"},
        {"less than a quarter of a degree rounds down", 0.24, specchio, "12:00"},
        {"just short of a whole turn reads 12:00, not 12:60", 359.9, specchio, "12:00"},
        {"minutes below ten keep two digits", 2.5, specchio, "12:05"},
        {"negative hour angle, not reduced", -270, dritta, "9:00"},
        {"hour angle of several turns, not reduced", 2 * 360 + 90, specchio, "3:00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        // The rounded minute has to wrap as well: 359.9 exchanged is 719.8 minutes, which rounds
        // to 720 and must read 12:00.
        EXPECT_EQ(lettura_quadrante(c.angolo_orario, c.visione), c.lettura);
    }
}

// The southern dial reads the mirrored picture: the star runs clockwise.
TEST(Quadrante, SouthernReadingIsTheMirroredOne) {
    struct Caso {
        double angolo_orario;
        Visione visione;
        const char* nord;
        const char* sud;
    };
    // Each southern text is 12 hours less the northern one: 4:35 is 275 minutes, and 720 - 275 =
    // 445 is 7:25. 12:00 and 6:00 lie on the mirror axis and stay as they are.
    const Caso casi[] = {
        {0, dritta, "12:00", "12:00"},   {0, rovescia, "6:00", "6:00"},     {90, dritta, "9:00", "3:00"},
        {90, specchio, "3:00", "9:00"},  {90, rovescia, "3:00", "9:00"},    {45, dritta, "10:30", "1:30"},
        {45, rovescia, "4:30", "7:30"},  {137.5, specchio, "4:35", "7:25"}, {180, dritta, "6:00", "6:00"},
        {270, rovescia, "9:00", "3:00"}, {359.5, dritta, "12:01", "11:59"},
    };
    for (const Caso& c : casi) {
        // A scoped enum has no stream operator, so the view is printed as its number, 1 to 3.
        SCOPED_TRACE(testing::Message() << "H " << c.angolo_orario << ", view " << static_cast<int>(c.visione));
        EXPECT_EQ(lettura_quadrante(c.angolo_orario, c.visione, Polo::nord), c.nord);
        EXPECT_EQ(lettura_quadrante(c.angolo_orario, c.visione, Polo::sud), c.sud);
    }
}

TEST(Quadrante, ReadingFollowsTheStarAsThePictureShowsIt) {
    // A window of 15360 x 11520 twips: the star as posizione_stella puts it
    // there reads the same as the hour angle and the view.
    prova::FinestraDiProva s;
    s.centro_x = 7680;
    s.centro_y = 5760;
    // 0.99 of half the height: 11520 * 0.99 / 2.
    s.raggio = 5702.4;
    for (const Visione visione : {dritta, specchio, rovescia}) {
        // Over three turns, negative angles included. Twice h is a multiple of 0.2 minutes, so no
        // sample falls on a half minute, where rounding noise could split the two routes.
        for (double h = -400; h <= 800; h += 7.3) {
            SCOPED_TRACE(h);
            s.angolo_orario = h;
            const PosizioneStella p = posizione_stella(geometria(s), s.angolo_orario, visione);
            // Taking off the centre leaves an offset with y still growing downwards. For 90
            // upright the cosine is -1, so dx = -0.85 R and dy is about 0: to the left, 9:00.
            EXPECT_EQ(lettura_quadrante(h, visione), lettura_quadrante_scarti(p.x - s.centro_x, p.y - s.centro_y));
        }
    }
}

TEST(Quadrante, ReadingFromAnOffset) {
    struct Caso {
        const char* source;
        double dx, dy;
        const char* lettura;
    };
    // Screen offsets, so a negative dy is up: (1, -1) lies 45 degrees clockwise from the top, 90
    // minutes, 1:30. A zero offset has no direction and therefore no reading.
    const Caso casi[] = {
        {"straight up", 0, -1, "12:00"}, {"to the right", 250, 0, "3:00"},       {"straight down", 0, 3, "6:00"},
        {"to the left", -1, 0, "9:00"},  {"up and to the right", 1, -1, "1:30"}, {"no offset", 0, 0, ""},
        {"not finite", infinito, 0, ""}, {"not a number", std::nan(""), 1, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(lettura_quadrante_scarti(c.dx, c.dy), c.lettura);
    }
}

TEST(Quadrante, HourAngleNotFiniteGivesNoReading) {
    for (const Visione visione : {dritta, specchio, rovescia}) {
        EXPECT_EQ(lettura_quadrante(infinito, visione), "");
        EXPECT_EQ(lettura_quadrante(std::nan(""), visione), "");
    }
}

TEST(Quadrante, HourAngleReducedToOneTurn) {
    struct Caso {
        const char* source;
        double angolo_orario, ridotto;
    };
    // The results are compared exactly. The tiny negative row matters because -1e-18 + 360 rounds
    // to 360 in double precision, which is outside the half-open range.
    const Caso casi[] = {
        {"already in range", 123.25, 123.25},
        {"one turn too many", 370.5, 10.5},
        {"negative", -90, 270},
        {"whole turns give 0", 720, 0},
        {"minus zero gives 0", -0.0, 0},
        {"a tiny negative value gives 0, not 360", -1e-18, 0},
        {"many turns, exactly", 360.0 * 1000 + 0.25, 0.25},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const double r = angolo_orario_ridotto(c.angolo_orario);
        EXPECT_EQ(r, c.ridotto);
        // EXPECT_EQ takes -0.0 and 0 as equal, so the sign needs its own check.
        EXPECT_FALSE(std::signbit(r));
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 360);
    }
    // Neither NaN nor an infinity can be reduced; both come back unchanged, the infinity with its
    // sign.
    EXPECT_TRUE(std::isnan(angolo_orario_ridotto(std::nan(""))));
    EXPECT_EQ(angolo_orario_ridotto(-infinito), -infinito);
}

TEST(Quadrante, HourAngleInHoursMinutesSeconds) {
    struct Caso {
        const char* source;
        double angolo_orario;
        const char* testo;
    };
    // Fifteen degrees make an hour. Seconds are rounded with a carry: 15 - 0.4 / 240 degrees is 0h
    // 59m 59.6s and reads 1h 0m 0s, and the same shortfall before a full turn wraps to 0h, not
    // 24h.
    const Caso casi[] = {
        {"upper transit", 0, "0h 0m 0s"},
        {"six hours", 90, "6h 0m 0s"},
        {"one second of time is 1/240 degree", 1.0 / 240, "0h 0m 1s"},
        {"half a second rounds up", 0.5 / 240, "0h 0m 1s"},
        {"seconds carried into minutes and hours", 15 - 0.4 / 240, "1h 0m 0s"},
        {"just short of a turn carries to 0h", 360 - 0.4 / 240, "0h 0m 0s"},
        {"negative: reduced first", -15, "23h 0m 0s"},
        {"2h 31m 49s", (2 + 31 / 60.0 + 49.2 / 3600) * 15, "2h 31m 49s"},
        {"not finite", infinito, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(testo_ore_minuti_secondi(c.angolo_orario), c.testo);
    }
}

}  // namespace
}  // namespace quorvane
