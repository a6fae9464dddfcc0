// SPDX-License-Identifier: MIT
#include "testing/vista_memoria.h"

#include "app/tabella_controlli.h"

namespace quorvane::prova {

// Keeps the window's texts, timers and buttons in memory and turns a test's gestures into calls of
// the form. Typing and pasting go through imposta, the path the form's own writes take, so a
// changed text reaches cambio before imposta returns. Until collega sets form_, texts and options
// still change but no event is raised. This constructor delegates first, then points disegno_ at
// the caller's surface, which must outlive the view.
VistaMemoria::VistaMemoria(Superficie& superficie, double larghezza_twips, double altezza_twips)
    : VistaMemoria(larghezza_twips, altezza_twips) {
    disegno_ = &superficie;
}

VistaMemoria::VistaMemoria(double larghezza_twips, double altezza_twips)
    : larghezza_(larghezza_twips), altezza_(altezza_twips) {
    // The captions the window is built with, from its control table; the readouts start empty.
    for (Etichetta etichetta : tutte_le_etichette)
        if (const Controllo* controllo = trova_controllo(nome_controllo(etichetta)))
            if (!controllo->didascalia.empty()) didascalie_[etichetta] = std::string(controllo->didascalia);
}

std::string VistaMemoria::testo(Campo campo) const {
    const auto trovato = campi_.find(campo);
    return trovato == campi_.end() ? std::string() : trovato->second;
}

void VistaMemoria::imposta(Campo campo, const std::string& testo) {
    // A field not yet written gets an empty text here, so setting it to "" counts as no change.
    std::string& attuale = campi_[campo];
    if (attuale == testo) return;
    attuale = testo;
    ++cambi_;
    // Comes after the text is stored, because the handler may read this field or write it again.
    if (form_) form_->cambio(campo);
}

bool VistaMemoria::timer_attivo(int timer) const { return timer_attivi_.contains(timer); }
void VistaMemoria::avvia_timer(int timer) { timer_attivi_.insert(timer); }
void VistaMemoria::ferma_timer(int timer) { timer_attivi_.erase(timer); }

void VistaMemoria::abilita_pulsante(std::string_view nome, bool abilitato) {
    abilitati_.insert_or_assign(std::string(nome), abilitato);
}

bool VistaMemoria::pulsante_abilitato(std::string_view nome) const {
    const auto trovato = abilitati_.find(nome);
    return trovato == abilitati_.end() || trovato->second;
}

void VistaMemoria::imposta_didascalia(Etichetta etichetta, const std::string& testo) { didascalie_[etichetta] = testo; }

std::string VistaMemoria::didascalia(Etichetta etichetta) const {
    const auto trovato = didascalie_.find(etichetta);
    return trovato == didascalie_.end() ? std::string() : trovato->second;
}

bool VistaMemoria::opzione_selezionata(Visione opzione) const { return opzione_ == opzione; }
void VistaMemoria::seleziona_opzione(Visione opzione) { opzione_ = opzione; }

void VistaMemoria::digita(Campo campo, std::string_view testo) {
    // Reads the field again for each character, since the change check may have rewritten the text
    // after the previous one.
    for (char carattere : testo) imposta(campo, this->testo(campo) + carattere);
}

void VistaMemoria::incolla(Campo campo, const std::string& testo) { imposta(campo, testo); }

void VistaMemoria::lascia(Campo campo) {
    if (form_) form_->perdita_fuoco(campo);
}

void VistaMemoria::premi(std::string_view controllo) {
    // Stands before the options too, so a disabled one is not selected.
    if (!pulsante_abilitato(controllo)) return;
    if (controllo == "Option1") seleziona_opzione(Visione::Radrizzata);
    if (controllo == "Option2") seleziona_opzione(Visione::SemiRadrizzata);
    if (controllo == "Option3") seleziona_opzione(Visione::Rovesciata);
    if (form_) form_->clic(controllo);
}

void VistaMemoria::scatta(int timer) {
    if (timer_attivo(timer) && form_) form_->timer(timer);
}

void VistaMemoria::suona_sveglia() {
    if (!sveglia_) return;
    // Cleared before the form is called, so a wake-up the handler starts stays pending.
    sveglia_.reset();
    if (form_) form_->sveglia();
}

void VistaMemoria::doppio_clic() {
    if (form_) form_->Form_DblClick();
}

}  // namespace quorvane::prova
