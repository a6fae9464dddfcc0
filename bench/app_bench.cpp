// SPDX-License-Identifier: MIT
// The window at work on a real display (run it under Xvfb at 1024 x 768):
// the rate of a running auto-run over ten seconds, and what one tick costs,
// the frame on the screen included.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" ./app_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/finestra/caratteri.h"
#include "app/finestra/finestra.h"
#include "app/finestra/stile_finestra.h"
#include "app/orologio.h"
#include "testing/orologio_fisso.h"
#include "widget_nero.h"

namespace {

using namespace quorvane;

// Counts the frames the window paints.
class ContaDisegni : public QObject {
public:
    int disegni = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) ++disegni;
        return false;
    }
};

// A started window over the whole screen, as the program opens it.
void apri(Finestra& finestra) {
    finestra.imposta_uscita([] {});
    finestra.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    finestra.show();
    finestra.activateWindow();
    QElapsedTimer attesa;
    attesa.start();
    while (!finestra.isActiveWindow() && attesa.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    finestra.avvia();
    QCoreApplication::processEvents();
}

// ">>" beside the seconds, running for ten seconds of real time on its 200 ms
// timer. Bar: five ticks a second and none lost.
void BM_CorsaSecondiDieciSecondi(benchmark::State& state) {
    prova::OrologioFisso orologio("21.30.00", "15/06/2025");
    Finestra finestra(orologio);
    apri(finestra);
    ContaDisegni conta;
    finestra.installEventFilter(&conta);
    auto* timer = finestra.findChild<QTimer*>(QStringLiteral("Timer5"));
    auto* pulsante = finestra.findChild<QPushButton*>(QStringLiteral("Command57"));

    for (auto _ : state) {
        int tick = 0;
        qint64 primo = 0, ultimo = 0, intervallo_massimo = 0;
        QElapsedTimer orologio_reale;
        QObject::connect(timer, &QTimer::timeout, &finestra, [&] {
            const qint64 ora = orologio_reale.elapsed();
            if (tick == 0) primo = ora;
            intervallo_massimo = std::max(intervallo_massimo, ora - ultimo);
            ultimo = ora;
            ++tick;
        });
        const double minuti_prima = finestra.form().stato().istante.minuti + 60 * finestra.form().stato().istante.ore;
        conta.disegni = 0;
        orologio_reale.start();
        pulsante->click();
        QEventLoop ciclo;
        QTimer::singleShot(10000 + 100, Qt::PreciseTimer, &ciclo, &QEventLoop::quit);
        ciclo.exec();
        pulsante->click();
        const qint64 durata = orologio_reale.elapsed();
        const double minuti_dopo = finestra.form().stato().istante.minuti + 60 * finestra.form().stato().istante.ore;

        state.SetIterationTime(static_cast<double>(durata) / 1000);
        const int attesi = static_cast<int>(durata / 200);
        state.counters["ticks"] = tick;
        // The rate between the first and the last tick: the first comes one interval after the click.
        state.counters["ticks_per_s"] = tick > 1 ? (tick - 1) * 1000.0 / static_cast<double>(ultimo - primo) : 0;
        state.counters["lost"] = attesi - tick;
        state.counters["max_gap_ms"] = static_cast<double>(intervallo_massimo);
        state.counters["frames"] = conta.disegni;
        state.counters["minutes_moved"] = minuti_dopo - minuti_prima;
    }
}
BENCHMARK(BM_CorsaSecondiDieciSecondi)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// One tick of the seconds auto-run and the frame that shows it, painted now.
void BM_TickConDisegno(benchmark::State& state) {
    prova::OrologioFisso orologio("21.30.00", "15/06/2025");
    Finestra finestra(orologio);
    apri(finestra);
    for (auto _ : state) {
        finestra.form().timer(5);
        finestra.repaint();
    }
    state.counters["frame_px"] = finestra.width() * finestra.height();
}
BENCHMARK(BM_TickConDisegno)->Unit(benchmark::kMillisecond);

// The same tick and frame at night: every control painted through the red
// filter. Baseline: BM_TickConDisegno in the same run.
void BM_TickConDisegnoDiNotte(benchmark::State& state) {
    prova::OrologioFisso orologio;
    Finestra finestra(orologio);
    finestra.imposta_tavolozza(Tavolozza::notte);
    apri(finestra);
    for (auto _ : state) {
        finestra.form().timer(5);
        finestra.repaint();
    }
    state.counters["frame_px"] = finestra.width() * finestra.height();
}
BENCHMARK(BM_TickConDisegnoDiNotte)->Unit(benchmark::kMillisecond);

// Ctrl+N there and back: the picture repainted in the other colours, and the
// frame that shows it, twice.
void BM_CommutaNotteEGiorno(benchmark::State& state) {
    prova::OrologioFisso orologio;
    Finestra finestra(orologio);
    apri(finestra);
    for (auto _ : state) {
        finestra.imposta_tavolozza(Tavolozza::notte);
        finestra.repaint();
        finestra.imposta_tavolozza(Tavolozza::progetto);
        finestra.repaint();
    }
}
BENCHMARK(BM_CommutaNotteEGiorno)->Unit(benchmark::kMillisecond);

// Building the window, its Load and its first frame, in the running process.
void BM_AperturaFinestra(benchmark::State& state) {
    prova::OrologioFisso orologio("21.30.00", "15/06/2025");
    for (auto _ : state) {
        Finestra finestra(orologio);
        apri(finestra);
        finestra.repaint();
    }
}
BENCHMARK(BM_AperturaFinestra)->Unit(benchmark::kMillisecond);

// Waits until the window has taken a size and laid itself out for it.
void aspetta_dimensione(QWidget& finestra, QSize dimensione) {
    QElapsedTimer attesa;
    attesa.start();
    while (finestra.size() != dimensione && attesa.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A resize to 1920 x 1080 from the size given: every control laid out at the
// new scale, the picture projected afresh, and the frame that shows it painted
// now. Bar: 8 ms, half a frame at 60 Hz, from 1280 x 720. From 1919 x 1079 the
// same work is done, but Qt keeps the window's shared-memory backing store:
// it makes a new one only when the window needs more than it has or half of
// it or less, as from 1280 x 720, and the first frame then writes 8 MB of the
// system's fresh pages. CPU time is the process's, every thread's (the window
// copies its picture onto the frame itself, where drawImage would wake Qt's
// thread pool). Floor: BM_RidimensionaPavimento1920x1080 in the same run.
void BM_Ridimensiona1920x1080(benchmark::State& state) {
    prova::OrologioFisso orologio;
    Finestra finestra(orologio);
    apri(finestra);
    auto* esci = finestra.findChild<QPushButton*>(QStringLiteral("Command3"));
    const QSize piccola(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), grande(1920, 1080);
    for (auto _ : state) {
        state.PauseTiming();
        finestra.resize(piccola);
        aspetta_dimensione(finestra, piccola);
        finestra.repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        finestra.resize(grande);
        aspetta_dimensione(finestra, grande);
        finestra.repaint();
    }
    // ESCI at 600, 10380 twips: 240 + 40 x 1.40625 pixels from the left at this scale.
    state.counters["esci_x"] = esci->x();
    state.counters["scale"] = finestra.scala().scala;
}
BENCHMARK(BM_Ridimensiona1920x1080)
    ->Args({1280, 720})
    ->Args({1919, 1079})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The same resize of a bare black widget: the floor of BM_Ridimensiona1920x1080
// in the same run. Bar: the window's CPU time at most 1.3 times this one's.
void BM_RidimensionaPavimento1920x1080(benchmark::State& state) {
    WidgetNero nero;
    nero.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    nero.show();
    const QSize piccola(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), grande(1920, 1080);
    for (auto _ : state) {
        state.PauseTiming();
        nero.resize(piccola);
        aspetta_dimensione(nero, piccola);
        nero.repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        nero.resize(grande);
        aspetta_dimensione(nero, grande);
        nero.repaint();
    }
}
BENCHMARK(BM_RidimensionaPavimento1920x1080)
    ->Args({1280, 720})
    ->Args({1919, 1079})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    int qt_argc = 1;
    QApplication applicazione(qt_argc, argv);
    QApplication::setStyle(new StileFinestra);
    registra_sostituzioni_caratteri();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
