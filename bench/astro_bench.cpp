// SPDX-License-Identifier: MIT
// One recompute of the astronomy (the six fields read, Julian Day, nutation,
// sidereal time, mean place and hour angle of Polaris) against ERFA's rigorous
// routines for the same instants: eraNut80, eraGmst82, eraEqeq94, eraPmat76,
// and the precession matrix applied to the catalogue direction.
// Then the apparent place (IAU 2006/2000A through eraApci13 and eraAtciq) for
// the same instants one at a time, and along series of instants one second,
// one hour and one day apart: the first two interpolate between nodes a day
// apart, the last computes every instant in full. Bars, in this run:
// one instant at most 10 x BM_Quorvane; the series at least 20 x faster per
// instant than 0.6 ms, i.e. at most 30 us.

#include <benchmark/benchmark.h>
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "astro/angoli.h"
#include "astro/luogo_apparente.h"
#include "astro/luogo_polare.h"
#include "astro/polare_hipparcos.h"
#include "astro/scale_tempo.h"
#include "astro/serie_apparente.h"
#include "astro/testo_campo.h"

namespace quorvane {
namespace {

struct Istante {
    double anno, mese, giorno, ore, minuti, secondi, longitudine, fuso;
};

// One instant, as the window's fields would show it.
struct Locale {
    IstanteCivile istante;
    LuogoOrario luogo;
};
Locale locale_di(const Istante& i) {
    return {come_scritto({i.anno, i.mese, i.giorno, i.ore, i.minuti, i.secondi}),
            {valore_scritto(i.longitudine), valore_scritto(i.fuso), false}};
}

// Instants spread over 1900 to 2100, at every hour, longitude and zone.
std::vector<Istante> istanti() {
    std::vector<Istante> tutti;
    for (int k = 0; k < 4096; ++k) {
        tutti.push_back({1900.0 + (k * 37) % 201, 1.0 + k % 12, 1.0 + (k * 7) % 28, double(k % 24),
                         double((k * 13) % 60), double((k * 29) % 60) + 0.25, double((k * 11) % 361 - 180),
                         double((k * 5) % 25 - 12)});
    }
    return tutti;
}

void BM_Quorvane(benchmark::State& stato) {
    std::vector<Locale> locali;
    for (const Istante& i : istanti()) locali.push_back(locale_di(i));
    std::size_t n = 0;
    for (auto _ : stato) {
        const Locale& l = locali[n++ % locali.size()];
        const Astronomia a = calcola_astronomia(l.istante, l.luogo, Polo::nord);
        benchmark::DoNotOptimize(a.luogo.angolo_orario);
        benchmark::DoNotOptimize(a.luogo.declinazione);
        benchmark::DoNotOptimize(a.luogo.distanza_polare);
    }
}
BENCHMARK(BM_Quorvane);

// The same instants as two-part Julian Days of Universal Time, taken as TT as
// well, with the observer's east longitude.
struct IstanteErfa {
    double jd1, jd2, longitudine;
};

void BM_Erfa(benchmark::State& stato) {
    std::vector<IstanteErfa> giorni;
    for (const Istante& i : istanti()) {
        double jd1 = 0, jd2 = 0;
        eraCal2jd(int(i.anno), int(i.mese), int(i.giorno), &jd1, &jd2);
        jd2 += ((i.ore - i.fuso) * 3600 + i.minuti * 60 + i.secondi) / ERFA_DAYSEC;
        giorni.push_back({jd1, jd2, i.longitudine * radianti_per_grado});
    }
    // Polaris, epoch and equinox J2000.0, and its proper motion per Julian year.
    const double alfa0 = eraAnp(15 * radianti_per_grado * (2 + 31 / 60.0 + 48.704 / 3600));
    const double delta0 = radianti_per_grado * (89 + 15 / 60.0 + 50.72 / 3600);
    const double moto_alfa = 15 * 0.19877 * ERFA_DAS2R, moto_delta = -0.0152 * ERFA_DAS2R;

    std::size_t n = 0;
    for (auto _ : stato) {
        const IstanteErfa& g = giorni[n++ % giorni.size()];
        double delta_psi = 0, delta_epsilon = 0;
        eraNut80(g.jd1, g.jd2, &delta_psi, &delta_epsilon);
        const double siderale = eraGmst82(g.jd1, g.jd2) + eraEqeq94(g.jd1, g.jd2) + g.longitudine;

        double precessione[3][3];
        eraPmat76(g.jd1, g.jd2, precessione);
        const double anni = (g.jd1 - ERFA_DJ00 + g.jd2) / ERFA_DJY;
        double catalogo[3], di_data[3];
        eraS2c(alfa0 + moto_alfa * anni, delta0 + moto_delta * anni, catalogo);
        eraRxp(precessione, catalogo, di_data);
        double alfa = 0, delta = 0;
        eraC2s(di_data, &alfa, &delta);
        const double angolo_orario = siderale - alfa;

        benchmark::DoNotOptimize(delta_psi);
        benchmark::DoNotOptimize(delta_epsilon);
        benchmark::DoNotOptimize(angolo_orario);
        benchmark::DoNotOptimize(delta);
    }
}
BENCHMARK(BM_Erfa);

Locale locale(const Istante& i) { return {{i.anno, i.mese, i.giorno, i.ore, i.minuti, i.secondi}, {0, i.fuso, false}}; }

// One instant at a time, each far from the one before: the time scales and
// the whole of ERFA's star-independent part every time.
void BM_ApparenteIstante(benchmark::State& stato) {
    std::vector<Locale> istanti_locali;
    std::vector<double> longitudini;
    for (const Istante& i : istanti()) {
        istanti_locali.push_back(locale(i));
        longitudini.push_back(i.longitudine);
    }
    std::size_t n = 0;
    for (auto _ : stato) {
        const std::size_t k = n++ % istanti_locali.size();
        const auto tempo = scale_tempo(istanti_locali[k].istante, istanti_locali[k].luogo);
        const LuogoApparente p = luogo_apparente(polare_hipparcos(), *tempo, longitudini[k]);
        benchmark::DoNotOptimize(p.angolo_orario);
        benchmark::DoNotOptimize(p.declinazione);
    }
}
BENCHMARK(BM_ApparenteIstante);

// A series of instants passo seconds apart from 2025 June 15, 20:30 UTC, at
// Rome's longitude. Reports the time per instant and, on every 1000th
// instant, the largest distance from the full computation: of the place of
// date and of the place about the pole (hour angle and declination), mas.
void serie(benchmark::State& stato, double passo, long quanti) {
    const ScaleTempo inizio = *scale_tempo({2025, 6, 15, 20, 30, 0}, {});
    double scarto_massimo = 0;
    long nodi = 0;
    for (auto _ : stato) {
        SerieApparente serie_polare(polare_hipparcos());
        for (long k = 0; k < quanti; ++k) {
            ScaleTempo t = inizio;
            t.ut1_2 += k * passo / ERFA_DAYSEC;
            t.tt_2 += k * passo / ERFA_DAYSEC;
            const LuogoApparente p = serie_polare.calcola(t, 12.5);
            benchmark::DoNotOptimize(p.angolo_orario);
            if (k % 1000 == 999) {
                stato.PauseTiming();
                const LuogoApparente r = luogo_apparente(polare_hipparcos(), t, 12.5);
                const double d = radianti_per_grado;
                scarto_massimo = std::max(
                    {scarto_massimo,
                     eraSeps(p.ascensione_retta * d, p.declinazione * d, r.ascensione_retta * d, r.declinazione * d),
                     eraSeps(p.angolo_orario * d, p.declinazione * d, r.angolo_orario * d, r.declinazione * d)});
                stato.ResumeTiming();
            }
        }
        nodi = serie_polare.nodi();
    }
    stato.SetItemsProcessed(stato.iterations() * quanti);
    stato.counters["nodes"] = double(nodi);
    stato.counters["max_mas"] = scarto_massimo * ERFA_DR2AS * 1000;
}

void BM_ApparenteSerieSecondi(benchmark::State& stato) { serie(stato, 1, 1000000); }
BENCHMARK(BM_ApparenteSerieSecondi)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ApparenteSerieOre(benchmark::State& stato) { serie(stato, 3600, 10000); }
BENCHMARK(BM_ApparenteSerieOre)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ApparenteSerieGiorni(benchmark::State& stato) { serie(stato, 86400, 10000); }
BENCHMARK(BM_ApparenteSerieGiorni)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane
