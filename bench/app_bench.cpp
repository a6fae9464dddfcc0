// SPDX-License-Identifier: MIT
// The window at work on a real display (run it under Xvfb at 1024 x 768, or
// at 3840 x 2160 for the step cycle at every size): the rate of a running
// auto-run over ten seconds, what one tick costs, the frame on the screen
// included, a resize, and a step's click to its frame on the screen.
//
//   xvfb-run -a -s "-screen 0 3840x2160x24" ./app_bench

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/finestra/caratteri.h"
#include "app/finestra/finestra.h"
#include "app/finestra/stile_finestra.h"
#include "app/orologio.h"
#include "controlli_semplici.h"
#include "display/qt/pittura.h"
#include "display/reticolo.h"
#include "display/stella.h"
#include "display/superficie_registrata.h"
#include "display/twips.h"
#include "testing/disegno.h"
#include "testing/finestra_di_prova.h"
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

// The same resize of the floor carrying the window's controls as plain
// widgets, each laid out at the new scale: what the controls alone add to
// the floor, against which the window's resize reads.
void BM_RidimensionaControlliSemplici1920x1080(benchmark::State& state) {
    ControlliSemplici controlli;
    controlli.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    controlli.show();
    const QSize piccola(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), grande(1920, 1080);
    for (auto _ : state) {
        state.PauseTiming();
        controlli.resize(piccola);
        aspetta_dimensione(controlli, piccola);
        controlli.repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        controlli.resize(grande);
        aspetta_dimensione(controlli, grande);
        controlli.repaint();
    }
}
BENCHMARK(BM_RidimensionaControlliSemplici1920x1080)
    ->Args({1280, 720})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// What the X server has been sent so far, done: one request answered, and
// every request before it has been handled (a ShmPutImage's copy included).
void andata_e_ritorno_x() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* connessione = x11->connection();
    std::free(xcb_get_input_focus_reply(connessione, xcb_get_input_focus(connessione), nullptr));
}

// A left click on a button as the window system hands it over: press and
// release at its centre.
void clic(QWidget* pulsante) {
    const QPointF centro = QRectF(pulsante->rect()).center();
    const QPointF globale = pulsante->mapToGlobal(centro);
    QMouseEvent premi(QEvent::MouseButtonPress, centro, globale, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent rilascia(QEvent::MouseButtonRelease, centro, globale, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pulsante, &premi);
    QCoreApplication::sendEvent(pulsante, &rilascia);
}

// From a click to its frame on the screen: the click, the window's own
// repaint request handled (the paint and the flush to the X server), then a
// round trip to the server, so that the frame's pixels are on its screen.
void clic_al_fotogramma(QWidget& finestra, QWidget* pulsante) {
    clic(pulsante);
    QCoreApplication::sendPostedEvents(&finestra, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents();
    andata_e_ritorno_x();
}

// The floor of a step's cycle: a plain QPainter program drawing the same
// frame, the picture of the step's minute from scratch: it fills the window
// black and draws the reticle's and the star's lines in one drawLines call
// with the window's pen, at the window's scale. A button of its own at the
// place of the step's starts the cycle, as the window's does.
class FotogrammaPiano : public QWidget {
public:
    explicit FotogrammaPiano(QSize dimensione) {
        const ScalaProgetto scala = scala_per(dimensione.width(), dimensione.height());
        const Proiezione proiezione{scala.scala, QPointF(scala.margine_x, scala.margine_y)};
        prova::FinestraDiProva s;
        s.centro_x = larghezza_progetto / 2.0;
        s.centro_y = altezza_progetto / 2.0;
        s.angolo_orario = 37;
        SuperficieRegistrata registrata;
        prova::reticolo(registrata, s, altezza_progetto);
        const PosizioneStella p = posizione_stella(geometria(s), s.angolo_orario, Visione::Radrizzata);
        disegna_stella(registrata, s.raggio, p.x, p.y);
        const double k = scala.scala / twips_per_pixel;
        const QPointF margine(scala.margine_x, scala.margine_y);
        for (const Chiamata& c : registrata.chiamate())
            if (c.tipo == Chiamata::Tipo::linea)
                linee_.emplace_back(margine + QPointF(c.x1, c.y1) * k, margine + QPointF(c.x2, c.y2) * k);
        const int spessore = spessore_pixel(proiezione, 1);
        penna_ = QPen(QColor(0, 255, 255));
        penna_.setWidth(spessore);
        penna_.setCosmetic(spessore == 1);
        penna_.setCapStyle(Qt::FlatCap);
        setAttribute(Qt::WA_OpaquePaintEvent);
        pulsante_ = new QPushButton(QStringLiteral(">"), this);
        const RettangoloPixel r = scala.rettangolo(1680, 4680, 255, 255);
        pulsante_->setGeometry(r.x, r.y, r.larghezza, r.altezza);
        connect(pulsante_, &QPushButton::clicked, this, [this] { update(); });
    }
    QPushButton* pulsante() const { return pulsante_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pittore(this);
        pittore.fillRect(rect(), Qt::black);
        pittore.setPen(penna_);
        pittore.drawLines(linee_.data(), static_cast<int>(linee_.size()));
    }

private:
    std::vector<QLineF> linee_;
    QPen penna_;
    QPushButton* pulsante_ = nullptr;
};

QSize dimensione_di(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// A window of that size at the screen's top-left corner, shown and laid out.
void mostra_a(QWidget& finestra, QSize dimensione) {
    finestra.setGeometry(QRect(QPoint(0, 0), dimensione));
    finestra.show();
    aspetta_dimensione(finestra, dimensione);
    finestra.repaint();
    QCoreApplication::processEvents();
    andata_e_ritorno_x();
}

// A step's click (">" beside the minutes) to its frame on the screen, the X
// round trip included, at the window's size given (the screen must be as
// large). Floor: BM_PassoPavimento at the same size in the same run. Bar: at
// most 0.8 times the floor at every size.
void BM_PassoClicFotogramma(benchmark::State& state) {
    prova::OrologioFisso orologio("21.30.00", "15/06/2025");
    Finestra finestra(orologio);
    finestra.imposta_uscita([] {});
    const QSize dimensione = dimensione_di(state);
    mostra_a(finestra, dimensione);
    finestra.avvia();
    QCoreApplication::processEvents();
    auto* passo = finestra.findChild<QPushButton*>(QStringLiteral("Command27"));
    clic_al_fotogramma(finestra, passo);
    ContaDisegni conta;
    finestra.installEventFilter(&conta);
    for (auto _ : state) clic_al_fotogramma(finestra, passo);
    state.counters["frames_per_step"] = benchmark::Counter(conta.disegni, benchmark::Counter::kAvgIterations);
}

void BM_PassoPavimento(benchmark::State& state) {
    const QSize dimensione = dimensione_di(state);
    FotogrammaPiano piano(dimensione);
    mostra_a(piano, dimensione);
    ContaDisegni conta;
    piano.installEventFilter(&conta);
    for (auto _ : state) clic_al_fotogramma(piano, piano.pulsante());
    state.counters["frames_per_step"] = benchmark::Counter(conta.disegni, benchmark::Counter::kAvgIterations);
}

void dimensioni_passo(benchmark::internal::Benchmark* b) {
    b->Args({1024, 768})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond)->UseRealTime();
}
BENCHMARK(BM_PassoClicFotogramma)->Apply(dimensioni_passo);
BENCHMARK(BM_PassoPavimento)->Apply(dimensioni_passo);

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
