// One recompute of the astronomy (the six fields read, Julian Day, nutation,
// sidereal time, mean place and hour angle of Polaris) against ERFA's rigorous
// routines for the same instants: eraNut80, eraGmst82, eraEqeq94, eraPmat76,
// and the precession matrix applied to the catalogue direction.

#include <benchmark/benchmark.h>
#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "astro/campi.h"
#include "astro/osservazione.h"
#include "astro/ricalcolo.h"
#include "astro/testo_campo.h"

namespace quorvane {
namespace {

struct Istante {
    double anno, mese, giorno, ore, minuti, secondi, longitudine, fuso;
};

// Fields of one instant, as the window would hold them.
class CampiIstante : public LetturaCampi {
public:
    explicit CampiIstante(const Istante& i)
        : testi_{testo_campo(i.anno),   testo_campo(i.mese),    testo_campo(i.giorno),
                 testo_campo(i.ore),    testo_campo(i.minuti),  testo_campo(i.secondi),
                 testo_campo(i.longitudine), testo_campo(i.fuso)} {}

    std::string testo(Campo campo) const override { return testi_[static_cast<std::size_t>(campo)]; }

private:
    std::array<std::string, 8> testi_;
};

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
    std::vector<CampiIstante> campi;
    for (const Istante& i : istanti()) campi.emplace_back(i);
    Osservazione s;
    std::size_t n = 0;
    for (auto _ : stato) {
        calcola_astronomia(s, campi[n++ % campi.size()]);
        benchmark::DoNotOptimize(s.angolo_orario);
        benchmark::DoNotOptimize(s.declinazione);
        benchmark::DoNotOptimize(s.distanza_polare);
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
        giorni.push_back({jd1, jd2, i.longitudine * ERFA_DD2R});
    }
    // Polaris, epoch and equinox J2000.0, and its proper motion per Julian year.
    const double alfa0 = eraAnp(15 * ERFA_DD2R * (2 + 31 / 60.0 + 48.704 / 3600));
    const double delta0 = ERFA_DD2R * (89 + 15 / 60.0 + 50.72 / 3600);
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

}  // namespace
}  // namespace quorvane
