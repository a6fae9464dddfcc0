// SPDX-License-Identifier: MIT
#include "app/salvataggio/png.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>

#include "testing/cartella_temporanea.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// Checks scrivi_png through real files: a saved picture must decode to the same pixels, and a null
// one must give an error and no file.
TEST(Png, TheSavedPictureReadsBackPixelForPixel) {
    QImage immagine(64, 48, QImage::Format_RGB32);
    immagine.fill(Qt::black);
    // The row wraps at the height of 48, so x = 50 lands on row 2 and every column gets one yellow
    // pixel.
    for (int x = 0; x < 64; ++x) immagine.setPixelColor(x, x % 48, QColor(255, 255, 0));
    const fs::path file = prova::temporaneo("png_test.png");

    ASSERT_EQ(scrivi_png(immagine, file.string()), std::nullopt);
    const QImage letta(QString::fromStdString(file.string()), "PNG");
    // The decoder may choose another pixel format, so the formats are matched before comparing.
    EXPECT_EQ(letta.convertToFormat(immagine.format()), immagine);
    fs::remove(file);
}

TEST(Png, NoPictureMeansNoFile) {
    const fs::path file = prova::temporaneo("png_nulla.png");
    const auto errore = scrivi_png(QImage(), file.string());
    // codifica_png refuses the null picture before scrivi_dati_png is reached.
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find("memory"), std::string::npos) << *errore;
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace quorvane
