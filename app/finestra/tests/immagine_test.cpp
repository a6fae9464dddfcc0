// SPDX-License-Identifier: MIT
// The window's picture at 1024 x 768 for one fixed instant, in each of the
// three views, pixel for pixel against the pictures kept in tests/data. Any
// change to the astronomy, the display or the image surface that moves a
// single pixel shows here.
//
// To write the reference pictures afresh (only after a change that is meant
// to move pixels): QUORVANE_SCRIVI_CAMPIONI=<folder> finestra_immagine_test,
// then copy the PNGs from the folder into app/finestra/tests/data.

#include <QDir>
#include <QImage>
#include <QtTest>

#include "app/finestra/tests/banco_finestra.h"
#include "display/qt/superficie_immagine.h"

using namespace quorvane;

namespace {

QString campione(const char* nome) { return QStringLiteral(QUORVANE_CAMPIONI "/%1.png").arg(nome); }

// Where two pictures of one size first differ, and how many pixels do.
QString differenze(const QImage& attesa, const QImage& ottenuta) {
    qsizetype diverse = 0;
    QPoint prima(-1, -1);
    for (int y = 0; y < attesa.height(); ++y) {
        for (int x = 0; x < attesa.width(); ++x) {
            if (attesa.pixel(x, y) == ottenuta.pixel(x, y)) continue;
            if (diverse++ == 0) prima = {x, y};
        }
    }
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)").arg(diverse).arg(prima.x()).arg(prima.y());
}

}  // namespace

class ImmagineTest : public QObject {
    Q_OBJECT

private slots:
    void vista_data() {
        QTest::addColumn<QString>("opzione");
        QTest::newRow("upright") << "Option1";
        QTest::newRow("left and right exchanged") << "Option2";
        QTest::newRow("turned half round") << "Option3";
    }

    // The clock at 22.30.00 on 15/06/2025, longitude 0, zone 0, solar time:
    // the star stands off both axes, so that each view puts it elsewhere.
    void vista() {
        QFETCH(QString, opzione);
        Banco banco({"22.30.00", "15/06/2025"});
        banco.clic(opzione.toUtf8().constData());
        auto& superficie = dynamic_cast<SuperficieImmagine&>(banco.finestra().superficie());
        const QImage ottenuta = superficie.immagine().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(ottenuta.size(), QSize(1024, 768));

        const QByteArray nome = QTest::currentDataTag();
        const QString file = campione(opzione.toUtf8().constData());
        const QByteArray cartella = qgetenv("QUORVANE_SCRIVI_CAMPIONI");
        if (!cartella.isEmpty()) {
            const QString scritto = QDir(QString::fromLocal8Bit(cartella)).filePath(opzione + ".png");
            QVERIFY2(ottenuta.convertToFormat(QImage::Format_Indexed8).save(scritto, "PNG"), qPrintable(scritto));
            return;
        }

        const QImage attesa = QImage(file, "PNG").convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!attesa.isNull(), qPrintable("cannot read " + file));
        QCOMPARE(attesa.size(), ottenuta.size());
        if (ottenuta != attesa) {
            const QString visto = QDir(QDir::tempPath()).filePath("quorvane_" + opzione + "_ottenuta.png");
            ottenuta.save(visto, "PNG");
            QFAIL(qPrintable(nome + ": " + differenze(attesa, ottenuta) + "; the picture drawn is in " + visto));
        }
    }
};

QUORVANE_TEST_FINESTRA(ImmagineTest)
#include "immagine_test.moc"
