// SPDX-License-Identifier: MIT
#include "app/finestra/copia_immagine.h"

#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QRegion>
#include <functional>
#include <random>

namespace quorvane {
namespace {

// A picture of random opaque pixels.
QImage a_caso(QSize dimensione, QImage::Format formato, unsigned seme) {
    std::mt19937 caso(seme);
    QImage immagine(dimensione, QImage::Format_RGB32);
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) immagine.setPixel(x, y, 0xff000000 | (caso() & 0xffffff));
    return immagine.convertToFormat(formato);
}

struct Caso {
    const char* nome;
    QImage::Format formato_bersaglio;
    qreal dpr;
    QRegion clip_di_sistema;                 // device pixels; empty for none
    std::function<void(QPainter&)> prepara;  // the painter's state before the picture
    bool copiata;                            // copied straight, else drawn by drawImage
};

// Every case paints the same pixels as drawImage on the same target, and the
// ones the copy can take are copied.
TEST(DisegnaImmagine, PaintsWhatDrawImagePaints) {
    const QRegion due_rettangoli = QRegion(5, 7, 40, 30) | QRegion(60, 50, 33, 21);
    const Caso casi[] = {
        {"same format", QImage::Format_RGB32, 1, {}, [](QPainter&) {}, true},
        {"whole-pixel offset", QImage::Format_RGB32, 1, {}, [](QPainter& p) { p.translate(7, -3); }, true},
        {"a region being repainted", QImage::Format_RGB32, 1, due_rettangoli, [](QPainter&) {}, true},
        {"offset and region", QImage::Format_RGB32, 1, due_rettangoli, [](QPainter& p) { p.translate(-4, 9); }, true},
        {"high density", QImage::Format_RGB32, 2, due_rettangoli, [](QPainter&) {}, true},
        {"an X11 frame's format", QImage::Format_ARGB32_Premultiplied, 1, due_rettangoli, [](QPainter&) {}, true},
        {"another format", QImage::Format_RGB16, 1, {}, [](QPainter&) {}, false},
        {"half-pixel offset", QImage::Format_RGB32, 1, {}, [](QPainter& p) { p.translate(0.5, 0); }, false},
        {"scaled", QImage::Format_RGB32, 1, {}, [](QPainter& p) { p.scale(2, 2); }, false},
        {"user clip", QImage::Format_RGB32, 1, {}, [](QPainter& p) { p.setClipRect(3, 3, 20, 20); }, false},
        {"half opacity", QImage::Format_RGB32, 1, {}, [](QPainter& p) { p.setOpacity(0.5); }, false},
        {"composition",
         QImage::Format_RGB32,
         1,
         {},
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Xor); },
         false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QImage immagine = a_caso(QSize(90, 70) * caso.dpr, QImage::Format_RGB32, 1);
        immagine.setDevicePixelRatio(caso.dpr);
        QImage attesa = a_caso(QSize(100, 80) * caso.dpr, caso.formato_bersaglio, 2);
        attesa.setDevicePixelRatio(caso.dpr);
        const QImage prima = attesa.copy();
        QImage ottenuta = attesa.copy();
        bool copiata = false;
        for (QImage* bersaglio : {&attesa, &ottenuta}) {
            bersaglio->paintEngine()->setSystemClip(caso.clip_di_sistema);
            QPainter pittore(bersaglio);
            caso.prepara(pittore);
            if (bersaglio == &attesa)
                pittore.drawImage(QPoint(0, 0), immagine);
            else
                copiata = disegna_immagine(pittore, immagine);
        }
        EXPECT_EQ(copiata, caso.copiata);
        EXPECT_TRUE(ottenuta == attesa);
        // Outside the region being repainted, under the picture, the target stays.
        if (!caso.clip_di_sistema.isEmpty()) {
            EXPECT_EQ(ottenuta.pixel(50, 40), prima.pixel(50, 40));
        }
    }
}

// A target that shares its pixels with a copy is not written behind the copy's back.
TEST(DisegnaImmagine, LeavesASharedTargetToDrawImage) {
    const QImage immagine = a_caso({30, 20}, QImage::Format_RGB32, 3);
    QImage bersaglio = a_caso({30, 20}, QImage::Format_RGB32, 4);
    const QImage copia = bersaglio;
    QPainter pittore(&bersaglio);
    disegna_immagine(pittore, immagine);
    pittore.end();
    EXPECT_TRUE(bersaglio == immagine);
    EXPECT_TRUE(copia == a_caso({30, 20}, QImage::Format_RGB32, 4));
}

}  // namespace
}  // namespace quorvane
