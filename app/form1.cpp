// SPDX-License-Identifier: MIT
#include "app/form1.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>
#include <string>

#include "app/descrizione_immagine.h"
#include "app/lettura_orologio.h"
#include "app/tabella_controlli.h"
#include "astro/angoli.h"
#include "astro/calendario_giuliano.h"
#include "astro/luogo_apparente_polare.h"
#include "astro/polo.h"
#include "astro/ricalcolo.h"
#include "astro/scale_tempo.h"
#include "astro/testo_campo.h"
#include "display/letture.h"
#include "display/reticolo.h"
#include "display/stella.h"
#include "entry/controlli.h"

namespace quorvane {

namespace {

constexpr Campo campi_data_ora[] = {Campo::Text1, Campo::Text2, Campo::Text3, Campo::Text4, Campo::Text5, Campo::Text6};

// The option that decides the view, tested in the order Option1, Option2,
// Option3. With none selected (only possible before start-up) the view is upright.
Visione visione_scelta(const Vista& vista) {
    for (Visione v : {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata})
        if (vista.opzione_selezionata(v)) return v;
    return Visione::Radrizzata;
}

// The instant of the fields as the recompute read them, seconds of Universal
// Time from 1970: the clock less the zone and the legal hour.
double ut_dei_campi(const Osservazione& s) {
    constexpr double jd_1970 = 2440587.5;
    return (jd_data_civile(s.anno, s.mese, s.giorno) - jd_1970) * 86400 + s.ore * 3600 + s.minuti * 60 + s.secondi -
           anticipo_orologio_ore(s.fuso_orario, s.correzione_legale != 0) * 3600;
}

// TT - TAI, seconds.
constexpr double tt_meno_tai = 32.184;

}  // namespace

Form1::Form1(Vista& vista, const Orologio& orologio) : vista_(vista), orologio_(orologio) {}

void Form1::Form_Load() {
    s_.correzione_legale = 0;
    if (avvio_.legale) imposta_base_oraria(true);

    s_.pi_greco = std::numbers::pi;  // 4 atan(1)
    s_.rad = radianti_per_grado;
    s_.gradi = gradi_per_radiante;
    s_.polo = avvio_.polo;
    if (s_.polo == Polo::sud) mostra_polo_sud();

    // Each write runs the field's check, which draws a reticle around a centre
    // not set yet; the clear of the final cycle removes it.
    vista_.imposta(Campo::Text8, avvio_.longitudine);
    vista_.imposta(Campo::Text9, avvio_.fuso);
    if (!avvio_.citta_longitudine.empty()) {
        vista_.imposta_didascalia(
            Etichetta::Label30, avvio_.longitudine_dalla_citta
                                    ? didascalia_longitudine_dalla_citta(avvio_.citta_longitudine, vista_.traduttore())
                                    : didascalia_longitudine_dal_fuso(avvio_.citta_longitudine, vista_.traduttore()));
        longitudine_dal_fuso_ = true;
    }
    if (!avvio_.senza_gps.empty())
        vista_.imposta_didascalia(Etichetta::Label31, avvio_.senza_gps);
    else if (!avvio_.perche_polo.empty())
        vista_.imposta_didascalia(Etichetta::Label31, avvio_.perche_polo);

    s_.centro_x = vista_.larghezza_twips() * 0.5;
    s_.centro_y = vista_.altezza_twips() * 0.5;

    for (int n = 1; n <= 6; ++n) vista_.ferma_timer(n);

    leggi_orologio();
    vista_.seleziona_opzione(avvio_.visione);
    // Live before the first recompute: its check of time and place tells the clock's state.
    if (avvio_.tempo_reale) avvia_tempo_reale();
    calcola_posizione();
}

LuogoMostrato Form1::luogo_mostrato() const {
    return {vista_.testo(Campo::Text8), vista_.testo(Campo::Text9), s_.correzione_legale != 0,
            visione_scelta(vista_),     longitudine_dal_fuso_,      tempo_reale_};
}

void Form1::Form_DblClick() { vista_.esci(); }

void Form1::cambio(Campo campo) {
    if (!scrive_istante_ &&
        std::find(std::begin(campi_data_ora), std::end(campi_data_ora), campo) != std::end(campi_data_ora))
        lascia_tempo_reale();
    // The form writes Text8 only at its Load: any later change is the user's longitude.
    if (campo == Campo::Text8 && longitudine_dal_fuso_) {
        longitudine_dal_fuso_ = false;
        vista_.imposta_didascalia(Etichetta::Label30, "");
    }
    controllo_cambio(campo, vista_, [this] { pulisci(); });
}

void Form1::perdita_fuoco(Campo campo) {
    controllo_uscita(campo, s_, vista_, [this] { pulisci(); });
}

void Form1::clic(std::string_view controllo) {
    const Controllo* c = trova_controllo(controllo);
    if (!c) return;
    switch (c->gestore) {
        case Gestore::nessuno: return;
        case Gestore::ricalcola:
            // An option's own selection, made by the window before its Click, is what changes the view.
            calcola_posizione();
            return;
        case Gestore::esci: vista_.esci(); return;
        case Gestore::adesso: Command33_Click(); return;
        case Gestore::base_oraria: Command1_Click(); return;
        case Gestore::imposta:
            lascia_tempo_reale();
            Command25_Click();
            return;
        case Gestore::passo:
            lascia_tempo_reale();
            for (const PulsantePasso& pulsante : pulsanti_passo) {
                if (pulsante.nome == controllo) passo(pulsante.unita, pulsante.quantita, pulsante.riporto);
            }
            return;
        case Gestore::corsa:
            lascia_tempo_reale();
            for (const CorsaAutomatica& corsa : corse_automatiche)
                if (corsa.pulsante == controllo) commuta_corsa(corsa, vista_);
            return;
    }
}

void Form1::timer(int n) {
    for (const CorsaAutomatica& corsa : corse_automatiche) {
        if (corsa.timer == n) {
            lascia_tempo_reale();
            passo(corsa.unita, corsa.quantita, corsa.riporto);
            return;
        }
    }
}

void Form1::pulisci() {
    s_.raggio = raggio_reticolo(vista_.altezza_twips());
    disegna_reticolo(vista_.superficie(), geometria(s_));
    vista_.descrivi_immagine(descrizione_reticolo_vuoto());
    if (avvio_.lettura_quadrante) vista_.imposta_didascalia(Etichetta::Label26, "");
    for (Etichetta lettura : {Etichetta::Label6, Etichetta::Label7, Etichetta::Label8, Etichetta::Label22,
                              Etichetta::Label23, Etichetta::Label24})
        vista_.imposta_didascalia(lettura, "");
}

void Form1::leggi_orologio() { mostra_lettura(orologio_.leggi()); }

void Form1::mostra_lettura(const LetturaOrologio& lettura) {
    ultima_lettura_ = lettura;
    s_.ora_sistema = lettura.ora;
    s_.data_sistema = lettura.data;
    mostra_istante(interpreta_orologio(lettura));
    fuso_dall_orologio(lettura);
}

void Form1::mostra_istante(const IstanteOrologio& istante) {
    imposta_istante(s_, istante);
    const double valori[] = {s_.anno, s_.mese, s_.giorno, s_.ore, s_.minuti, s_.secondi};
    // The form's own writes: no typing that ends live mode.
    const bool prima = std::exchange(scrive_istante_, true);
    for (std::size_t i = 0; i < std::size(campi_data_ora); ++i)
        vista_.imposta(campi_data_ora[i], testo_campo(valori[i]));
    scrive_istante_ = prima;
}

void Form1::commuta_tempo_reale() {
    if (tempo_reale_) {
        lascia_tempo_reale();
        return;
    }
    // A running auto-run would move the fields off the clock at its next tick.
    for (const CorsaAutomatica& corsa : corse_automatiche)
        if (vista_.timer_attivo(corsa.timer)) commuta_corsa(corsa, vista_);
    avvia_tempo_reale();
    Command33_Click();
}

void Form1::avvia_tempo_reale() {
    tempo_reale_ = true;
    vista_.imposta_didascalia(Etichetta::Label32, didascalia_tempo_reale);
    vista_.avvia_sveglia(orologio_.millisecondi_al_secondo());
}

void Form1::lascia_tempo_reale() {
    if (!tempo_reale_) return;
    tempo_reale_ = false;
    vista_.ferma_sveglia();
    vista_.imposta_didascalia(Etichetta::Label32, "");
}

void Form1::sveglia() {
    if (!tempo_reale_) return;
    const LetturaOrologio lettura = orologio_.leggi();
    // Woken before the second turned: the fields already show this reading.
    if (!(lettura == ultima_lettura_)) {
        mostra_lettura(lettura);
        calcola_posizione();
    }
    vista_.avvia_sveglia(orologio_.millisecondi_al_secondo());
}

void Form1::passo(Unita unita, double quantita, Riporto riporto) {
    if (!avvio_.fuso_orologio) {
        esegui_passo(unita, quantita, riporto, s_, vista_);
        calcola_posizione();
        return;
    }
    // With a zone's rules in force, the fields' zone and time base would
    // otherwise stay those of the instant before the step, also across a
    // change of legal time: the zone reads the instant reached.
    leggi_data_ora(s_, vista_);
    const IstanteOrologio prima = istante_di(s_);
    const FusoOrario fuso_prima{valore_campo(vista_.testo(Campo::Text9)), s_.correzione_legale != 0};
    esegui_passo(unita, quantita, riporto, s_, vista_);
    leggi_data_ora(s_, vista_);
    if (const auto approdo = avvio_.fuso_orologio->dopo_passo(prima, fuso_prima, istante_di(s_), misura_tempo(unita))) {
        if (approdo->orologio) mostra_istante(*approdo->orologio);
        mostra_fuso(approdo->fuso);
    }
    calcola_posizione();
}

void Form1::calcola_posizione() {
    pulisci();
    calcola_astronomia(s_, vista_);
    // Outside the apparent place's years the readouts stay empty and no star
    // is drawn: the caption says why, and nothing is guessed.
    std::optional<LuogoApparente> apparente;
    if (avvio_.luogo_apparente && !(apparente = applica_luogo_apparente())) {
        vista_.imposta_didascalia(Etichetta::Label33, "");
        return;
    }

    const Letture letture = calcola_letture(s_);
    vista_.imposta_didascalia(Etichetta::Label6, letture.Label6);
    vista_.imposta_didascalia(Etichetta::Label7, letture.Label7);
    vista_.imposta_didascalia(Etichetta::Label8, letture.Label8);
    vista_.imposta_didascalia(Etichetta::Label22, letture.Label22);
    vista_.imposta_didascalia(Etichetta::Label23, letture.Label23);
    vista_.imposta_didascalia(Etichetta::Label24, letture.Label24);
    controlla_istante(apparente);

    // The star as the reticle shows it: at the hour angle of the place, or of
    // the observed place from the refracted pole; none below the horizon.
    std::optional<double> angolo = s_.angolo_orario;
    if (avvio_.osservatore && apparente) angolo = angolo_polo_rifratto(*apparente);
    const Visione visione = visione_scelta(vista_);
    const PosizioneStella stella = posizione_stella(geometria(s_), angolo.value_or(s_.angolo_orario), visione, s_.polo);
    vista_.imposta_didascalia(Etichetta::Label10, stella.transito_alto);
    vista_.imposta_didascalia(Etichetta::Label17, stella.transito_basso);
    if (!angolo) return;
    disegna_stella(vista_.superficie(), s_.raggio, stella.x, stella.y);
    vista_.descrivi_immagine(descrizione_stella(*angolo, visione, s_.polo, vista_.traduttore()));
    if (avvio_.lettura_quadrante)
        vista_.imposta_didascalia(Etichetta::Label26,
                                  didascalia_quadrante(*angolo, visione, s_.polo, vista_.traduttore()));
}

void Form1::controlla_istante(const std::optional<LuogoApparente>& apparente) {
    DatiControllo d;
    d.ut_secondi = ut_dei_campi(s_);
    d.fuso = {s_.fuso_orario, s_.correzione_legale != 0};
    d.longitudine = valore_campo(vista_.testo(Campo::Text8));
    d.distanza_polare = apparente ? apparente->distanza_polare : s_.distanza_polare;
    d.stella = nome_stella(s_.polo);
    d.regole = avvio_.regole_orologio.get();
    d.cambio_prossime_ore = true;
    // A single reading at start-up on a clock that never synchronises gains
    // no caption: the clock's state counts only while the window follows it.
    d.istante_orologio = tempo_reale_ || avvio_.gps;
    if (d.istante_orologio && avvio_.stato_orologio) d.orologio = avvio_.stato_orologio();
    if (avvio_.gps) d.scarto_gps_secondi = avvio_.scarto_gps_secondi;
    if (const auto scale = apparente ? scale_tempo(s_) : std::nullopt; scale && scale->da_secondi_intercalari) {
        d.apparente = true;
        d.anno_dubbio = scale->anno_dubbio;
        // To the tenth of a microsecond, the table's own precision.
        d.tai_utc = std::round((scale->delta_t - tt_meno_tai) * 1e7) / 1e7;
        d.fine_secondi_intercalari_ut = avvio_.fine_secondi_intercalari_ut;
    }
    // One warning a line, composed by the check in the window's language.
    std::string testo;
    for (const Avviso& avviso : controlla_orario(d)) {
        if (!testo.empty()) testo += '\n';
        testo += avviso.testo(avvio_.lingua);
    }
    vista_.imposta_didascalia(Etichetta::Label33, testo);
}

std::string didascalia_fuori_anni(const Traduttore& traduttore) {
    const auto anno = [](double a) { return std::to_string(static_cast<int>(a)); };
    return componi(traduttore, QUORVANE_TESTO("Quorvane", "Luogo apparente: solo per gli anni dal %1 al %2"),
                   {anno(primo_anno_apparente), anno(ultimo_anno_apparente)});
}

std::string didascalia_longitudine_dal_fuso(const std::string& citta, const Traduttore& traduttore) {
    return componi(traduttore, QUORVANE_TESTO("Quorvane", "longitudine di %1 (dal fuso)"), {citta});
}

std::string didascalia_longitudine_dalla_citta(const std::string& citta, const Traduttore& traduttore) {
    return componi(traduttore, QUORVANE_TESTO("Quorvane", "%1 (dalla città)"), {citta});
}

std::string didascalia_polo_rifratto(double latitudine, const Traduttore& traduttore) {
    return componi(traduttore, QUORVANE_TESTO("Quorvane", "Polo rifratto a latitudine %1°: luogo osservato"),
                   {testo_breve(latitudine)});
}

std::optional<LuogoApparente> Form1::applica_luogo_apparente() {
    auto luogo = luogo_apparente_polare(s_, valore_campo(vista_.testo(Campo::Text8)));
    vista_.imposta_didascalia(Etichetta::Label25,
                              luogo ? didascalia_luogo_apparente : didascalia_fuori_anni(vista_.traduttore()));
    return luogo;
}

std::optional<double> Form1::angolo_polo_rifratto(const LuogoApparente& apparente) {
    const Osservatore& o = *avvio_.osservatore;
    // The state holds the instant that the apparent place was computed for.
    const LuogoOsservato osservato =
        luogo_osservato(apparente, *scale_tempo(s_), valore_campo(vista_.testo(Campo::Text8)), o.latitudine, o.aria);
    vista_.imposta_didascalia(Etichetta::Label25, osservato.sotto_orizzonte
                                                      ? didascalia_sotto_orizzonte(s_.polo)
                                                      : didascalia_polo_rifratto(o.latitudine, vista_.traduttore()));
    if (osservato.sotto_orizzonte) return std::nullopt;
    return osservato.angolo_orario;
}

void Form1::mostra_polo_sud() {
    for (const DidascaliaSud& d : didascalie_sud) vista_.imposta_didascalia(d.etichetta, std::string(d.testo));
    vista_.descrivi_controllo(controllo_calcola, std::string(descrizione_calcola_sud));
}

void Form1::Command33_Click() {
    leggi_orologio();
    calcola_posizione();
}

void Form1::Command1_Click() {
    const std::string base = vista_.didascalia(Etichetta::Label21);
    if (base == didascalia_ora_solare) {
        imposta_base_oraria(true);
    } else if (base == didascalia_ora_legale) {
        imposta_base_oraria(false);
    }
    calcola_posizione();
}

void Form1::imposta_base_oraria(bool legale) {
    vista_.imposta_didascalia(Etichetta::Label21, legale ? didascalia_ora_legale : didascalia_ora_solare);
    s_.correzione_legale = correzione_legale_per(legale);
}

void Form1::fuso_dall_orologio(const LetturaOrologio& lettura) {
    if (!avvio_.fuso_orologio) return;
    mostra_fuso(avvio_.fuso_orologio->al_momento(lettura));
}

void Form1::mostra_fuso(const FusoOrario& fuso) {
    // Written as a user types it: "1", "-5", "5.5", "5.75".
    vista_.imposta(Campo::Text9, testo_breve(fuso.ore));
    imposta_base_oraria(fuso.legale);
}

void Form1::Command25_Click() {
    for (Campo campo : campi_data_ora) vista_.imposta(campo, "");
    pulisci();
    vista_.imposta_didascalia(Etichetta::Label33, "");
}

}  // namespace quorvane
