// SPDX-License-Identifier: MIT
#include "app/calc/immagine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>

#include "app/calc/calcolo.h"
#include "app/calc/richiesta_immagine.h"
#include "app/calc/tests/stella_attesa.h"
#include "astro/luogo_apparente_polare.h"
#include "astro/polare_hipparcos.h"
#include "astro/stelle_reticolo.h"
#include "astro/testo_campo.h"
#include "display/notte.h"
#include "display/qt/colore_qt.h"
#include "testing/esito.h"
#include "testing/orologio_fisso.h"

namespace quorvane {
namespace {

// Turns command-line arguments into a computed instant, draws it off screen and checks single
// pixels against star positions worked out separately from the hour angle, the view and the
// picture size. The usual path runs from the arguments through the option parser and a fixed clock
// to a Calcolo, then through richiesta_immagine to disegna_immagine. The pattern tests also write
// a request out as program arguments and read it back, and one of them draws the copy that was
// read. The night tests compare a night picture with its day twin pixel by pixel, and the last
// test feeds damaged arguments to the reader.
Calcolo calcola(const std::vector<std::string_view>& argomenti) {
    const auto esito = analizza_opzioni(argomenti);
    EXPECT_FALSE(prova::errore_di(esito));
    auto c = calcola_istante(prova::valore_di(esito), prova::OrologioFisso{}, 0);
    if (const auto* errore = std::get_if<std::string>(&c)) ADD_FAILURE() << *errore;
    return std::get<Calcolo>(std::move(c));
}

// QColor compares exactly, so a blended pixel on the star's edge does not count as giallo; the
// tests must sample well inside the disc.
const QColor giallo(255, 255, 0), nero(0, 0, 0);

TEST(Immagine, StarStandsWhereTheHourAngleAndTheViewPutIt) {
    struct Caso {
        Visione visione;
        int larghezza, altezza;
    };
    // The last size is taller than wide, so the shorter side is the width there and the height in
    // the other rows. A drawing scaled by the wrong side would put the star elsewhere.
    const Caso casi[] = {
        {Visione::Radrizzata, 1024, 768},
        {Visione::SemiRadrizzata, 1024, 768},
        {Visione::Rovesciata, 1024, 768},
        {Visione::Radrizzata, 640, 900},
    };
    // One Calcolo serves every row, because the view and the size enter only with the request.
    const Calcolo c = calcola({"--date", "2025-06-15", "--time", "22:30:00", "--zone", "0"});
    for (const Caso& caso : casi) {
        SCOPED_TRACE(static_cast<int>(caso.visione));
        SCOPED_TRACE(caso.larghezza);
        const QImage immagine =
            disegna_immagine(richiesta_immagine(c, caso.visione, caso.larghezza, caso.altezza, false));
        // A fatal check, since the pixel coordinates below are worked out for this size and could
        // fall outside a smaller image.
        ASSERT_EQ(immagine.size(), QSize(caso.larghezza, caso.altezza));
        const QPoint stella = prova::pixel_stella(c.stato.angolo_orario, caso.visione, caso.larghezza, caso.altezza);
        EXPECT_EQ(immagine.pixelColor(stella), giallo);
        EXPECT_EQ(immagine.pixelColor(0, 0), nero);
        // The mirror image of the star's place, about the vertical through the centre, is not the star.
        const QPoint specchio(caso.larghezza - 1 - stella.x(), stella.y());
        // Near the vertical the star's own disc could cover its mirror place. At width 1024 a star
        // at x = 500 mirrors to 523, 23 pixels away, and is compared; one at x = 505 mirrors to
        // 518, only 13 away, and is skipped.
        if (std::abs(specchio.x() - stella.x()) > 20) {
            EXPECT_NE(immagine.pixelColor(specchio), giallo);
        }
    }
}

// With --apparent the star stands where the window started with --apparent
// puts it: the hour angle of the window's own step (the apparent place written
// into the method's state, from the longitude field), in every view; the
// method's place, some pixels away at this instant, is not drawn. Without the
// apparent place the star is the method's, as before.
TEST(Immagine, WithTheApparentPlaceTheStarIsTheWindowsApparentOne) {
    // An instant where the method is 40' off in position angle: 4 pixels at
    // 1024 x 768, 10 at 2048 x 2048.
    const std::vector<std::string_view> argomenti = {"--date", "2024-04-30", "--time",      "22:00:00",
                                                     "--zone", "0",          "--longitude", "12.5"};
    const Calcolo metodo = calcola(argomenti);
    // The apparent place is written into this copy in place, so metodo keeps the method's angle
    // and both can be drawn for the same instant.
    Calcolo apparente = metodo;
    SerieApparente serie(polare_hipparcos());
    ASSERT_FALSE(aggiungi_apparente(apparente, serie, std::nullopt));

    // The expected angle is computed from the untouched metodo and not read back from apparente,
    // so a wrong value stored by aggiungi_apparente cannot confirm itself.
    const auto finestra = luogo_apparente_polare(metodo.istante, metodo.luogo_orario, metodo.stato.polo);
    ASSERT_TRUE(finestra);
    // With equal angles the test could not tell which of the two places was drawn.
    ASSERT_NE(finestra->angolo_orario, metodo.stato.angolo_orario);

    struct Caso {
        const char* nome;
        // Held as a pointer because the loop compares it with the address of apparente to know
        // which of the two angles the row must not show.
        const Calcolo* calcolo;
        double angolo_orario;  // the star's
        Visione visione;
        int larghezza, altezza;
    };
    const Caso casi[] = {
        {"apparent, upright", &apparente, finestra->angolo_orario, Visione::Radrizzata, 1024, 768},
        {"apparent, mirrored", &apparente, finestra->angolo_orario, Visione::SemiRadrizzata, 1024, 768},
        {"apparent, reversed, large", &apparente, finestra->angolo_orario, Visione::Rovesciata, 2048, 2048},
        {"apparent, upright, tall", &apparente, finestra->angolo_orario, Visione::Radrizzata, 640, 900},
        {"method, upright", &metodo, metodo.stato.angolo_orario, Visione::Radrizzata, 1024, 768},
        {"method, reversed, large", &metodo, metodo.stato.angolo_orario, Visione::Rovesciata, 2048, 2048},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QImage immagine =
            disegna_immagine(richiesta_immagine(*caso.calcolo, caso.visione, caso.larghezza, caso.altezza, false));
        const QPointF atteso = prova::centro_atteso(caso.angolo_orario, caso.visione, caso.larghezza, caso.altezza);
        // The angle the star would have if the request carried the other calculation.
        const double altro_angolo = caso.calcolo == &apparente ? metodo.stato.angolo_orario : finestra->angolo_orario;
        const QPointF altro = prova::centro_atteso(altro_angolo, caso.visione, caso.larghezza, caso.altezza);
        // The two places are told apart at this size.
        ASSERT_GT(QLineF(atteso, altro).length(), 3);
        EXPECT_EQ(immagine.pixelColor(atteso.toPoint()), giallo);
        const QPointF centro = prova::centro_stella(immagine, atteso.toPoint());
        // The two places are more than 3 pixels apart, so a centre found within 1 pixel of the
        // expected one is still more than 2 pixels from the other.
        EXPECT_LE(QLineF(centro, atteso).length(), 1) << centro.x() << "," << centro.y();
    }
}

// Night vision: the same picture in dim red, the star where it was and the brightest mark.
TEST(Immagine, NightPictureIsDimRedWithTheStarBrightest) {
    const Calcolo c = calcola({"--date", "2025-06-15", "--time", "22:30:00", "--zone", "0"});
    for (const Visione visione : {Visione::Radrizzata, Visione::Rovesciata}) {
        SCOPED_TRACE(static_cast<int>(visione));
        const QImage giorno = disegna_immagine(richiesta_immagine(c, visione, 1024, 768, false));
        // Only the last argument differs from the day's request, so a difference in which pixels
        // are lit comes from night mode alone.
        const QImage notte = disegna_immagine(richiesta_immagine(c, visione, 1024, 768, true));
        const QPoint stella = prova::pixel_stella(c.stato.angolo_orario, visione, 1024, 768);
        EXPECT_EQ(notte.pixelColor(stella), colore_qt(notte_stella));
        int accesi = 0;
        for (int y = 0; y < notte.height(); ++y) {
            for (int x = 0; x < notte.width(); ++x) {
                const QRgb p = notte.pixel(x, y);
                // Green and blue may each reach a tenth of red at most: red 100 admits green 10
                // but not 11. Where red is 0 both must be 0 too, so an unlit pixel has to be pure
                // black.
                ASSERT_TRUE(qGreen(p) * 10 <= qRed(p) && qBlue(p) * 10 <= qRed(p) && qRed(p) <= rosso_notte_massimo)
                    << x << "," << y;
                // Lit where the design's picture is lit, and nowhere else.
                ASSERT_EQ(qRed(p) > 0, giorno.pixel(x, y) != qRgb(0, 0, 0)) << x << "," << y;
                accesi += qRed(p) > 0;
                // The star's red level may appear only within 9 pixels of the star. A scale line
                // or a label drawn at that level elsewhere fails here.
                if (qRed(p) == notte_stella.r) {
                    ASSERT_LE(QLineF(stella, QPoint(x, y)).length(), 9) << x << "," << y;
                }
            }
        }
        // A floor on the lit area, about 0.6% of the 786432 pixels, because the lit-where-lit
        // check would also hold for two pictures that are almost entirely black.
        EXPECT_GT(accesi, 5000);
    }
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// With --reticle the picture program draws the pattern: the star at its
// distance at the pattern's scale, round the centre by its hour angle as the
// view turns it, and the companions carried in the request as they were sent.
TEST(Immagine, APatternsStarStandsAtItsDistanceWithinAPixel) {
    struct Caso {
        const char* source;
        Reticolo reticolo;
        Polo polo;
        Visione visione;
        int larghezza, altezza;
    };
    const Caso casi[] = {
        {"clock, 1024 x 768", Reticolo::orologio, Polo::nord, Visione::Radrizzata, 1024, 768},
        {"circles, mirrored, 3840 x 2160", Reticolo::cerchi, Polo::nord, Visione::SemiRadrizzata, 3840, 2160},
        {"stars, reversed", Reticolo::stelle, Polo::nord, Visione::Rovesciata, 1024, 768},
        {"south clock, with the Octans stars", Reticolo::orologio, Polo::sud, Visione::Radrizzata, 3840, 2160},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.source);
        const Calcolo c = calcola({"--date", "2025-07-15", "--time", "22:00:00", "--zone", "0", "--pole",
                                   caso.polo == Polo::sud ? "south" : "north"});
        // Kept beside the copy read back, so that the companions and year marks can be compared
        // one by one with what was sent.
        const RichiestaImmagine inviata =
            richiesta_immagine(c, caso.visione, caso.larghezza, caso.altezza, false, std::nullopt, caso.reticolo);
        // The request makes the whole trip through text arguments, and the checks and the drawing
        // below use the copy that was read. A field lost on the way therefore shows up in the
        // picture as well.
        const auto letta = leggi_argomenti_immagine(argomenti_immagine(inviata));
        ASSERT_TRUE(std::holds_alternative<RichiestaImmagine>(letta)) << std::get<std::string>(letta);
        const RichiestaImmagine& r = std::get<RichiestaImmagine>(letta);
        EXPECT_EQ(r.reticolo, caso.reticolo);
        // Exact equality of doubles: the text form must carry enough digits to give back the same
        // value.
        EXPECT_EQ(r.distanza, c.stato.distanza_polare);
        ASSERT_EQ(r.compagne.size(), con_compagne(caso.reticolo, caso.polo) ? stelle_compagne(caso.polo).size() : 0);
        for (std::size_t i = 0; i < r.compagne.size(); ++i) {
            EXPECT_EQ(r.compagne[i].distanza, inviata.compagne[i].distanza);
            EXPECT_EQ(r.compagne[i].angolo_orario, inviata.compagne[i].angolo_orario);
        }
        // The stars pattern's year marks, as the window computes them, and drawn.
        ASSERT_EQ(r.anni.size(), caso.reticolo == Reticolo::stelle ? ultimo_anno_scala - primo_anno_scala + 1 : 0);
        for (std::size_t i = 0; i < r.anni.size(); ++i) {
            EXPECT_EQ(r.anni[i].anno, inviata.anni[i].anno);
            EXPECT_EQ(r.anni[i].distanza, inviata.anni[i].distanza);
            EXPECT_EQ(r.anni[i].angolo_orario, inviata.anni[i].angolo_orario);
        }
        // Only the stars pattern has year marks. Drawing the same request without them must change
        // at least one pixel, which proves that they are drawn but not where.
        if (!r.anni.empty()) {
            RichiestaImmagine senza_anni = r;
            senza_anni.anni.clear();
            EXPECT_NE(disegna_immagine(r), disegna_immagine(senza_anni)) << "the year marks are not drawn";
        }

        const QImage immagine = disegna_immagine(r);
        // The pattern's radius is 0.99 of half the height, and full scale lies at 0.9 of that: at
        // height 768, 380.16 and then 342.14 pixels. The distance in degrees times 60 gives
        // minutes of arc, so a star at half of full scale stands 171.07 pixels out. The height is
        // used because every row here is wider than tall.
        const double raggio =
            0.9 * caso.altezza * 0.99 / 2 * r.distanza * 60 / fondo_scala_primi(caso.reticolo, caso.polo);  // pixels
        const double h = *r.angolo_orario * radianti_per_grado;
        // Upright at the north pole, an hour angle of 90 degrees puts the star left of the centre.
        // The other two views flip that, and the south pole flips it once more, so upright at the
        // south it is on the right.
        const double sx = (caso.visione == Visione::Radrizzata ? -1 : 1) * (caso.polo == Polo::sud ? -1 : 1);
        // Image y grows downward, so -1 puts hour angle 0 above the centre. Only the reversed view
        // puts it below, which together with the flipped x makes a half turn of the upright
        // picture.
        const double sy = caso.visione == Visione::Rovesciata ? 1 : -1;
        const QPointF atteso(caso.larghezza / 2.0 + sx * raggio * std::sin(h),
                             caso.altezza / 2.0 + sy * raggio * std::cos(h));
        const QPointF trovato = prova::centro_stella(immagine, atteso.toPoint());
        EXPECT_LT(QLineF(trovato, atteso).length(), 1.0) << trovato.x() << ", " << trovato.y();
    }
}

// Each pattern at night: dim red only, lit where the day's picture is, and
// the star alone at the top red, the companions dimmer.
TEST(Immagine, APatternAtNightIsDimRedWithTheStarBrightest) {
    for (Polo polo : {Polo::nord, Polo::sud}) {
        const Calcolo c = calcola({"--date", "2025-07-15", "--time", "22:00:00", "--zone", "0", "--pole",
                                   polo == Polo::sud ? "south" : "north"});
        for (Reticolo r : {Reticolo::orologio, Reticolo::cerchi, Reticolo::stelle}) {
            SCOPED_TRACE(::testing::Message() << nome_reticolo(r) << (polo == Polo::sud ? " south" : " north"));
            const RichiestaImmagine richiesta =
                richiesta_immagine(c, Visione::Radrizzata, 1024, 768, true, std::nullopt, r);
            // A copy with just the night flag cleared, so both pictures share the same star,
            // companions and year marks.
            RichiestaImmagine di_giorno = richiesta;
            di_giorno.notte = false;
            const QImage giorno = disegna_immagine(di_giorno);
            const QImage notte = disegna_immagine(richiesta);
            // The centre and radius are those of a 1024 x 768 picture: half of each side, and 0.99
            // of half the height.
            const PosizioneStella stella = posto_nello_schema({512, 384, 768 * 0.99 / 2}, r, polo, Visione::Radrizzata,
                                                              {richiesta.distanza, *richiesta.angolo_orario});
            int accesi = 0;
            for (int y = 0; y < notte.height(); ++y) {
                for (int x = 0; x < notte.width(); ++x) {
                    const QRgb p = notte.pixel(x, y);
                    ASSERT_TRUE(qGreen(p) * 10 <= qRed(p) && qBlue(p) * 10 <= qRed(p) && qRed(p) <= rosso_notte_massimo)
                        << x << "," << y;
                    ASSERT_EQ(qRed(p) > 0, giorno.pixel(x, y) != qRgb(0, 0, 0)) << x << "," << y;
                    accesi += qRed(p) > 0;
                    if (qRed(p) == notte_stella.r) {
                        // The star's place is in continuous coordinates, where the middle of pixel
                        // (x, y) lies at x + 0.5, y + 0.5.
                        ASSERT_LE(QLineF(QPointF(stella.x, stella.y), QPointF(x + 0.5, y + 0.5)).length(), 9)
                            << x << "," << y;
                    }
                }
            }
            EXPECT_GT(accesi, 2000);
        }
    }
}

TEST(Immagine, ARequestWithABadPatternIsRefused) {
    const Calcolo c = calcola({"--date", "2025-07-15", "--time", "22:00:00", "--zone", "0"});
    // The stars pattern is chosen because it has year marks, so the last argument is a filled one.
    // Nothing is drawn, so the picture can be tiny.
    const std::vector<std::string> buona =
        argomenti_immagine(richiesta_immagine(c, Visione::Radrizzata, 64, 48, false, std::nullopt, Reticolo::stelle));
    // The places are counted back from the end, where the pattern, the star's distance, the
    // companions and the year marks are the last four arguments. The two bad year marks fail
    // differently: one has two fields instead of three, the other a letter inside the year.
    const struct {
        std::size_t indice;
        const char* valore;
        const char* errore;
    } casi[] = {
        {buona.size() - 4, "square", "the reticle is not one of this build's"},
        {buona.size() - 3, "far", "the star's distance is not a number"},
        {buona.size() - 2, "1:2,3", "a companion's place is not two numbers"},
        {buona.size() - 1, "2020:0.6", "a year mark is not a year and two numbers"},
        {buona.size() - 1, "20x0:0.6:12", "a year mark is not a year and two numbers"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.valore);
        // A fresh copy for each case leaves exactly one bad argument, so the message can only be
        // about that one.
        std::vector<std::string> a = buona;
        a[caso.indice] = caso.valore;
        const auto letta = leggi_argomenti_immagine(a);
        ASSERT_TRUE(std::holds_alternative<std::string>(letta));
        EXPECT_EQ(std::get<std::string>(letta), caso.errore);
    }
}

}  // namespace
}  // namespace quorvane
