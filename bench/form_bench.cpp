// A step button press costs the six field writes of the carry procedure, each
// running its field's check and so a bare-reticle redraw, and then a whole
// recompute; only the last picture is ever shown. The bar: a step at
// 3840 x 2160 costs at most 1.5 times a lone recompute.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "app/form1.h"
#include "display/qt/superficie_immagine.h"

namespace quorvane {
namespace {

class OrologioFisso : public Orologio {
public:
    LetturaOrologio leggi() const override { return {"23.59.00", "31/12/2025"}; }
};

// The window as the benchmark needs it: fields in memory whose change check
// runs at once, and the real Qt image surface.
class VistaImmagine : public Vista {
public:
    VistaImmagine(int larghezza, int altezza) : superficie_(QSize(larghezza, altezza), 1) {}
    void collega(Form1& form) { form_ = &form; }

    std::string testo(Campo campo) const override {
        const auto it = campi_.find(campo);
        return it == campi_.end() ? std::string() : it->second;
    }
    void imposta(Campo campo, const std::string& testo) override {
        if (this->testo(campo) == testo) return;
        campi_[campo] = testo;
        form_->cambio(campo);
    }
    void imposta_didascalia(Etichetta etichetta, const std::string& testo) override { didascalie_[etichetta] = testo; }
    std::string didascalia(Etichetta etichetta) const override {
        const auto it = didascalie_.find(etichetta);
        return it == didascalie_.end() ? std::string() : it->second;
    }
    bool opzione_selezionata(Visione opzione) const override { return opzione == opzione_; }
    void seleziona_opzione(Visione opzione) override { opzione_ = opzione; }
    Superficie& superficie() override { return superficie_; }
    SuperficieImmagine& immagine() { return superficie_; }
    double larghezza_twips() const override { return superficie_.dimensione().width() * 15.0; }
    double altezza_twips() const override { return superficie_.dimensione().height() * 15.0; }
    void esci() override {}
    bool timer_attivo(int) const override { return false; }
    void avvia_timer(int) override {}
    void ferma_timer(int) override {}
    void abilita_pulsante(std::string_view, bool) override {}

private:
    Form1* form_ = nullptr;
    std::map<Campo, std::string> campi_;
    std::map<Etichetta, std::string> didascalie_{{Etichetta::Label21, "Ora Solare"}};
    Visione opzione_ = Visione::Radrizzata;
    SuperficieImmagine superficie_;
};

void BM_Passo(benchmark::State& stato) {
    VistaImmagine vista(static_cast<int>(stato.range(0)), static_cast<int>(stato.range(1)));
    OrologioFisso orologio;
    Form1 form(vista, orologio);
    vista.collega(form);
    form.Form_Load();
    bool avanti = true;
    for (auto _ : stato) {
        // ">" beside the minutes at 23:59 on 31 December carries into the
        // year and "<" carries back, so that every step rewrites all six fields.
        form.clic(avanti ? "Command21" : "Command20");
        avanti = !avanti;
        benchmark::DoNotOptimize(vista.immagine().immagine().constBits());
    }
}

void ciclo(benchmark::State& stato, bool luogo_apparente) {
    VistaImmagine vista(static_cast<int>(stato.range(0)), static_cast<int>(stato.range(1)));
    OrologioFisso orologio;
    Form1 form(vista, orologio);
    vista.collega(form);
    ImpostazioniAvvio avvio;
    avvio.luogo_apparente = luogo_apparente;
    form.imposta_avvio(avvio);
    form.Form_Load();
    for (auto _ : stato) {
        form.calcola_posizione();
        benchmark::DoNotOptimize(vista.immagine().immagine().constBits());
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
