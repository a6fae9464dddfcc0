// SPDX-License-Identifier: MIT
// An instant typed and computed through the widgets: the readouts, the star
// on the picture in the three views, the transit captions, and which
// double-clicks end the program.

#include <QImage>
#include <QtTest>
#include <cmath>

#include "app/finestra/tests/banco_finestra.h"
#include "astro/angoli.h"

using namespace quorvane;

namespace {

const QColor giallo(255, 255, 0);

struct Istante {
    const char* anno;
    const char* mese;
    const char* giorno;
    const char* ore;
    const char* minuti;
    const char* secondi;
};

// Where the star must stand, pixels, from the hour angle and the reticle of
// the state, on a window that shows the design at a scale with margins.
QPoint atteso(const StatoForm& s, Visione v, double scala = 1, QPointF margine = {}) {
    const double h = s.stella.angolo_orario * radianti_per_grado, k = 0.85 * s.geometria.raggio;
    const double dx = k * std::sin(h), dy = k * std::cos(h);
    double x = s.geometria.centro_x - dx, y = s.geometria.centro_y - dy;
    if (v != Visione::Radrizzata) x = s.geometria.centro_x + dx;
    if (v == Visione::Rovesciata) y = s.geometria.centro_y + dy;
    return {static_cast<int>(std::floor(margine.x() + x / 15 * scala)),
            static_cast<int>(std::floor(margine.y() + y / 15 * scala))};
}

}  // namespace

Q_DECLARE_METATYPE(Visione)

class CalcoloTest : public QObject {
    Q_OBJECT

private slots:
    void letture_data() {
        QTest::addColumn<QStringList>("istante");
        QTest::addColumn<QStringList>("letture");  // Label6, Label7, Label8, Label22, Label23, Label24
        QTest::newRow("2000-01-01 00:00:00")
            << QStringList{"2000", "1", "1", "0", "0", "0"}
            << QStringList{" 37.952934467°",   " .735911117°",     " 89.264088883°",
                           "2h    31m    49s", "0°    44'    9''", "89°    15'    51''"};
        QTest::newRow("2025-06-15 22:30:00")
            << QStringList{"2025", "6", "15", "22", "30", "0"}
            << QStringList{" 46.276808635°", " .630651829°",      " 89.369348171°",
                           "3h    5m    6s", "0°    37'    50''", "89°    22'    10''"};
    }

    // Typed key by key, then "calcola" clicked with the mouse.
    void letture() {
        QFETCH(QStringList, istante);
        QFETCH(QStringList, letture);
        Banco banco;
        banco.digita_istante(istante[0], istante[1], istante[2], istante[3], istante[4], istante[5]);
        for (const char* l : {"Label6", "Label7", "Label8", "Label22", "Label23", "Label24"}) {
            QVERIFY2(banco.testo(l).isEmpty(), "typing clears the readouts");
        }
        banco.clic("Command34");
        const char* nomi[] = {"Label6", "Label7", "Label8", "Label22", "Label23", "Label24"};
        for (int i = 0; i < 6; ++i) QCOMPARE(banco.testo(nomi[i]), letture[i]);
    }

    void stella_data() {
        QTest::addColumn<QString>("opzione");
        QTest::addColumn<Visione>("visione");
        QTest::addColumn<QString>("alto");
        QTest::addColumn<QString>("basso");
        const QString superiore = "Transito al Meridiano Superiore";
        const QString inferiore = "Transito al Meridiano Inferiore";
        QTest::newRow("upright") << "Option1" << Visione::Radrizzata << superiore << inferiore;
        QTest::newRow("left and right exchanged") << "Option2" << Visione::SemiRadrizzata << superiore << inferiore;
        QTest::newRow("reversed") << "Option3" << Visione::Rovesciata << inferiore << superiore;
    }

    // The yellow disk stands where the hour angle puts it for the chosen view,
    // and not where another view would.
    void stella() {
        QFETCH(QString, opzione);
        QFETCH(Visione, visione);
        QFETCH(QString, alto);
        QFETCH(QString, basso);
        Banco banco;
        banco.digita_istante("2025", "6", "15", "22", "30", "0");
        banco.clic(opzione.toUtf8().constData());
        QVERIFY(banco.finestra().opzione_selezionata(visione));

        const StatoForm& s = banco.finestra().form().stato();
        const QImage immagine = banco.schermata();
        QCOMPARE(immagine.pixelColor(atteso(s, visione)), giallo);
        for (Visione altra : {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata}) {
            if (altra != visione) QVERIFY(immagine.pixelColor(atteso(s, altra)) != giallo);
        }
        QCOMPARE(banco.testo("Label10"), alto);
        QCOMPARE(banco.testo("Label17"), basso);
    }

    // The start-up picture already shows the star, on a larger window too:
    // the form keeps to the design's twips, and the picture is the design's
    // enlarged by 900 / 768 and centred, with black margins 200 pixels wide.
    void stella_all_avvio_su_finestra_grande() {
        Banco banco({"9.05.03", "15/06/2000"}, QSize(1600, 900));
        const StatoForm& s = banco.finestra().form().stato();
        QCOMPARE(s.geometria.centro_x, 7680.0);
        QCOMPARE(s.geometria.centro_y, 5760.0);
        QCOMPARE(s.geometria.raggio, 11520 * 0.99 / 2);
        const double scala = 900.0 / 768;
        const QImage immagine = banco.schermata();
        QCOMPARE(immagine.pixelColor(atteso(s, Visione::Radrizzata, scala, {200, 0})), giallo);
        // Light cyan on the inner ring circle, straight below the centre.
        const int y = static_cast<int>(std::lround((5760 + 0.8 * s.geometria.raggio) / 15 * scala));
        bool ciano = false;
        for (int dy = -1; dy <= 1; ++dy) ciano |= immagine.pixelColor(800, y + dy) == QColor(0, 255, 255);
        QVERIFY(ciano);
        for (int x : {0, 100, 199, 1400, 1599}) {
            for (int riga : {0, 450, 899}) QCOMPARE(immagine.pixelColor(x, riga), QColor(Qt::black));
        }
    }

    void doppio_clic_data() {
        QTest::addColumn<QString>("dove");
        QTest::addColumn<int>("uscite");
        QTest::newRow("bare surface") << "" << 1;
        QTest::newRow("label over the drawing") << "Label9" << 0;
        QTest::newRow("readout") << "Label6" << 0;
        QTest::newRow("button") << "Command34" << 0;
        QTest::newRow("field") << "Text1" << 0;
        QTest::newRow("option") << "Option1" << 0;
        QTest::newRow("picture") << "Image1" << 0;
    }

    void doppio_clic() {
        QFETCH(QString, dove);
        QFETCH(int, uscite);
        Banco banco;
        if (dove.isEmpty()) {
            QTest::mouseDClick(&banco.finestra(), Qt::LeftButton, {}, QPoint(512, 384));
        } else {
            QWidget* w = banco.controllo(dove.toUtf8().constData());
            QTest::mouseDClick(w, Qt::LeftButton, {}, w->rect().center());
        }
        QCOMPARE(banco.uscite(), uscite);
    }

    // A disabled button takes no mouse events; its double-click must not
    // reach the window underneath.
    void doppio_clic_su_pulsante_disabilitato() {
        Banco banco;
        banco.clic("Command55");
        QWidget* spento = banco.controllo("Command58");
        QVERIFY(!spento->isEnabled());
        QTest::mouseDClick(spento, Qt::LeftButton, {}, spento->rect().center());
        QCOMPARE(banco.uscite(), 0);
        banco.clic("Command55");
    }

    void esci() {
        Banco banco;
        banco.clic("Command3");
        QCOMPARE(banco.uscite(), 1);
    }
};

QUORVANE_TEST_FINESTRA(CalcoloTest)
#include "calcolo_test.moc"
