// SPDX-License-Identifier: MIT
// A step button press costs the six field writes of the carry procedure, each
// running its field's check and so a bare-reticle redraw, and then a whole
// recompute; only the last picture is ever shown. The bar: a step at
// 3840 x 2160 costs at most 1.5 times a lone recompute.

#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "display/qt/superficie_immagine.h"
#include "display/twips.h"
#include "testing/orologio_fisso.h"
#include "testing/vista_memoria.h"

namespace quorvane {
namespace {

// The window as the benchmark needs it: fields in memory whose change check
// runs at once, and the real Qt image surface.
struct Banco {
    Banco(int larghezza, int altezza, const ImpostazioniAvvio& avvio = {})
        : superficie(QSize(larghezza, altezza), 1),
          vista(superficie, larghezza * double{twips_per_pixel}, altezza * double{twips_per_pixel}) {
        vista.collega(form);
        form.imposta_avvio(avvio);
        form.Form_Load();
    }

    SuperficieImmagine superficie;
    prova::VistaMemoria vista;
    prova::OrologioFisso orologio{"23.59.00", "31/12/2025"};
    Form1 form{vista, orologio};
};

void BM_Passo(benchmark::State& stato) {
    Banco banco(static_cast<int>(stato.range(0)), static_cast<int>(stato.range(1)));
    Form1& form = banco.form;
    bool avanti = true;
    for (auto _ : stato) {
        // ">" beside the minutes at 23:59 on 31 December carries into the
        // year and "<" carries back, so that every step rewrites all six fields.
        form.clic(avanti ? "Command21" : "Command20");
        avanti = !avanti;
        benchmark::DoNotOptimize(banco.superficie.immagine().constBits());
    }
}

void ciclo(benchmark::State& stato, bool luogo_apparente) {
    ImpostazioniAvvio avvio;
    avvio.luogo_apparente = luogo_apparente;
    Banco banco(static_cast<int>(stato.range(0)), static_cast<int>(stato.range(1)), avvio);
    Form1& form = banco.form;
    for (auto _ : stato) {
        form.calcola_posizione();
        benchmark::DoNotOptimize(banco.superficie.immagine().constBits());
    }
}

void BM_Ciclo(benchmark::State& stato) { ciclo(stato, false); }

// The same cycle with the apparent place in place of the method's: one
// instant of it at most 10 x the method's recompute (BM_Ciclo).
void BM_CicloApparente(benchmark::State& stato) { ciclo(stato, true); }

BENCHMARK(BM_Passo)->Args({1024, 768})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ciclo)->Args({1024, 768})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CicloApparente)->Args({1024, 768})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvane

BENCHMARK_MAIN();
