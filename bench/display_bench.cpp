// SPDX-License-Identifier: MIT
// The display's cost at three screen sizes, in pixels, on the Qt image surface,
// with the design scaled to the screen as the window shows it: s = 1 at
// 1024 x 768, 1.40625 at 1920 x 1080 (lines still one pixel wide), 2.8125 at
// 3840 x 2160 (lines 3 pixels wide).
//
// Floor: filling the picture and drawing the reticle's and the star's lines in
// one QPainter::drawLines call with the same pen, with nothing computed. Bars: a whole cycle
// (reticle, astronomy, readouts, star, picture) costs at most 1.25 times the
// floor at every size, and at most once the floor at 1024 x 768, both the
// same cycle again (BM_Ciclo) and one that moves the star (BM_CicloStellaMossa);
// a date step (seven bare reticles from the field writes, then a whole cycle)
// costs at most 1.5 times a lone cycle at 3840 x 2160.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <string>
#include <vector>

#include "astro/luogo_polare.h"
#include "display/letture.h"
#include "display/qt/pittura.h"
#include "display/qt/superficie_immagine.h"
#include "display/reticolo.h"
#include "display/stella.h"
#include "display/superficie_registrata.h"
#include "display/twips.h"
#include "testing/disegno.h"
#include "testing/finestra_di_prova.h"
#include "testing/superficie_immediata.h"

namespace quorvane {
namespace {

// The entry fields of a cycle: 2025-06-15 22:30:00 (or another minute) at
// 12.5 degrees east, zone +1.
struct CampiDelCiclo {
    IstanteCivile istante;
    LuogoOrario luogo;
};
CampiDelCiclo campi_del_ciclo(double minuti = 30) { return {{2025, 6, 15, 22, minuti, 0}, {12.5, 1, false}}; }

// A screen, and the design of 15360 x 11520 twips scaled to fit it and centred.
struct Schermo {
    int larghezza, altezza;  // pixels
    QSize dimensione() const { return {larghezza, altezza}; }
    double altezza_twips() const { return altezza_progetto; }
    prova::FinestraDiProva stato() const {
        prova::FinestraDiProva s;
        s.centro_x = larghezza_progetto / 2.0;
        s.centro_y = altezza_progetto / 2.0;
        return s;
    }
    Proiezione proiezione() const {
        const double scala = std::min(larghezza / 1024.0, altezza / 768.0);
        return {scala, QPointF((larghezza - 1024 * scala) / 2, (altezza - 768 * scala) / 2)};
    }
    QPointF in_pixel(float x, float y) const {
        const Proiezione p = proiezione();
        return p.margine + QPointF(x, y) * (p.scala / twips_per_pixel);
    }
};

Schermo schermo(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// One recompute as the window runs it, the astronomy included.
void ciclo(Superficie& superficie, prova::FinestraDiProva& s, const CampiDelCiclo& campi, double altezza_twips) {
    prova::reticolo(superficie, s, altezza_twips);
    const Astronomia a = calcola_astronomia(campi.istante, campi.luogo, Polo::nord);
    benchmark::DoNotOptimize(calcola_letture(a.luogo));
    s.angolo_orario = a.luogo.angolo_orario;
    const PosizioneStella p = posizione_stella(geometria(s), s.angolo_orario, Visione::Radrizzata);
    disegna_stella(superficie, s.raggio, p.x, p.y);
}

void BM_Pavimento(benchmark::State& state) {
    const Schermo sc = schermo(state);
    prova::FinestraDiProva s = sc.stato();
    s.angolo_orario = 37;
    SuperficieRegistrata registrata;
    prova::reticolo(registrata, s, sc.altezza_twips());
    const PosizioneStella p = posizione_stella(geometria(s), s.angolo_orario, Visione::Radrizzata);
    disegna_stella(registrata, s.raggio, p.x, p.y);
    std::vector<QLineF> linee;
    for (const Chiamata& c : registrata.chiamate())
        if (c.tipo == Chiamata::Tipo::linea) linee.emplace_back(sc.in_pixel(c.x1, c.y1), sc.in_pixel(c.x2, c.y2));

    QImage immagine(sc.larghezza, sc.altezza, QImage::Format_RGB32);
    QPen penna(QColor(0, 255, 255));
    const int spessore = spessore_pixel(sc.proiezione(), 1);
    penna.setWidth(spessore);
    penna.setCosmetic(spessore == 1);
    penna.setCapStyle(Qt::FlatCap);
    for (auto _ : state) {
        immagine.fill(Qt::black);
        QPainter pittore(&immagine);
        pittore.setClipRect(immagine.rect());
        pittore.setPen(penna);
        pittore.drawLines(linee.data(), static_cast<int>(linee.size()));
        pittore.end();
        benchmark::DoNotOptimize(immagine.constBits());
    }
    state.counters["linee"] = static_cast<double>(linee.size());
    state.counters["pen_px"] = spessore;
}

void BM_Pulisci(benchmark::State& state) {
    const Schermo sc = schermo(state);
    prova::FinestraDiProva s = sc.stato();
    SuperficieImmagine superficie(sc.dimensione(), 1, sc.proiezione());
    for (auto _ : state) {
        prova::reticolo(superficie, s, sc.altezza_twips());
        benchmark::DoNotOptimize(superficie.immagine().constBits());
    }
}

template <class Immagine>
void ciclo_su(benchmark::State& state) {
    const Schermo sc = schermo(state);
    prova::FinestraDiProva s = sc.stato();
    const CampiDelCiclo campi = campi_del_ciclo();
    Immagine superficie(sc.dimensione(), 1, sc.proiezione());
    for (auto _ : state) {
        ciclo(superficie, s, campi, sc.altezza_twips());
        benchmark::DoNotOptimize(superficie.immagine().constBits());
    }
}

void BM_Ciclo(benchmark::State& state) { ciclo_su<SuperficieImmagine>(state); }

// Cycles a minute apart, in turn: the star moves every time, over the same
// reticle, as an auto-run moves it.
void BM_CicloStellaMossa(benchmark::State& state) {
    const Schermo sc = schermo(state);
    prova::FinestraDiProva s = sc.stato();
    const CampiDelCiclo campi[2] = {campi_del_ciclo(30), campi_del_ciclo(31)};
    SuperficieImmagine superficie(sc.dimensione(), 1, sc.proiezione());
    std::size_t n = 0;
    for (auto _ : state) {
        ciclo(superficie, s, campi[n++ % 2], sc.altezza_twips());
        benchmark::DoNotOptimize(superficie.immagine().constBits());
    }
}

// A window's first picture, or its first at a new size: every cycle on a
// picture just sized afresh, so nothing kept from the last one helps, painted
// as far as the window asks for it (its changed part), not turned to 32 bits.
void BM_PrimaImmagine(benchmark::State& state) {
    const Schermo sc = schermo(state);
    prova::FinestraDiProva s = sc.stato();
    const CampiDelCiclo campi = campi_del_ciclo();
    SuperficieImmagine superficie(sc.dimensione(), 1, sc.proiezione());
    for (auto _ : state) {
        superficie.ridimensiona(sc.dimensione(), 1, sc.proiezione());
        ciclo(superficie, s, campi, sc.altezza_twips());
        benchmark::DoNotOptimize(superficie.prendi_cambiata());
    }
}

// A window's first frame: a picture in fresh memory, a cycle, and all of it
// copied out in 32-bit pixels as the window's frame takes it.
void BM_PrimoFotogramma(benchmark::State& state) {
    const Schermo sc = schermo(state);
    prova::FinestraDiProva s = sc.stato();
    const CampiDelCiclo campi = campi_del_ciclo();
    QImage cornice(sc.dimensione(), QImage::Format_RGB32);
    cornice.fill(0);
    for (auto _ : state) {
        SuperficieImmagine superficie(sc.dimensione(), 1, sc.proiezione());
        ciclo(superficie, s, campi, sc.altezza_twips());
        superficie.copia(cornice.rect(), cornice.bits(), cornice.bytesPerLine());
        benchmark::DoNotOptimize(cornice.constBits());
    }
}

// The same cycle painted call by call, for comparison.
void BM_CicloImmediato(benchmark::State& state) { ciclo_su<prova::SuperficieImmagineImmediata>(state); }

template <class Immagine>
void passo_su(benchmark::State& state) {
    const Schermo sc = schermo(state);
    prova::FinestraDiProva s = sc.stato();
    const CampiDelCiclo campi = campi_del_ciclo();
    Immagine superficie(sc.dimensione(), 1, sc.proiezione());
    for (auto _ : state) {
        for (int scrittura = 0; scrittura < 7; ++scrittura) prova::reticolo(superficie, s, sc.altezza_twips());
        ciclo(superficie, s, campi, sc.altezza_twips());
        benchmark::DoNotOptimize(superficie.immagine().constBits());
    }
}

void BM_Passo(benchmark::State& state) { passo_su<SuperficieImmagine>(state); }

// The same step painted call by call: what deferring the drawing buys.
void BM_PassoImmediato(benchmark::State& state) { passo_su<prova::SuperficieImmagineImmediata>(state); }

void schermi(benchmark::internal::Benchmark* b) {
    b->Args({1024, 768})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Pavimento)->Apply(schermi);
BENCHMARK(BM_Pulisci)->Apply(schermi);
BENCHMARK(BM_Ciclo)->Apply(schermi);
BENCHMARK(BM_CicloStellaMossa)->Apply(schermi);
BENCHMARK(BM_PrimaImmagine)->Apply(schermi);
BENCHMARK(BM_PrimoFotogramma)->Apply(schermi);
BENCHMARK(BM_CicloImmediato)->Apply(schermi);
BENCHMARK(BM_Passo)->Apply(schermi);
BENCHMARK(BM_PassoImmediato)->Apply(schermi);

}  // namespace
}  // namespace quorvane

BENCHMARK_MAIN();
