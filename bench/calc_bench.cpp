// SPDX-License-Identifier: MIT
// quorvane-calc's series: a million instants written as CSV to a null
// stream, beside the bare recompute of the same instants (stepped the same
// way, computed as the window computes them, nothing written). bench/calc.sh
// runs both and compares them.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/calc/esecuzione.h"
#include "testing/orologio_fisso.h"

namespace quorvane {
namespace {

constexpr std::int64_t istanti = 1'000'000;

// Rome's longitude and summer time by hand, one second a step from a summer evening.
Opzioni opzioni_serie(Formato formato) {
    Opzioni o;
    o.comuni.longitudine = "12.5";
    o.comuni.fuso.emplace("1");
    o.comuni.legale = true;
    o.formato = formato;
    OpzioniSerie serie;
    serie.da = {2025, 6, 15, 22, 0, 0};
    serie.conteggio = istanti;
    serie.passo = std::get<Durata>(leggi_durata("1s"));
    o.serie = serie;
    return o;
}

void per_istante(benchmark::State& stato) {
    stato.counters["istanti_al_secondo"] =
        benchmark::Counter(static_cast<double>(istanti), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RicalcoloNudo(benchmark::State& stato) {
    const Opzioni o = opzioni_serie(Formato::csv);
    const OrigineFuso origine = std::get<OrigineFuso>(OrigineFuso::da_opzioni(o));
    for (auto _ : stato) {
        IstantiSerie serie(*o.serie, origine);
        double somma = 0;
        while (const auto istante = serie.prossimo())
            somma += calcola(istante->locale, istante->impostazione, o.comuni.visione).stato.angolo_orario;
        benchmark::DoNotOptimize(somma);
    }
    per_istante(stato);
}

void BM_SoloPassi(benchmark::State& stato) {
    const Opzioni o = opzioni_serie(Formato::csv);
    const OrigineFuso origine = std::get<OrigineFuso>(OrigineFuso::da_opzioni(o));
    for (auto _ : stato) {
        IstantiSerie serie(*o.serie, origine);
        double somma = 0;
        while (const auto istante = serie.prossimo()) somma += istante->locale.secondi;
        benchmark::DoNotOptimize(somma);
    }
    per_istante(stato);
}

void serie_scritta(benchmark::State& stato, Formato formato) {
    std::FILE* nulla = std::fopen("/dev/null", "w");
    static char memoria[1 << 16];
    std::setvbuf(nulla, memoria, _IOFBF, sizeof memoria);
    const Opzioni o = opzioni_serie(formato);
    for (auto _ : stato) {
        const EsitoEsecuzione esito = esegui_calcolo(o, prova::OrologioFisso("22.00.00", "15/06/2025"), 0, nulla);
        if (esito.stato != 0) stato.SkipWithError(esito.errore.c_str());
    }
    std::fclose(nulla);
    per_istante(stato);
}

void BM_SerieCsv(benchmark::State& stato) { serie_scritta(stato, Formato::csv); }
void BM_SerieNdjson(benchmark::State& stato) { serie_scritta(stato, Formato::ndjson); }

BENCHMARK(BM_RicalcoloNudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SerieCsv)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SoloPassi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SerieNdjson)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorvane
