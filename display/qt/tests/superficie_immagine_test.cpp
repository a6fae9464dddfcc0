// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QColor>
#include <array>
#include <functional>
#include <limits>
#include <random>
#include <string_view>

#include "display/notte.h"
#include "display/qt/colore_qt.h"
#include "display/qt/superficie_immagine.h"
#include "display/reticolo.h"
#include "display/stella.h"
#include "testing/disegno.h"
#include "testing/finestra_di_prova.h"
#include "testing/superficie_immediata.h"

namespace quorvane {
namespace {

constexpr QRgb nero = 0xff000000;
constexpr QRgb ciano = 0xff00ffff;
constexpr QRgb ciano_pallido = 0xff80ffff;
constexpr QRgb giallo = 0xffffff00;

// The cycle's drawing on a 1024 x 768 pixel window: 15360 x 11520 twips.
prova::FinestraDiProva finestra(double angolo_orario) {
    prova::FinestraDiProva s;
    s.centro_x = 7680;
    s.centro_y = 5760;
    s.angolo_orario = angolo_orario;
    return s;
}

void disegna_ciclo(Superficie& superficie, prova::FinestraDiProva& s, Visione visione) {
    prova::reticolo(superficie, s, 11520);
    const PosizioneStella p = posizione_stella(geometria(s), s.angolo_orario, visione);
    disegna_stella(superficie, s.raggio, p.x, p.y);
}

// Equal pictures, or where the first difference lies.
::testing::AssertionResult stesse_immagini(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio())
        return ::testing::AssertionFailure() << "sizes or pixel ratios differ";
    int diverse = 0;
    QPoint prima;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && diverse++ == 0) prima = {x, y};
    if (diverse == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << diverse << " pixels differ, the first at (" << prima.x() << ", "
                                         << prima.y() << ")";
}

// The deferred surface beside the one that paints each call at once, fed the same calls.
struct Coppia {
    Coppia(QSize logico, qreal dpr, Proiezione proiezione = {})
        : differita(logico, dpr, proiezione), immediata(logico, dpr, proiezione) {}
    std::array<Superficie*, 2> entrambe() { return {&differita, &immediata}; }
    ::testing::AssertionResult uguali() { return stesse_immagini(differita.immagine(), immediata.immagine()); }

    SuperficieImmagine differita;
    prova::SuperficieImmagineImmediata immediata;
};

TEST(SuperficieImmagine, DeferredPictureEqualsDrawingEachCallAtOnce) {
    for (qreal dpr : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(dpr);
        Coppia coppia({1024, 768}, dpr);
        prova::FinestraDiProva s = finestra(37.5);
        for (Superficie* superficie : coppia.entrambe()) disegna_ciclo(*superficie, s, Visione::Radrizzata);
        EXPECT_TRUE(coppia.uguali()) << "after a cycle";

        const PosizioneStella p = posizione_stella(geometria(finestra(0)), 200, Visione::Rovesciata);
        for (Superficie* superficie : coppia.entrambe()) disegna_stella(*superficie, s.raggio, p.x, p.y);
        EXPECT_TRUE(coppia.uguali()) << "after drawing over the picture shown";

        for (Superficie* superficie : coppia.entrambe()) {
            disegna_ciclo(*superficie, s, Visione::SemiRadrizzata);
            prova::reticolo(*superficie, s, 11520);
            disegna_ciclo(*superficie, s, Visione::Rovesciata);
        }
        EXPECT_TRUE(coppia.uguali()) << "after clearing the picture shown and two never shown";
    }
}

// Short and long lines in every direction, two colours and circles between
// them, then a clear and another such picture: whatever the batching and the
// clearing do, each call must paint as it would alone.
TEST(SuperficieImmagine, DeferredEqualsImmediateForLinesInEveryDirection) {
    std::mt19937 caso(20240615);
    auto twips = [&caso](std::uint32_t fino) { return static_cast<float>(caso() % fino) / 4; };
    for (qreal dpr : {1.0, 2.0, 1.25}) {
        SCOPED_TRACE(dpr);
        // Large enough that its clears refill only the tiles drawn on; the
        // lines keep to the top-left 200 x 150 pixels.
        Coppia coppia({1400, 1200}, dpr);
        for (int figura = 0; figura < 2; ++figura) {
            for (Superficie* s : coppia.entrambe()) s->cancella();
            for (int k = 0; k < 3000; ++k) {
                const float x = twips(4 * 3000), y = twips(4 * 2250);
                const float lunghezza = k % 3 == 0 ? 400 : 30;
                const float x2 = x + twips(static_cast<std::uint32_t>(8 * lunghezza)) - lunghezza;
                const float y2 = y + twips(static_cast<std::uint32_t>(8 * lunghezza)) - lunghezza;
                const Colore colore = caso() % 4 == 0 ? Colore{255, 255, 0} : Colore{0, 255, 255};
                for (Superficie* s : coppia.entrambe()) {
                    if (k % 500 == 0) s->cerchio(x, y, lunghezza, std::nullopt);
                    s->linea(x, y, x2, y2, colore);
                }
            }
            EXPECT_TRUE(coppia.uguali()) << "picture " << figura;
        }
    }
}

TEST(SuperficieImmagine, DrawsTheReticleAndStarInTheirColours) {
    SuperficieImmagine superficie({1024, 768});
    prova::FinestraDiProva s = finestra(0);
    disegna_ciclo(superficie, s, Visione::Radrizzata);
    const QImage& immagine = superficie.immagine();
    ASSERT_EQ(immagine.size(), QSize(1024, 768));

    // The star at (7680, 912.96) twips: pixel (512, 60.864).
    EXPECT_EQ(immagine.pixel(512, 60), giallo);
    // The ring and centre circles cross the horizontal through the centre at
    // 0.8 R, 0.9 R (cyan) and 0.1 R (pale cyan); one pixel of slack either way.
    struct Caso {
        const char* source;
        int x;
        QRgb colore;
    };
    const Caso casi[] = {
        {"inner ring, 304.128 px", 512 - 304, ciano},
        {"outer ring, 342.144 px", 512 + 342, ciano},
        {"centre circle, 38.016 px", 512 - 38, ciano_pallido},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        int trovati = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) trovati += immagine.pixel(c.x + dx, 384 + dy) == c.colore;
        EXPECT_GT(trovati, 0);
    }
    EXPECT_EQ(immagine.pixel(0, 0), nero);
    EXPECT_EQ(immagine.pixel(512, 384 - 100), nero);  // between the centre circle and the ring
}

TEST(SuperficieImmagine, ALineLeavesOutItsLastPoint) {
    SuperficieImmagine superficie({20, 20});
    superficie.linea(15 * 2, 15 * 5, 15 * 12, 15 * 5, {255, 0, 0});
    const QImage& immagine = superficie.immagine();
    EXPECT_EQ(immagine.pixel(1, 5), nero);
    for (int x = 2; x < 12; ++x) EXPECT_EQ(immagine.pixel(x, 5), 0xffff0000) << x;
    EXPECT_EQ(immagine.pixel(12, 5), nero);
    EXPECT_EQ(immagine.pixel(7, 4), nero);  // one pixel wide
    EXPECT_EQ(immagine.pixel(7, 6), nero);
}

TEST(SuperficieImmagine, ClearBlanksThePicture) {
    SuperficieImmagine superficie({1024, 768});
    prova::FinestraDiProva s = finestra(0);
    disegna_ciclo(superficie, s, Visione::Radrizzata);
    superficie.immagine();
    superficie.cancella();
    QImage nera(1024, 768, QImage::Format_RGB32);
    nera.fill(Qt::black);
    EXPECT_TRUE(stesse_immagini(superficie.immagine(), nera));
}

TEST(SuperficieImmagine, LeavesOutCallsItCannotDraw) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    SuperficieImmagine superficie({100, 100});
    const QImage vuota = superficie.immagine();
    superficie.linea(nan, 0, 750, 750, {255, 255, 255});
    superficie.linea(0, 0, inf, 750, {255, 255, 255});
    superficie.cerchio(750, 750, -inf, std::nullopt);
    superficie.cerchio(750, 750, -150, std::nullopt);
    superficie.cerchio(nan, 750, 150, std::nullopt);
    EXPECT_TRUE(stesse_immagini(superficie.immagine(), vuota));

    // Finite but far outside the picture: clipped, not a fault.
    superficie.linea(-3e38f, 750, 3e38f, 750, {255, 255, 255});
    superficie.cerchio(750, 750, 3e38f, std::nullopt);
    EXPECT_EQ(superficie.immagine().pixel(50, 50), 0xffffffff);
}

TEST(SuperficieImmagine, HighDensityPictureHasMorePixelsAtTheSameLogicalSize) {
    SuperficieImmagine superficie({1024, 768}, 2);
    prova::FinestraDiProva s = finestra(0);
    disegna_ciclo(superficie, s, Visione::Radrizzata);
    const QImage& immagine = superficie.immagine();
    EXPECT_EQ(superficie.dimensione(), QSize(1024, 768));
    EXPECT_EQ(immagine.size(), QSize(2048, 1536));
    EXPECT_EQ(immagine.devicePixelRatio(), 2);
    EXPECT_EQ(immagine.pixel(1024, 121), giallo);
}

TEST(SuperficieImmagine, PixelRatioThatNoScreenHasCountsAsOne) {
    for (qreal dpr :
         {0.0, -2.0, 1e300, std::numeric_limits<qreal>::quiet_NaN(), std::numeric_limits<qreal>::infinity()}) {
        SCOPED_TRACE(dpr);
        SuperficieImmagine superficie({100, 80}, dpr);
        superficie.linea(0, 0, 1500, 1200, {255, 255, 255});
        EXPECT_EQ(superficie.immagine().size(), QSize(100, 80));
        EXPECT_EQ(superficie.immagine().devicePixelRatio(), 1);
    }
}

// Pictures that begin with the calls of the last one, as a recompute that
// moves only the star does, are painted over a background kept of those
// calls: each must still equal the picture painted afresh, whatever came
// before it, on pictures filled whole and cleared by tiles.
TEST(SuperficieImmagine, PicturesOverAKeptBackgroundEqualFreshOnes) {
    struct Passo {
        const char* source;
        std::function<void(Superficie&)> disegna;
    };
    const auto ciclo = [](double angolo_orario, Visione visione, double altezza_twips = 11520) {
        return [=](Superficie& superficie) {
            prova::FinestraDiProva s = finestra(angolo_orario);
            prova::reticolo(superficie, s, altezza_twips);
            const PosizioneStella p = posizione_stella(geometria(s), s.angolo_orario, visione);
            disegna_stella(superficie, s.raggio, p.x, p.y);
        };
    };
    const Passo passi[] = {
        {"a first cycle", ciclo(37.5, Visione::Radrizzata)},
        {"the same cycle: its background kept", ciclo(37.5, Visione::Radrizzata)},
        {"the same cycle over its background", ciclo(37.5, Visione::Radrizzata)},
        {"the star moved", ciclo(120, Visione::Radrizzata)},
        {"the star moved again, over the reticle kept", ciclo(300, Visione::Rovesciata)},
        {"a star drawn on the picture shown",
         [](Superficie& superficie) {
             prova::FinestraDiProva s = finestra(0);
             s.raggio = raggio_reticolo(11520);
             const PosizioneStella p = posizione_stella(geometria(s), 200, Visione::Rovesciata);
             disegna_stella(superficie, s.raggio, p.x, p.y);
         }},
        {"then a cycle, which must take that star away too", ciclo(10, Visione::SemiRadrizzata)},
        {"a date step: bare reticles never shown, then a cycle",
         [&](Superficie& superficie) {
             for (int k = 0; k < 3; ++k) {
                 prova::FinestraDiProva s = finestra(0);
                 prova::reticolo(superficie, s, 11520);
             }
             ciclo(45, Visione::Radrizzata)(superficie);
         }},
        {"another reticle", ciclo(45, Visione::Radrizzata, 9000)},
        {"the first reticle back", ciclo(45, Visione::Radrizzata)},
        {"and again, the star moved", ciclo(46, Visione::Radrizzata)},
        {"the reticle alone, fewer calls than the background",
         [](Superficie& superficie) {
             prova::FinestraDiProva s = finestra(0);
             prova::reticolo(superficie, s, 11520);
         }},
        {"nothing", [](Superficie& superficie) { superficie.cancella(); }},
        {"a cycle after nothing", ciclo(45, Visione::Radrizzata)},
    };
    struct Misura {
        QSize logico;
        qreal dpr;
    };
    // Filled whole; by tiles; by tiles at a high density.
    for (const Misura& m : {Misura{{1024, 768}, 1}, Misura{{1400, 1200}, 1}, Misura{{1024, 768}, 2}}) {
        SCOPED_TRACE(m.dpr);
        Coppia coppia(m.logico, m.dpr);
        QImage prima = coppia.differita.immagine().copy();
        EXPECT_EQ(coppia.differita.prendi_cambiata(), QRect(QPoint(0, 0), m.logico)) << "a new picture: all of it";
        for (const Passo& passo : passi) {
            for (Superficie* superficie : coppia.entrambe()) passo.disegna(*superficie);
            EXPECT_TRUE(coppia.uguali()) << passo.source;
            // What the surface says it changed holds every pixel that did.
            const QRect cambiata = coppia.differita.prendi_cambiata();
            const QImage& dopo = coppia.differita.immagine();
            const QRectF dispositivo(QPointF(cambiata.topLeft()) * m.dpr, QSizeF(cambiata.size()) * m.dpr);
            int fuori = 0;
            for (int y = 0; y < dopo.height(); ++y)
                for (int x = 0; x < dopo.width(); ++x)
                    if (dopo.pixel(x, y) != prima.pixel(x, y) && !dispositivo.contains(x + 0.5, y + 0.5)) ++fuori;
            EXPECT_EQ(fuori, 0) << passo.source << ": pixels changed outside the box said";
            if (std::string_view(passo.source).starts_with("the star moved again"))
                EXPECT_LT(4 * cambiata.width() * cambiata.height(), m.logico.width() * m.logico.height())
                    << "a star moved over the reticle kept changes only its own part";
            prima = dopo.copy();
        }
        // A palette switch and a resize start from the calls kept, and still
        // agree with the pictures painted afresh.
        coppia.differita.imposta_tavolozza(Tavolozza::notte);
        coppia.differita.imposta_tavolozza(Tavolozza::progetto);
        EXPECT_TRUE(coppia.uguali()) << "after switching the palette there and back";
        for (int k = 0; k < 3; ++k) {
            for (Superficie* superficie : coppia.entrambe()) ciclo(45 + k, Visione::Radrizzata)(*superficie);
            EXPECT_TRUE(coppia.uguali()) << "cycle " << k << " after switching the palette";
        }
    }
}

TEST(SuperficieImmagine, ResizingRedrawsWhatWasDrawnSinceTheLastClear) {
    prova::FinestraDiProva s = finestra(0);
    SuperficieImmagine ridimensionata({640, 480});
    disegna_ciclo(ridimensionata, s, Visione::Radrizzata);
    ridimensionata.immagine();
    ridimensionata.ridimensiona({1024, 768}, 1.5);

    SuperficieImmagine nuova({1024, 768}, 1.5);
    disegna_ciclo(nuova, s, Visione::Radrizzata);
    EXPECT_EQ(ridimensionata.dimensione(), QSize(1024, 768));
    EXPECT_TRUE(stesse_immagini(ridimensionata.immagine(), nuova.immagine()));
}

// The design picture with each pixel in its night colour.
QImage di_notte(const QImage& progetto) {
    QImage notte = progetto.copy();
    for (int y = 0; y < notte.height(); ++y) {
        for (int x = 0; x < notte.width(); ++x) {
            const QRgb p = notte.pixel(x, y);
            const Colore c = colore_di_notte({static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                                              static_cast<std::uint8_t>(qBlue(p))});
            notte.setPixel(x, y, rgb_qt(c));
        }
    }
    return notte;
}

// The night palette paints the same pixels in their night colours, from the
// calls kept: switching back and forth draws nothing anew and loses nothing.
TEST(SuperficieImmagine, PaletteSwitchRepaintsTheKeptCallsInTheirNightColours) {
    // 2048 x 1536 device pixels: the picture clears by tiles.
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        prova::FinestraDiProva s = finestra(37.5);
        SuperficieImmagine progetto({1024, 768}, dpr);
        SuperficieImmagine commutata({1024, 768}, dpr);
        for (SuperficieImmagine* superficie : {&progetto, &commutata})
            disegna_ciclo(*superficie, s, Visione::Radrizzata);
        const QImage di_giorno = progetto.immagine();
        ASSERT_TRUE(stesse_immagini(commutata.immagine(), di_giorno));

        commutata.imposta_tavolozza(Tavolozza::notte);
        EXPECT_EQ(commutata.tavolozza(), Tavolozza::notte);
        EXPECT_TRUE(stesse_immagini(commutata.immagine(), di_notte(di_giorno))) << "switched to night";

        // Drawn on at night, cleared and drawn anew at night.
        const PosizioneStella p = posizione_stella(geometria(finestra(0)), 200, Visione::Rovesciata);
        for (SuperficieImmagine* superficie : {&progetto, &commutata}) disegna_stella(*superficie, s.raggio, p.x, p.y);
        EXPECT_TRUE(stesse_immagini(commutata.immagine(), di_notte(progetto.immagine()))) << "drawn on at night";
        for (SuperficieImmagine* superficie : {&progetto, &commutata})
            disegna_ciclo(*superficie, s, Visione::SemiRadrizzata);
        EXPECT_TRUE(stesse_immagini(commutata.immagine(), di_notte(progetto.immagine()))) << "a cycle at night";

        commutata.imposta_tavolozza(Tavolozza::progetto);
        EXPECT_TRUE(stesse_immagini(commutata.immagine(), progetto.immagine())) << "back to the design";
    }
}

// The design scaled to a larger or smaller picture and centred in it, with
// lines as wide as a design pixel comes out: both surfaces still agree pixel
// for pixel, the clears by tiles included.
TEST(SuperficieImmagine, ScaledDesignDeferredEqualsImmediate) {
    struct Caso {
        const char* source;
        QSize logico;
        qreal dpr;
        Proiezione proiezione;
    };
    const Caso casi[] = {
        {"1920 x 1080, s = 1.40625, one pixel", {1920, 1080}, 1, {1.40625, {240, 0}}},
        {"3840 x 2160, s = 2.8125, three pixels", {3840, 2160}, 1, {2.8125, {480, 0}}},
        {"1920 x 1080 at ratio 2, three pixels", {1920, 1080}, 2, {1.40625, {240, 0}}},
        {"800 x 600, s = 0.78125", {800, 600}, 1, {0.78125, {0, 0}}},
        {"portrait, margins above and below", {768, 1024}, 1.5, {0.75, {0, 224}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        Coppia coppia(c.logico, c.dpr, c.proiezione);
        prova::FinestraDiProva s = finestra(37.5);
        for (Superficie* superficie : coppia.entrambe()) disegna_ciclo(*superficie, s, Visione::Radrizzata);
        EXPECT_TRUE(coppia.uguali()) << "after a cycle";
        for (Superficie* superficie : coppia.entrambe()) disegna_ciclo(*superficie, s, Visione::Rovesciata);
        EXPECT_TRUE(coppia.uguali()) << "after a clear and another cycle";
    }
}

// Where the design lands: its twips times s / 15 plus the margin, and lines
// and circles s x dpr device pixels wide, rounded, never less than one.
TEST(SuperficieImmagine, ProjectionPlacesAndWidensTheDrawing) {
    struct Caso {
        const char* source;
        qreal dpr;
        Proiezione proiezione;
        int spessore;
    };
    const Caso casi[] = {
        {"the design size", 1, {1, {}}, 1},
        {"s = 1.40625 stays one pixel", 1, {1.40625, {24, 0}}, 1},
        {"s = 2.8125, three pixels", 1, {2.8125, {48, 0}}, 3},
        {"ratio 2 at s = 1, two pixels", 2, {1, {10, 20}}, 2},
        {"smaller than the design, one pixel", 1, {0.5, {3, 4}}, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        SuperficieImmagine superficie({600, 500}, c.dpr, c.proiezione);
        // A horizontal line 20 design pixels long at design pixel row 10, from column 5.
        superficie.linea(75, 150, 375, 150, {255, 0, 0});
        superficie.cerchio(1500, 1500, 600, Colore{0, 255, 0});
        const QImage& img = superficie.immagine();
        const qreal k = c.proiezione.scala * c.dpr;
        const QPointF inizio = c.proiezione.margine * c.dpr + QPointF(5, 10) * k;
        const int x = static_cast<int>(inizio.x() + 10 * k);  // halfway along
        int alto = 0;
        for (int y = 0; y < img.height(); ++y) alto += img.pixel(x, y) == 0xffff0000;
        EXPECT_EQ(alto, c.spessore);
        EXPECT_EQ(img.pixel(static_cast<int>(inizio.x()) - 2, static_cast<int>(inizio.y())), nero);
        // The circle of 40 design pixels about (100, 100): across it on its row.
        const QPointF centro = c.proiezione.margine * c.dpr + QPointF(100, 100) * k;
        const int riga = static_cast<int>(centro.y());
        int primo = -1, largo = 0;
        for (int px = 0; px < img.width(); ++px)
            if (img.pixel(px, riga) == 0xff00ff00) {
                if (primo < 0) primo = px;
                if (px - primo < 8) ++largo;
            }
        EXPECT_NEAR(primo + largo / 2.0, centro.x() - 40 * k, 1.0);
        EXPECT_EQ(largo, c.spessore);
    }
}

}  // namespace
}  // namespace quorvane
