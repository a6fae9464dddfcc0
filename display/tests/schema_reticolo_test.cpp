// SPDX-License-Identifier: MIT
#include "display/schema_reticolo.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/angoli.h"
#include "astro/stella_del_polo.h"
#include "astro/stelle_reticolo.h"
#include "display/reticolo.h"
#include "display/superficie_registrata.h"
#include "display/twips.h"

namespace quorvane {
namespace {

// Checks the reticle drawings and the stars placed on them by recording the calls in a
// SuperficieRegistrata and working back from the lines and circles to places on the screen. Disks
// are found by colour and number of chords, the scale by the radius of the dial circle, and the
// places are compared with a formula written out here apart from the drawing code. The star places
// come from the catalogue, so the tests also depend on the mean places of date. Further tests
// cover the circles' radii, the names of the reticles and the numeric reading of a star between
// two circles.
struct Schermo {
    const char* source;
    int larghezza_px, altezza_px;
};
constexpr Schermo schermi[] = {{"1024 x 768", 1024, 768}, {"3840 x 2160", 3840, 2160}};
// The star test divides by fondo_scala_primi for each entry, so a reticle listed here needs a full
// scale and a dial circle.
constexpr Reticolo schemi[] = {Reticolo::orologio, Reticolo::cerchi, Reticolo::stelle};
constexpr Visione visioni[] = {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata};

// The window as the display sees it, in twips: 1024 x 768 pixels at 15 twips each gives the centre
// (7680, 5760) and a radius of 11520 * 0.99 / 2 = 5702.4.
Geometria geometria_schermo(const Schermo& s) {
    const double h = s.altezza_px * twips_per_pixel;
    return {s.larghezza_px * twips_per_pixel / 2.0, h / 2, raggio_reticolo(h)};
}

// The centre of the disks drawn in a colour, in the order drawn, each made
// of chords whose midpoints lie on its centre.
std::vector<std::pair<double, double>> centri(const SuperficieRegistrata& r, Colore colore, std::size_t per_disco) {
    std::vector<std::pair<double, double>> c;
    double sx = 0, sy = 0;
    std::size_t n = 0;
    for (const Chiamata& k : r.chiamate()) {
        // Lines of other colours may stand between the chords of a disk without disturbing the
        // count.
        if (k.tipo != Chiamata::Tipo::linea || k.colore != colore) continue;
        sx += (k.x1 + k.x2) / 2;
        sy += (k.y1 + k.y2) / 2;
        // The chords of a full disk run from -n to n on both axes, so their midpoints average to
        // the centre; a wrong per_disco would mix neighbouring disks. With per_disco 1 each line
        // yields its own midpoint. An unfinished group at the end is dropped.
        if (++n == per_disco) {
            c.emplace_back(sx / n, sy / n);
            sx = sy = 0;
            n = 0;
        }
    }
    return c;
}

// The radius of the dial, as long as no distance circle is drawn larger than it; 0 when no circle
// was recorded.
double raggio_massimo(const SuperficieRegistrata& r) {
    double m = 0;
    for (const Chiamata& k : r.chiamate())
        if (k.tipo == Chiamata::Tipo::cerchio) m = std::max<double>(m, k.raggio);
    return m;
}

// Where a place must stand on the screen, written out from the polar scope's
// views: upright, the upper transit straight above the centre and the star
// moving left as the hour angle grows; the mirror exchanges left and right;
// the reversed view is the upright one turned half round; the south is the
// north mirrored left to right.
std::pair<double, double> atteso(const Geometria& g, double raggio, double angolo_orario, Visione v, Polo polo) {
    // With y growing downwards, hour angle 0 gives (0, -raggio), straight up, and 90 gives
    // (-raggio, 0), to the left.
    double dx = -raggio * std::sin(angolo_orario * radianti_per_grado);
    double dy = -raggio * std::cos(angolo_orario * radianti_per_grado);
    if (polo == Polo::sud) dx = -dx;
    // Both other views exchange left and right. In the south this undoes the flip above, so a
    // southern mirrored view has the x of the northern upright one.
    if (v != Visione::Radrizzata) dx = -dx;
    if (v == Visione::Rovesciata) dy = -dy;
    return {g.centro_x + dx, g.centro_y + dy};
}

TEST(SchemaReticolo, StarsStandAtTheirDistanceAndHourAngleWithinAPixel) {
    // The pole stars and the companions as the sky puts them on mid-July 2025
    // at some sidereal time: their mean places of date from the catalogues.
    const double tt = 2460871.5, tempo_siderale = 211.3;  // TT Julian Day; degrees
    for (const Schermo& schermo : schermi) {
        const Geometria g = geometria_schermo(schermo);
        for (Polo polo : {Polo::nord, Polo::sud}) {
            // Entry 0 is the pole star and the companions follow in catalogue order; the checks
            // below rely on that order.
            std::vector<PostoAttornoAlPolo> posti;
            const LuogoMedioDiData m = luogo_medio_di_data(stella_del_polo(polo), tt, 0);
            // The hour angle is sidereal time less right ascension, left unreduced: it may be
            // negative, which the sine and cosine in atteso do not mind.
            posti.push_back({distanza_dal_polo(polo, m.declinazione), tempo_siderale - m.ascensione_retta});
            for (const StellaReticolo& c : stelle_compagne(polo)) {
                const LuogoMedioDiData mc = luogo_medio_di_data(c.catalogo, tt, 0);
                posti.push_back({distanza_dal_polo(polo, mc.declinazione), tempo_siderale - mc.ascensione_retta});
            }
            for (Reticolo r : schemi) {
                for (Visione v : visioni) {
                    SCOPED_TRACE(::testing::Message()
                                 << schermo.source << ", " << nome_reticolo(r) << ", "
                                 << (polo == Polo::sud ? "south" : "north") << ", view " << static_cast<int>(v));
                    SuperficieRegistrata reg;
                    disegna_schema(reg, g, r, polo);
                    // The dial's radius stands for the full scale, which is in minutes of arc,
                    // hence the 60. It is read before the stars are added, so only the reticle's
                    // own circles count.
                    const double scala = raggio_massimo(reg) / (fondo_scala_primi(r, polo) / 60);  // twips a degree
                    // The span looks into posti without copying, leaving out the pole star, which
                    // is passed by itself.
                    disegna_stelle_schema(reg, g, r, polo, v, posti[0], std::span(posti).subspan(1));
                    // Repeats the disk size of disegna_stella, since the chord count is what
                    // separates one disk from the next: 5702.4 / 50 gives n = 114 and 458 chords.
                    // The companions' smaller disks have nc = 47 and 190 chords.
                    const std::size_t n = static_cast<std::size_t>(std::floor(g.raggio / 50));
                    const std::size_t nc = static_cast<std::size_t>(std::floor(g.raggio / 120));
                    auto gialli = centri(reg, colore_palette(14), 2 * (2 * n + 1));
                    auto bianchi = centri(reg, colore_palette(15), 2 * (2 * nc + 1));
                    // The loop below indexes by star, so a wrong number of disks has to stop the
                    // test here.
                    ASSERT_EQ(gialli.size(), 1u);
                    ASSERT_EQ(bianchi.size(), posti.size() - 1);
                    // With the yellow disk put in front, index i means the same star in bianchi
                    // and in posti.
                    bianchi.insert(bianchi.begin(), gialli.front());
                    for (std::size_t i = 0; i < posti.size(); ++i) {
                        const auto [x, y] = atteso(g, posti[i].distanza * scala, posti[i].angolo_orario, v, polo);
                        EXPECT_NEAR(bianchi[i].first, x, twips_per_pixel) << "star " << i;
                        EXPECT_NEAR(bianchi[i].second, y, twips_per_pixel) << "star " << i;
                        // Tighter than the two checks above: a pixel off in x and in y together
                        // would be 1.4 pixels off in distance.
                        EXPECT_NEAR(std::hypot(bianchi[i].first - g.centro_x, bianchi[i].second - g.centro_y),
                                    posti[i].distanza * scala, twips_per_pixel)
                            << "star " << i;
                    }
                }
            }
        }
    }
}

TEST(SchemaReticolo, YearMarksStandAtTheirPlacesAndTheStarBetweenItsYears) {
    // The pole star's mean place at the start of each year 2014 to 2040 and
    // on July 2, 2025, at one sidereal time, from the catalogue through ERFA.
    const double tempo_siderale = 211.3, meta_2025 = 2460858.5;  // degrees; TT Julian Day
    for (const Schermo& schermo : schermi) {
        const Geometria g = geometria_schermo(schermo);
        for (Polo polo : {Polo::nord, Polo::sud}) {
            const StellaCatalogo& polare = stella_del_polo(polo);
            std::vector<TaccaAnno> anni;
            for (int anno = primo_anno_scala; anno <= ultimo_anno_scala; ++anno) {
                double jd_1 = 0, jd_2 = 0;
                // ERFA returns 0 for a valid date and splits the Julian Day in two parts, which
                // are handed on separately to keep their precision.
                ASSERT_EQ(eraCal2jd(anno, 1, 1, &jd_1, &jd_2), 0);
                const LuogoMedioDiData m = luogo_medio_di_data(polare, jd_1, jd_2);
                anni.push_back({anno, distanza_dal_polo(polo, m.declinazione), tempo_siderale - m.ascensione_retta});
            }
            const LuogoMedioDiData m = luogo_medio_di_data(polare, meta_2025, 0);
            const PostoAttornoAlPolo stella{distanza_dal_polo(polo, m.declinazione),
                                            tempo_siderale - m.ascensione_retta};
            for (Visione v : visioni) {
                SCOPED_TRACE(::testing::Message() << schermo.source << ", " << (polo == Polo::sud ? "south" : "north")
                                                  << ", view " << static_cast<int>(v));
                // The reticle goes to a recording of its own, used only for the scale, so that
                // light cyan lines belonging to it cannot be taken for year marks in reg.
                SuperficieRegistrata schema, reg;
                disegna_schema(schema, g, Reticolo::stelle, polo);
                const double scala = raggio_massimo(schema) / (fondo_scala_primi(Reticolo::stelle, polo) / 60);
                disegna_stelle_schema(reg, g, Reticolo::stelle, polo, v, stella, {}, anni);
                // Each mark is one line across the arc, its middle on the year's place.
                const auto tacche = centri(reg, colore_palette(11), 1);
                ASSERT_EQ(tacche.size(), anni.size());
                for (std::size_t i = 0; i < anni.size(); ++i) {
                    const auto [x, y] = atteso(g, anni[i].distanza * scala, anni[i].angolo_orario, v, polo);
                    EXPECT_NEAR(tacche[i].first, x, twips_per_pixel) << primo_anno_scala + static_cast<int>(i);
                    EXPECT_NEAR(tacche[i].second, y, twips_per_pixel) << primo_anno_scala + static_cast<int>(i);
                }
                // Every eighth year's mark is the longer one, to be told apart.
                std::vector<double> lunghezze;
                // One length per mark in the order drawn, so index i is the year anni[i], as in
                // tacche.
                for (const Chiamata& k : reg.chiamate())
                    if (k.tipo == Chiamata::Tipo::linea && k.colore == colore_palette(11))
                        lunghezze.push_back(std::hypot(k.x2 - k.x1, k.y2 - k.y1));
                // Index 1 is the year 2015, an ordinary mark, and serves as the yardstick. The
                // comparison works both ways: 2016 must be longer than 1.2 times it, and 2017 must
                // not.
                for (std::size_t i = 0; i < anni.size(); ++i)
                    EXPECT_EQ(lunghezze[i] > 1.2 * lunghezze[1], anni[i].anno % 8 == 0) << anni[i].anno;
                // The star, drawn last, between the 2024 and 2026 marks and on their chord.
                const auto gialli =
                    centri(reg, colore_palette(14), 2 * (2 * static_cast<std::size_t>(g.raggio / 50) + 1));
                ASSERT_EQ(gialli.size(), 1u);
                // Marks are indexed from the first year of the scale: with 2014 first, these are
                // entries 10 and 12.
                const auto a = tacche[2024 - primo_anno_scala], b = tacche[2026 - primo_anno_scala];
                const double dx = b.first - a.first, dy = b.second - a.second, l = std::hypot(dx, dy);
                // The projection on the chord as a fraction of its length: 0 at the 2024 mark, 1
                // at the 2026 mark.
                const double lungo = ((gialli[0].first - a.first) * dx + (gialli[0].second - a.second) * dy) / (l * l);
                // The cross product divided by the length once, so this is a distance from the
                // chord in twips, signed by side.
                const double fuori = ((gialli[0].first - a.first) * dy - (gialli[0].second - a.second) * dx) / l;
                EXPECT_GT(lungo, 0.6);  // a year and a half of two: 0.75
                EXPECT_LT(lungo, 0.9);
                EXPECT_LT(std::abs(fuori), twips_per_pixel);
            }
        }
    }
}

TEST(SchemaReticolo, CirclesStandAtTheirDistancesAtThePicturesOneScale) {
    const Geometria g = geometria_schermo(schermi[0]);
    struct Caso {
        const char* source;
        Reticolo r;
        Polo polo;
        std::vector<double> primi;  // the whole circles' distances, minutes of arc
    };
    // Listed in the order in which the circles are drawn, because the radii are compared by index.
    std::vector<double> nord, sud, anni;
    for (int p = 36; p <= 44; ++p) nord.push_back(p);
    for (int p = 60; p <= 70; ++p) sud.push_back(p);
    // The mean distance comes in degrees; the table is in minutes of arc.
    for (int a : anni_cerchi) anni.push_back(distanza_media_inizio_anno(stella_del_polo(Polo::nord), a) * 60);
    const Caso casi[] = {
        {"graduated circles, Polaris", Reticolo::cerchi, Polo::nord, nord},
        {"graduated circles, sigma Octantis", Reticolo::cerchi, Polo::sud, sud},
        {"year circles, Polaris", Reticolo::orologio, Polo::nord, anni},
        {"the south's clock shows the Octans stars", Reticolo::orologio, Polo::sud, {}},
        {"three stars", Reticolo::stelle, Polo::nord, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        SuperficieRegistrata reg;
        disegna_schema(reg, g, c.r, c.polo);
        std::vector<double> raggi;
        for (const Chiamata& k : reg.chiamate()) {
            if (k.tipo != Chiamata::Tipo::cerchio) continue;
            // The surface takes single precision, so the centre is narrowed the same way before
            // the exact comparison.
            EXPECT_EQ(k.x1, static_cast<float>(g.centro_x));
            EXPECT_EQ(k.y1, static_cast<float>(g.centro_y));
            raggi.push_back(k.raggio);
        }
        // One more than the table, for the dial drawn first; an empty list therefore means that
        // the dial is the only circle.
        ASSERT_EQ(raggi.size(), c.primi.size() + 1);
        EXPECT_NEAR(raggi[0], 0.9 * g.raggio, 0.01);  // the dial
        // Radii grow in proportion to distance, with the full scale on the dial at 0.9 R: a circle
        // at half the full scale would have a radius of 0.45 R.
        for (std::size_t i = 0; i < c.primi.size(); ++i)
            EXPECT_NEAR(raggi[i + 1], 0.9 * g.raggio * c.primi[i] / fondo_scala_primi(c.r, c.polo), 0.5);
    }
}

// Equality covers each recorded call, its order, coordinates and colour, so even the same picture
// drawn in another order fails.
TEST(SchemaReticolo, ThePlainReticleIsTheSpecifiedOne) {
    const Geometria g = geometria_schermo(schermi[0]);
    SuperficieRegistrata a, b;
    disegna_schema(a, g, Reticolo::semplice, Polo::nord);
    disegna_reticolo(b, g);
    EXPECT_EQ(a, b);
}

TEST(SchemaReticolo, NamesGoBothWaysAndTheKeyCyclesThroughAll) {
    Reticolo r = Reticolo::semplice;
    // The enum value advances in step with the list, so the names must stand in the order in which
    // reticolo_seguente steps, beginning with semplice.
    for (std::string_view nome : nomi_reticolo) {
        EXPECT_EQ(reticolo_da_nome(nome), r);
        EXPECT_EQ(nome_reticolo(r), nome);
        r = reticolo_seguente(r);
    }
    // After the last name the cycle has to be back at its start.
    EXPECT_EQ(r, Reticolo::semplice);
    EXPECT_EQ(reticolo_da_nome("Clock"), std::nullopt);
    EXPECT_EQ(reticolo_da_nome(""), std::nullopt);
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// Polaris draws nearer to the pole over these years, so r2012 > r2020 > r2028 and a later year is
// a smaller circle. The fraction runs from prima to dopo: inwards between year circles, but
// outwards between graduated ones, where 37.8' lies 0.8 of the way from 37' to 38'.
TEST(LetturaSchema, TheStarBetweenItsMarksAtTheFractionOfTheirRadii) {
    const double r2012 = distanza_media_inizio_anno(stella_del_polo(Polo::nord), 2012);
    const double r2020 = distanza_media_inizio_anno(stella_del_polo(Polo::nord), 2020);
    const double r2028 = distanza_media_inizio_anno(stella_del_polo(Polo::nord), 2028);
    struct Caso {
        const char* source;
        Reticolo r;
        Polo polo;
        double distanza;  // degrees
        // A positive number is compared with the mark's year; 0 asks only that the mark exists, as
        // in the graduated rows; -1 asks that it is absent.
        int prima, dopo;  // years, or minutes of arc for the graduated circles; -1 for none
        double frazione;  // against the radii
    };
    // A star exactly on a circle closes the earlier interval: at r2020 the reading is 2012 to 2020
    // with fraction 1, not 2020 to 2028 with 0. Beyond the outermost or innermost circle one mark
    // is missing and there is no fraction.
    const Caso casi[] = {
        {"mid-July 2025, 37.8'", Reticolo::orologio, Polo::nord, 37.8 / 60, 2020, 2028,
         (37.8 / 60 - r2020) / (r2028 - r2020)},
        {"on the 2020 circle", Reticolo::orologio, Polo::nord, r2020, 2012, 2020, 1},
        {"a quarter from 2012", Reticolo::orologio, Polo::nord, r2012 + (r2020 - r2012) / 4, 2012, 2020, 0.25},
        {"outside the 2012 circle", Reticolo::orologio, Polo::nord, 45.0 / 60, 2012, -1, std::nan("")},
        {"inside the 2028 circle", Reticolo::orologio, Polo::nord, 30.0 / 60, -1, 2028, std::nan("")},
        {"graduated, 37.8'", Reticolo::cerchi, Polo::nord, 37.8 / 60, 0, 0, 0.8},
        {"graduated, sigma Octantis 68.9'", Reticolo::cerchi, Polo::sud, 68.9 / 60, 0, 0, 0.9},
        {"the south's clock has no circles", Reticolo::orologio, Polo::sud, 68.9 / 60, -1, -1, std::nan("")},
        {"nor the stars", Reticolo::stelle, Polo::nord, 37.8 / 60, -1, -1, std::nan("")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const LetturaSchema l = lettura_schema(c.r, c.polo, c.distanza);
        EXPECT_EQ(l.prima.has_value(), c.prima >= 0);
        EXPECT_EQ(l.dopo.has_value(), c.dopo >= 0);
        if (l.prima && c.prima > 0) {
            EXPECT_EQ(l.prima->anno, c.prima);
        }
        if (l.dopo && c.dopo > 0) {
            EXPECT_EQ(l.dopo->anno, c.dopo);
        }
        // NaN compares unequal even to itself, so rows without a fraction need a test of their
        // own.
        if (std::isnan(c.frazione)) {
            EXPECT_TRUE(std::isnan(l.frazione));
        } else {
            // The marks are dereferenced in this branch, so a row with a finite fraction must name
            // both. The tolerance of 0.01 is loose; the interpolation that follows ties the
            // fraction to the distance within 1e-9 degrees.
            EXPECT_NEAR(l.frazione, c.frazione, 0.01);
            // The fraction against the circles' own radii.
            EXPECT_NEAR(l.prima->distanza + l.frazione * (l.dopo->distanza - l.prima->distanza), c.distanza, 1e-9);
        }
    }
}

}  // namespace
}  // namespace quorvane
