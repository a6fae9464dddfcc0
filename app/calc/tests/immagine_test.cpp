#include "app/calc/immagine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QLineF>
#include <filesystem>

#include "app/calc/tests/stella_attesa.h"
#include "display/qt/colore_qt.h"
#include "testing/orologio_fisso.h"

namespace quorvane {
namespace {

Calcolo calcola(const std::vector<std::string_view>& argomenti) {
    const EsitoOpzioni esito = analizza_opzioni(argomenti);
    EXPECT_FALSE(esito.errore);
    auto c = calcola_istante(esito.opzioni, OrologioFisso{}, 0);
    if (const auto* errore = std::get_if<std::string>(&c)) ADD_FAILURE() << *errore;
    return std::get<Calcolo>(std::move(c));
}

const QColor giallo(255, 255, 0), nero(0, 0, 0);

TEST(Immagine, StarStandsWhereTheHourAngleAndTheViewPutIt) {
    struct Caso {
        Visione visione;
        int larghezza, altezza;
    };
    const Caso casi[] = {
        {Visione::Radrizzata, 1024, 768},
        {Visione::SemiRadrizzata, 1024, 768},
        {Visione::Rovesciata, 1024, 768},
        {Visione::Radrizzata, 640, 900},
    };
    const Calcolo c = calcola({"--date", "2025-06-15", "--time", "22:30:00", "--zone", "0"});
    for (const Caso& caso : casi) {
        SCOPED_TRACE(static_cast<int>(caso.visione));
        SCOPED_TRACE(caso.larghezza);
        const QImage immagine = disegna_immagine(c, caso.visione, caso.larghezza, caso.altezza);
        ASSERT_EQ(immagine.size(), QSize(caso.larghezza, caso.altezza));
        const QPoint stella =
            prova::pixel_stella(c.stato.angolo_orario, caso.visione, caso.larghezza, caso.altezza);
        EXPECT_EQ(immagine.pixelColor(stella), giallo);
        EXPECT_EQ(immagine.pixelColor(0, 0), nero);
        // The mirror image of the star's place, about the vertical through the centre, is not the star.
        const QPoint specchio(caso.larghezza - 1 - stella.x(), stella.y());
        if (std::abs(specchio.x() - stella.x()) > 20) {
            EXPECT_NE(immagine.pixelColor(specchio), giallo);
        }
    }
}

// Night vision: the same picture in dim red, the star where it was and the brightest mark.
TEST(Immagine, NightPictureIsDimRedWithTheStarBrightest) {
    const Calcolo c = calcola({"--date", "2025-06-15", "--time", "22:30:00", "--zone", "0"});
    for (const Visione visione : {Visione::Radrizzata, Visione::Rovesciata}) {
        SCOPED_TRACE(static_cast<int>(visione));
        const QImage giorno = disegna_immagine(c, visione, 1024, 768);
        const QImage notte = disegna_immagine(c, visione, 1024, 768, Tavolozza::notte);
        const QPoint stella = prova::pixel_stella(c.stato.angolo_orario, visione, 1024, 768);
        EXPECT_EQ(notte.pixelColor(stella), colore_qt(notte_stella));
        int accesi = 0;
        for (int y = 0; y < notte.height(); ++y) {
            for (int x = 0; x < notte.width(); ++x) {
                const QRgb p = notte.pixel(x, y);
                ASSERT_TRUE(qGreen(p) * 10 <= qRed(p) && qBlue(p) * 10 <= qRed(p) && qRed(p) <= rosso_notte_massimo)
                    << x << "," << y;
                // Lit where the design's picture is lit, and nowhere else.
                ASSERT_EQ(qRed(p) > 0, giorno.pixel(x, y) != qRgb(0, 0, 0)) << x << "," << y;
                accesi += qRed(p) > 0;
                if (qRed(p) == notte_stella.r) {
                    ASSERT_LE(QLineF(stella, QPoint(x, y)).length(), 9) << x << "," << y;
                }
            }
        }
        EXPECT_GT(accesi, 5000);
    }
}

TEST(Immagine, SavedPngReadsBackAndFailureSaysWhyOnOneLine) {
    const Calcolo c = calcola({"--date", "2025-06-15", "--time", "22:30:00", "--zone", "0"});
    const QImage immagine = disegna_immagine(c, Visione::Radrizzata, 320, 240);
    const std::string file =
        (std::filesystem::path(testing::TempDir()) / (std::to_string(getpid()) + "_calc_immagine.png")).string();

    EXPECT_FALSE(salva_png(immagine, file));
    const QImage letta(QString::fromStdString(file), "PNG");
    EXPECT_EQ(letta.convertToFormat(immagine.format()), immagine);

    const auto errore = salva_png(immagine, "/nonexistent-directory/x.png");
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find("/nonexistent-directory/x.png"), std::string::npos) << *errore;
    EXPECT_EQ(errore->find('\n'), std::string::npos) << *errore;
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace quorvane
