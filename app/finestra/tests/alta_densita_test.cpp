// SPDX-License-Identifier: MIT
// The window at a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2): the
// picture drawn at device resolution, its lines and circles as wide as a
// design pixel comes out (s x 2 device pixels, rounded), the readout frame
// three design pixels wide, and the text rendered at device resolution, not
// enlarged from a picture of logical pixels.

#include <QImage>
#include <QtTest>
#include <cmath>

#include "app/finestra/tests/banco_finestra.h"
#include "display/qt/superficie_immagine.h"

using namespace quorvane;

namespace {

constexpr QRgb ciano = 0x00ffff;
constexpr QRgb argento_rgb = 0xc0c0c0;

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xffffff; }

// The length of the run of pixels of one colour through (x, y), along x or y.
int corsa(const QImage& img, int x, int y, bool lungo_x, QRgb colore) {
    if (rgb(img, x, y) != colore) return 0;
    int n = 1;
    for (int d = 1; d < 100; ++d, ++n) {
        const int px = lungo_x ? x + d : x, py = lungo_x ? y : y + d;
        if (px >= img.width() || py >= img.height() || rgb(img, px, py) != colore) break;
    }
    for (int d = 1; d < 100; ++d, ++n) {
        const int px = lungo_x ? x - d : x, py = lungo_x ? y : y - d;
        if (px < 0 || py < 0 || rgb(img, px, py) != colore) break;
    }
    return n;
}

// The first pixel of a colour along a row, from x0 on; -1 if none.
int primo_in_riga(const QImage& img, int x0, int y, QRgb colore) {
    for (int x = x0; x < img.width(); ++x)
        if (rgb(img, x, y) == colore) return x;
    return -1;
}

}  // namespace

class AltaDensitaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(qApp->devicePixelRatio() == 2, "run with QT_SCALE_FACTOR=2"); }

    void spessori_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("scala");
        QTest::addColumn<int>("spessore");  // device pixels: s x 2, rounded
        QTest::newRow("1024 x 768 logical, s = 1") << QSize(1024, 768) << 1.0 << 2;
        QTest::newRow("1920 x 1080 logical, s = 1.40625") << QSize(1920, 1080) << 1.40625 << 3;
        QTest::newRow("800 x 600 logical, s = 0.78125") << QSize(800, 600) << 0.78125 << 2;
    }

    void spessori() {
        QFETCH(QSize, area);
        QFETCH(double, scala);
        QFETCH(int, spessore);
        Banco banco({"9.05.03", "15/06/2000"}, area);
        const QImage img = banco.schermata().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(img.size(), area * 2);
        QCOMPARE(img.devicePixelRatio(), 2.0);

        auto& superficie = dynamic_cast<SuperficieImmagine&>(banco.finestra().superficie());
        QCOMPARE(superficie.immagine().size(), area * 2);

        // Device pixels of the design: margin plus design pixels x s x 2.
        const double mx = (area.width() - 1024 * scala) / 2, k = 2 * scala;
        const auto dx = [&](double px) { return static_cast<int>(std::floor(2 * mx + px * k)); };
        const auto dy = [&](double px) { return static_cast<int>(std::floor(px * k)); };
        const double r = 11520 * 0.99 / 2 / 15;  // R in design pixels

        // The outer ring circle where it crosses the row through the centre,
        // on the left: as wide as the pen, across it.
        const int riga = dy(384) + 8;  // clear of the tick along the centre row
        const int x_anello = primo_in_riga(img, dx(512 - 0.9 * r) - 4, riga, ciano);
        QVERIFY(x_anello > 0);
        const int anello = corsa(img, x_anello, riga, true, ciano);
        QVERIFY2(anello >= spessore && anello <= spessore + 1, qPrintable(QString::number(anello)));

        // The major tick at 180 degrees, horizontal: its height across it.
        const int tacca = corsa(img, dx(512 - 0.85 * r), dy(384), false, ciano);
        QVERIFY2(tacca >= spessore && tacca <= spessore + 1, qPrintable(QString::number(tacca)));

        // The vertical spoke of the centre cross, below the centre: its width.
        const int raggio_croce = corsa(img, dx(512), dy(384 + 0.05 * r), true, ciano);
        QVERIFY2(std::abs(raggio_croce - spessore) <= 1 && raggio_croce >= 2,
                 qPrintable(QString::number(raggio_croce)));

        // The readout frame's top line, three design pixels: 6 x s device pixels.
        const int cornice = corsa(img, dx(1000), dy(4440 / 15.0) + 1, false, argento_rgb);
        QVERIFY2(std::abs(cornice - 6 * scala) <= 1, qPrintable(QString::number(cornice)));
    }

    // Text at device resolution: in a caption's box, many 2 x 2 blocks of
    // device pixels are not all one colour, as they would be in a logical
    // picture enlarged twice.
    void testo_nitido() {
        Banco banco;
        QLabel* e = banco.etichetta("Label9");  // "Polo Nord Vero"
        const QImage img = e->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(img.size(), e->size() * 2);
        int misti = 0, con_testo = 0;
        for (int y = 0; y + 1 < img.height(); y += 2) {
            for (int x = 0; x + 1 < img.width(); x += 2) {
                const QRgb a = img.pixel(x, y), b = img.pixel(x + 1, y), c = img.pixel(x, y + 1),
                           d = img.pixel(x + 1, y + 1);
                if ((a | b | c | d) & 0xffffff) ++con_testo;
                if (a != b || a != c || a != d) ++misti;
            }
        }
        QVERIFY(con_testo > 50);
        QVERIFY2(misti > con_testo / 3, qPrintable(QString("%1 of %2").arg(misti).arg(con_testo)));
    }
};

QUORVANE_TEST_FINESTRA(AltaDensitaTest)
#include "alta_densita_test.moc"
