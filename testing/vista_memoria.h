// SPDX-License-Identifier: MIT
#pragma once
// An in-memory twin of the window, to run every handler of Form1 without a
// display. It behaves as the toolkit's controls do where the form relies on it:
// a field raises its change check synchronously and only when its text really
// changes (nested when written from inside a check, as a QLineEdit does), a
// disabled button takes no click, and only a running timer ticks.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/form1.h"
#include "app/vista.h"
#include "display/superficie_registrata.h"
#include "display/twips.h"

namespace quorvane::prova {

class VistaMemoria : public Vista {
public:
    // The client area of the window at its design size.
    explicit VistaMemoria(double larghezza_twips = larghezza_progetto, double altezza_twips = altezza_progetto);
    // The form draws on the given surface instead (a real picture, for a
    // benchmark), and registrazione() stays empty.
    VistaMemoria(Superficie& superficie, double larghezza_twips, double altezza_twips);

    // The form that receives this window's events; until then nothing is raised.
    void collega(Form1& form) { form_ = &form; }

    // Campi
    std::string testo(Campo campo) const override;
    void imposta(Campo campo, const std::string& testo) override;

    // ComandiCorsa
    bool timer_attivo(int timer) const override;
    void avvia_timer(int timer) override;
    void ferma_timer(int timer) override;
    void abilita_pulsante(std::string_view nome, bool abilitato) override;

    // Sveglia
    void avvia_sveglia(int millisecondi) override { sveglia_ = millisecondi; }
    void ferma_sveglia() override { sveglia_.reset(); }

    // Vista
    void imposta_didascalia(Etichetta etichetta, const std::string& testo) override;
    std::string didascalia(Etichetta etichetta) const override;
    // The language the form composes its texts in; Italian, as written, by default.
    const Traduttore& traduttore() const override { return traduttore_ ? *traduttore_ : senza_traduzione(); }
    void usa_traduttore(const Traduttore& traduttore) { traduttore_ = &traduttore; }
    bool opzione_selezionata(Visione opzione) const override;
    void seleziona_opzione(Visione opzione) override;
    Superficie& superficie() override { return *disegno_; }
    double larghezza_twips() const override { return larghezza_; }
    double altezza_twips() const override { return altezza_; }
    void esci() override { ++uscite_; }
    void descrivi_immagine(const std::string& descrizione) override { descrizione_ = descrizione; }
    void descrivi_controllo(std::string_view nome, const std::string& descrizione) override {
        descrizioni_controlli_[std::string(nome)] = descrizione;
    }

    // The user's gestures, delivered to the form as the toolkit delivers them.
    // Types the text one character at a time after what the field holds: one change each.
    void digita(Campo campo, std::string_view testo);
    // Replaces the whole text at once (select all, paste): at most one change.
    void incolla(Campo campo, const std::string& testo);
    // The focus leaves the field.
    void lascia(Campo campo);
    // A click on a button or an option by its name. An option is selected
    // before its Click is raised; a disabled button takes no click.
    void premi(std::string_view controllo);
    // A tick of the timer, when it is running.
    void scatta(int timer);
    // The live wake-up, when one is pending: it is then no longer pending.
    void suona_sveglia();
    void doppio_clic();
    // The client area takes a new size; the form is not told.
    void ridimensiona(double larghezza_twips, double altezza_twips) {
        larghezza_ = larghezza_twips;
        altezza_ = altezza_twips;
    }

    // What a test reads back: the calls drawn, unless another surface was given.
    const SuperficieRegistrata& registrazione() const { return superficie_; }
    std::optional<Visione> opzione() const { return opzione_; }
    bool pulsante_abilitato(std::string_view nome) const;
    std::optional<int> sveglia() const { return sveglia_; }          // the wake-up pending, in milliseconds
    int uscite() const { return uscite_; }                           // how many times the program was ended
    const std::string& descrizione() const { return descrizione_; }  // of the picture, the last given
    int cambi() const { return cambi_; }                             // change notifications raised so far
    // The description last given to the control named, empty when none was.
    std::string descrizione_controllo(std::string_view nome) const {
        const auto trovata = descrizioni_controlli_.find(nome);
        return trovata == descrizioni_controlli_.end() ? std::string() : trovata->second;
    }

private:
    const Traduttore* traduttore_ = nullptr;
    Form1* form_ = nullptr;
    double larghezza_;
    double altezza_;
    std::map<Campo, std::string> campi_;
    std::string descrizione_;
    std::map<std::string, std::string, std::less<>> descrizioni_controlli_;
    std::map<Etichetta, std::string> didascalie_;
    std::optional<Visione> opzione_;
    std::set<int> timer_attivi_;
    std::optional<int> sveglia_;
    std::map<std::string, bool, std::less<>> abilitati_;  // a button not listed is enabled
    SuperficieRegistrata superficie_;
    Superficie* disegno_ = &superficie_;  // where the form draws
    int uscite_ = 0;
    int cambi_ = 0;
};

}  // namespace quorvane::prova
