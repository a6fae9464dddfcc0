// SPDX-License-Identifier: MIT
#include "app/form1.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <iterator>
#include <numbers>
#include <string>

#include "app/descrizione_immagine.h"
#include "app/lettura_orologio.h"
#include "app/lettura_reticolo.h"
#include "app/raccolta_traccia.h"
#include "app/tabella_controlli.h"
#include "astro/angoli.h"
#include "astro/calendario_giuliano.h"
#include "astro/luogo_apparente_polare.h"
#include "astro/luogo_polare.h"
#include "astro/polo.h"
#include "astro/scale_tempo.h"
#include "astro/testo_campo.h"
#include "display/letture.h"
#include "display/reticolo.h"
#include "display/stella.h"
#include "entry/calendario.h"
#include "entry/controlli.h"

namespace quorvane {

namespace {

constexpr Campo campi_data_ora[] = {Campo::anno, Campo::mese, Campo::giorno, Campo::ore, Campo::minuti, Campo::secondi};

// The option that decides the view, tested in the order Option1, Option2,
// Option3. With none selected (only possible before start-up) the view is upright.
Visione visione_scelta(const Vista& vista) {
    for (Visione v : {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata})
        if (vista.opzione_selezionata(v)) return v;
    return Visione::Radrizzata;
}

// The instant shown, seconds of Universal Time from 1970: the clock less the
// zone and the legal hour.
double ut_dei_campi(const IstanteCivile& i, const LuogoOrario& luogo) {
    constexpr double jd_1970 = 2440587.5;
    return (jd_data_civile(i.anno, i.mese, i.giorno) - jd_1970) * 86400 + i.ore * 3600 + i.minuti * 60 + i.secondi -
           anticipo_orologio_ore(luogo.fuso_orario, luogo.legale) * 3600;
}

}  // namespace

namespace {

// The star's distance from the pole as an etched pattern draws it: the
// observed place's with an observer, else the apparent or the method's place.
double distanza_disegnata(const Risultato& r) {
    if (r.osservato) return r.osservato->distanza_polare;
    return r.apparente ? r.apparente->distanza_polare : r.stella.distanza_polare;
}

}  // namespace

TracciaImmagine traccia_della_notte(const StatoForm& stato, const NotteCivile& notte, const RegoleOrologio* regole) {
    RaccoltaTraccia raccolta(passo_traccia_secondi);
    StatoForm s = stato;
    const auto fuso_a = [&](double ut) {
        return regole ? regole->al_ut(ut) : FusoOrario{stato.luogo.fuso_orario, stato.luogo.legale};
    };
    const auto scarto_a = [&](double ut) {
        const FusoOrario f = fuso_a(ut);
        return anticipo_orologio_ore(f.ore, f.legale) * 3600;
    };
    // The instants stand on the clock's whole steps, as a series the user
    // writes does, so that a change of the clock, made on a whole hour, falls
    // on one of them: the first at or after the end of the twilight.
    double primo =
        std::ceil((notte.inizio_ut + scarto_a(notte.inizio_ut)) / passo_traccia_secondi) * passo_traccia_secondi -
        scarto_a(notte.inizio_ut);
    // A dark shorter than a step, between two of them: its start alone.
    if (primo > notte.fine_ut) primo = notte.inizio_ut;
    for (double ut = primo; ut <= notte.fine_ut; ut += passo_traccia_secondi) {
        const FusoOrario fuso = fuso_a(ut);
        const double scarto = anticipo_orologio_ore(fuso.ore, fuso.legale) * 3600;
        // The clock's reading of the instant, to the second, as its six fields would hold it.
        const std::time_t locale = static_cast<std::time_t>(std::llround(ut + scarto));
        std::tm tm{};
        ::gmtime_r(&locale, &tm);
        s.istante = {tm.tm_year + 1900.0, tm.tm_mon + 1.0,   double(tm.tm_mday),
                     double(tm.tm_hour),  double(tm.tm_min), double(tm.tm_sec)};
        s.luogo.fuso_orario = fuso.ore;
        s.luogo.legale = fuso.legale;
        PuntoTraccia punto;
        punto.ut = ut;
        punto.scarto = scarto;
        const Risultato r = calcola(s);
        punto.angolo = r.angolo;
        punto.distanza = distanza_disegnata(r);
        punto.locale = testo_iso_locale(ut, scarto);
        raccolta.aggiungi(punto);
    }
    return raccolta.traccia();
}

std::string didascalia_traccia(const NotteCivile& n, const TracciaImmagine& t, const Traduttore& traduttore) {
    switch (n.tipo) {
        case NotteCivile::Tipo::senza_buio: return traduttore.testo(didascalia_traccia_senza_buio);
        case NotteCivile::Tipo::ignota: return traduttore.testo(didascalia_traccia_fuori_anni);
        case NotteCivile::Tipo::buia:
        case NotteCivile::Tipo::polare: break;
    }
    // The clock times of the first and last instants, as the names give them.
    const auto orario = [](const std::string& iso) { return iso.size() >= 16 ? iso.substr(11, 5) : iso; };
    if (n.tipo == NotteCivile::Tipo::polare)
        return componi(traduttore, QUORVANE_TESTO("Quorvane", "Notte polare: traccia di 24 ore dalle %1"),
                       {orario(t.inizio)});
    return componi(traduttore, QUORVANE_TESTO("Quorvane", "Traccia di stanotte: dalle %1 alle %2"),
                   {orario(t.inizio), orario(t.fine)});
}

Form1::Form1(Vista& vista, const Orologio& orologio) : vista_(vista), orologio_(orologio) {}

Risultato calcola(const StatoForm& s) {
    Risultato r;
    r.astronomia = calcola_astronomia(s.istante, s.luogo, s.polo);
    r.stella = r.astronomia.luogo;
    r.angolo = r.stella.angolo_orario;
    if (!s.luogo_apparente) return r;
    r.apparente = luogo_apparente_polare(s.istante, s.luogo, s.polo);
    if (!r.apparente) {
        r.angolo.reset();
        return r;
    }
    r.stella.ascensione_retta = r.apparente->ascensione_retta;
    r.stella.declinazione = r.apparente->declinazione;
    r.stella.distanza_polare = r.apparente->distanza_polare;
    r.stella.angolo_orario = r.apparente->angolo_orario;
    r.angolo = r.stella.angolo_orario;
    if (s.osservatore) {
        const Osservatore& o = *s.osservatore;
        r.osservato =
            luogo_osservato(*r.apparente, *scale_tempo(s.istante, s.luogo), s.luogo.longitudine, o.latitudine, o.aria);
        if (r.osservato->sotto_orizzonte)
            r.angolo.reset();
        else
            r.angolo = r.osservato->angolo_orario;
    }
    return r;
}

void Form1::imposta_avvio(ImpostazioniAvvio avvio) {
    avvio_ = std::move(avvio);
    s_.regole_fuso = avvio_.fuso_orologio;
    s_.osservatore = avvio_.osservatore;
    s_.luogo_apparente = avvio_.luogo_apparente;
    traccia_ = avvio_.traccia;
    latitudine_traccia_ = avvio_.latitudine_traccia;
}

void Form1::Form_Load() {
    // What the fields hold before the start-up writes them.
    for (Campo campo : {Campo::anno, Campo::mese, Campo::giorno, Campo::ore, Campo::minuti, Campo::secondi,
                        Campo::longitudine, Campo::fuso})
        leggi_campo(campo);
    s_.luogo.legale = false;
    if (avvio_.legale) imposta_base_oraria(true);

    s_.polo = avvio_.polo;
    mostra_polo();

    // Each write runs the field's check, which draws a reticle around a centre
    // not set yet; the clear of the final cycle removes it.
    vista_.imposta(Campo::longitudine, avvio_.longitudine);
    vista_.imposta(Campo::fuso, avvio_.fuso);
    if (!avvio_.citta_longitudine.empty()) {
        vista_.imposta_didascalia(
            Etichetta::citta_longitudine,
            avvio_.longitudine_dalla_citta
                ? didascalia_longitudine_dalla_citta(avvio_.citta_longitudine, vista_.traduttore())
                : didascalia_longitudine_dal_fuso(avvio_.citta_longitudine, vista_.traduttore()));
        longitudine_dal_fuso_ = true;
    }
    if (!avvio_.senza_gps.empty())
        vista_.imposta_didascalia(Etichetta::senza_gps, avvio_.senza_gps);
    else if (!avvio_.perche_polo.empty())
        vista_.imposta_didascalia(Etichetta::senza_gps, avvio_.perche_polo);

    s_.geometria.centro_x = vista_.larghezza_twips() * 0.5;
    s_.geometria.centro_y = vista_.altezza_twips() * 0.5;

    for (int n = 1; n <= 6; ++n) vista_.ferma_timer(n);

    leggi_orologio();
    vista_.seleziona_opzione(avvio_.visione);
    s_.visione = avvio_.visione;
    // Live before the first recompute: its check of time and place tells the clock's state.
    if (avvio_.tempo_reale) avvia_tempo_reale();
    calcola_posizione();
}

LuogoMostrato Form1::luogo_mostrato() const {
    return {vista_.testo(Campo::longitudine),
            vista_.testo(Campo::fuso),
            s_.luogo.legale,
            s_.visione,
            longitudine_dal_fuso_,
            tempo_reale_,
            avvio_.reticolo,
            traccia_};
}

void Form1::Form_DblClick() { vista_.esci(); }

void Form1::cambio(Campo campo) {
    if (!scrive_istante_ &&
        std::find(std::begin(campi_data_ora), std::end(campi_data_ora), campo) != std::end(campi_data_ora))
        lascia_tempo_reale();
    // The form writes Text8 only at its Load: any later change is the user's longitude.
    if (campo == Campo::longitudine && longitudine_dal_fuso_) {
        longitudine_dal_fuso_ = false;
        vista_.imposta_didascalia(Etichetta::citta_longitudine, "");
    }
    controllo_cambio(campo, vista_, [this] { pulisci(); });
    // The text as the check left it: a nested change has read its own already.
    leggi_campo(campo);
}

void Form1::leggi_campo(Campo campo) {
    const double valore = valore_campo(vista_.testo(campo));
    switch (campo) {
        case Campo::anno: s_.istante.anno = valore; return;
        case Campo::mese: s_.istante.mese = valore; return;
        case Campo::giorno: s_.istante.giorno = valore; return;
        case Campo::ore: s_.istante.ore = valore; return;
        case Campo::minuti: s_.istante.minuti = valore; return;
        case Campo::secondi: s_.istante.secondi = valore; return;
        case Campo::longitudine: s_.luogo.longitudine = valore; return;
        case Campo::fuso: s_.luogo.fuso_orario = valore; return;
    }
}

void Form1::perdita_fuoco(Campo campo) {
    controllo_uscita(campo, vista_, [this] { pulisci(); });
}

void Form1::clic(std::string_view controllo) {
    const Controllo* c = trova_controllo(controllo);
    if (!c) return;
    switch (c->gestore) {
        case Gestore::nessuno: return;
        case Gestore::ricalcola:
            // An option's own selection, made by the window before its Click, is what changes the view.
            s_.visione = visione_scelta(vista_);
            calcola_posizione();
            return;
        case Gestore::esci: vista_.esci(); return;
        case Gestore::adesso: adesso(); return;
        case Gestore::base_oraria: commuta_base_oraria(); return;
        case Gestore::imposta:
            lascia_tempo_reale();
            svuota_data_ora();
            return;
        case Gestore::passo:
            // The button's row says what one press does.
            lascia_tempo_reale();
            passo(c->unita, c->quantita, c->riporto);
            return;
        case Gestore::corsa:
            lascia_tempo_reale();
            commuta_corsa(corse_automatiche.at(static_cast<std::size_t>(c->timer - 1)), corse_automatiche, vista_);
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
    traccia_disegnata_ = false;
    s_.geometria.raggio = raggio_reticolo(vista_.altezza_twips());
    disegna_schema(vista_.superficie(), s_.geometria, avvio_.reticolo, s_.polo);
    vista_.descrivi_immagine(descrizione_reticolo_vuoto());
    if (avvio_.lettura_quadrante || avvio_.reticolo != Reticolo::semplice)
        vista_.imposta_didascalia(Etichetta::quadrante, "");
    for (Etichetta lettura : {Etichetta::ascensione_gradi, Etichetta::distanza_gradi, Etichetta::declinazione_gradi,
                              Etichetta::ascensione_hms, Etichetta::distanza_dms, Etichetta::declinazione_dms})
        vista_.imposta_didascalia(lettura, "");
}

void Form1::leggi_orologio() { mostra_lettura(orologio().leggi()); }

void Form1::mostra_lettura(const LetturaOrologio& lettura) {
    ultima_lettura_ = lettura;
    s_.lettura = lettura;
    mostra_istante(interpreta_orologio(lettura));
    fuso_dall_orologio(lettura);
}

void Form1::mostra_istante(const IstanteOrologio& istante) {
    // The form's own writes: no typing that ends live mode. Each field's
    // change reads its text back into the state.
    const bool prima = std::exchange(scrive_istante_, true);
    scrivi_data_ora(istante, vista_);
    scrive_istante_ = prima;
}

void Form1::commuta_tempo_reale() {
    if (tempo_reale_) {
        lascia_tempo_reale();
        return;
    }
    // A running auto-run would move the fields off the clock at its next tick.
    for (const CorsaAutomatica& corsa : corse_automatiche)
        if (vista_.timer_attivo(corsa.timer)) commuta_corsa(corsa, corse_automatiche, vista_);
    avvia_tempo_reale();
    adesso();
}

void Form1::avvia_tempo_reale() {
    tempo_reale_ = true;
    vista_.imposta_didascalia(Etichetta::tempo_reale, didascalia_tempo_reale);
    vista_.avvia_sveglia(orologio().millisecondi_al_secondo());
}

void Form1::lascia_tempo_reale() {
    if (!tempo_reale_) return;
    tempo_reale_ = false;
    vista_.ferma_sveglia();
    vista_.imposta_didascalia(Etichetta::tempo_reale, "");
}

void Form1::sveglia() {
    if (!tempo_reale_) return;
    const LetturaOrologio lettura = orologio().leggi();
    // Woken before the second turned: the fields already show this reading.
    if (!(lettura == ultima_lettura_)) {
        mostra_lettura(lettura);
        calcola_posizione();
    }
    vista_.avvia_sveglia(orologio().millisecondi_al_secondo());
}

void Form1::passo(Unita unita, double quantita, Riporto riporto) {
    const IstanteOrologio prima = s_.istante;
    const FusoOrario fuso_prima{s_.luogo.fuso_orario, s_.luogo.legale};
    // The step on the instant shown; the carry writes the six fields once, and
    // each field's change reads its text back into the state.
    IstanteCivile istante = s_.istante;
    valore_di(unita, istante) += quantita;
    riporto(istante, vista_);
    // With a zone's rules in force, the fields' zone and time base would
    // otherwise stay those of the instant before the step, also across a
    // change of legal time: the zone reads the instant reached, as shown.
    if (!s_.regole_fuso) {
        calcola_posizione();
        return;
    }
    if (const auto approdo = s_.regole_fuso->dopo_passo(prima, fuso_prima, s_.istante, misura_tempo(unita))) {
        if (approdo->orologio) mostra_istante(*approdo->orologio);
        mostra_fuso(approdo->fuso);
    }
    calcola_posizione();
}

void Form1::calcola_posizione() {
    pulisci();
    const Risultato r = calcola(s_);
    s_.stella = r.stella;
    if (s_.luogo_apparente) mostra_luogo_apparente(r);
    // Outside the apparent place's years the readouts stay empty and no star
    // is drawn: the caption says why, and nothing is guessed.
    if (s_.luogo_apparente && !r.apparente) {
        vista_.imposta_didascalia(Etichetta::avvisi, "");
        aggiorna_traccia();
        return;
    }

    const Letture letture = calcola_letture(s_.stella);
    vista_.imposta_didascalia(Etichetta::ascensione_gradi, letture.ascensione_gradi);
    vista_.imposta_didascalia(Etichetta::distanza_gradi, letture.distanza_gradi);
    vista_.imposta_didascalia(Etichetta::declinazione_gradi, letture.declinazione_gradi);
    vista_.imposta_didascalia(Etichetta::ascensione_hms, letture.ascensione_hms);
    vista_.imposta_didascalia(Etichetta::distanza_dms, letture.distanza_dms);
    vista_.imposta_didascalia(Etichetta::declinazione_dms, letture.declinazione_dms);
    controlla_istante(r.apparente, r.osservato);
    aggiorna_traccia();

    // The star as the reticle shows it: at the hour angle of the place, or of
    // the observed place from the refracted pole; none below the horizon.
    const PosizioneStella stella =
        posizione_stella(s_.geometria, r.angolo.value_or(s_.stella.angolo_orario), s_.visione, s_.polo);
    vista_.imposta_didascalia(Etichetta::transito_alto, stella.transito_alto);
    vista_.imposta_didascalia(Etichetta::transito_basso, stella.transito_basso);
    if (!r.angolo) return;
    if (avvio_.reticolo != Reticolo::semplice) {
        disegna_nello_schema(r);
        return;
    }
    disegna_stella(vista_.superficie(), s_.geometria.raggio, stella.x, stella.y);
    vista_.descrivi_immagine(descrizione_stella(*r.angolo, s_.visione, s_.polo, vista_.traduttore()));
    if (avvio_.lettura_quadrante)
        vista_.imposta_didascalia(Etichetta::quadrante,
                                  didascalia_quadrante(*r.angolo, s_.visione, s_.polo, vista_.traduttore()));
}

void Form1::controlla_istante(const std::optional<LuogoApparente>& apparente,
                              const std::optional<LuogoOsservato>& osservato) {
    IstanteControllato istante;
    istante.ut_secondi = ut_dei_campi(s_.istante, s_.luogo);
    istante.fuso = {s_.luogo.fuso_orario, s_.luogo.legale};
    istante.longitudine = s_.luogo.longitudine;
    istante.polo = s_.polo;
    istante.distanza_polare = apparente ? apparente->distanza_polare : s_.stella.distanza_polare;
    istante.luogo_metodo = !apparente;
    if (apparente) istante.scale = scale_tempo(s_.istante, s_.luogo);
    istante.osservato = osservato;
    istante.osservatore = s_.osservatore;
    AmbienteControllo ambiente;
    // The rules and the city of the zone in force: a chosen city's, else the start-up's.
    ambiente.regole = s_.zona_scelta ? s_.zona_scelta->regole : avvio_.regole_orologio;
    ambiente.citta_fuso = s_.zona_scelta ? s_.zona_scelta->citta_fuso : avvio_.citta_fuso;
    // A single reading at start-up on a clock that never synchronises gains
    // no caption: the clock's state counts only while the window follows it.
    ambiente.istante_orologio = tempo_reale_ || avvio_.gps;
    if (ambiente.istante_orologio && avvio_.stato_orologio) ambiente.orologio = avvio_.stato_orologio();
    if (avvio_.gps) ambiente.scarto_gps_secondi = avvio_.scarto_gps_secondi;
    ambiente.fine_secondi_intercalari_ut = avvio_.fine_secondi_intercalari_ut;
    DatiControllo d = dati_controllo(istante, ambiente);
    d.cambio_prossime_ore = true;
    // One warning a line, composed by the check in the window's language.
    std::string testo;
    for (const Avviso& avviso : controlla_orario(d)) {
        if (!testo.empty()) testo += '\n';
        testo += avviso.testo(vista_.traduttore());
    }
    vista_.imposta_didascalia(Etichetta::avvisi, testo);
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

void Form1::mostra_luogo_apparente(const Risultato& r) {
    std::string didascalia = didascalia_fuori_anni(vista_.traduttore());
    if (r.apparente) didascalia = didascalia_luogo_apparente;
    if (r.osservato)
        didascalia = r.osservato->sotto_orizzonte
                         ? didascalia_sotto_orizzonte(s_.polo)
                         : didascalia_polo_rifratto(s_.osservatore->latitudine, vista_.traduttore());
    vista_.imposta_didascalia(Etichetta::luogo_apparente, didascalia);
}

void Form1::scegli_citta(const CittaScelta& citta) {
    // The field's change takes the caption away, as a typed longitude does: written after it.
    vista_.imposta(Campo::longitudine, citta.longitudine);
    vista_.imposta_didascalia(Etichetta::citta_longitudine,
                              didascalia_longitudine_dalla_citta(citta.nome, vista_.traduttore()));
    longitudine_dal_fuso_ = true;
    if (s_.luogo_apparente) {
        if (!s_.osservatore) s_.osservatore.emplace();
        s_.osservatore->latitudine = citta.latitudine;
    }
    if (citta.zona) {
        s_.zona_scelta = citta.zona;
        s_.regole_fuso = citta.zona->fuso.get();
        if (tempo_reale_) {
            leggi_orologio();
        } else {
            // The same clock time, read by the new zone's rules; fields that
            // are no date take the zone as its clock stands now.
            const FusoOrario fuso_prima{s_.luogo.fuso_orario, s_.luogo.legale};
            if (const auto approdo = s_.regole_fuso->dopo_passo(s_.istante, fuso_prima, s_.istante, false)) {
                if (approdo->orologio) mostra_istante(*approdo->orologio);
                mostra_fuso(approdo->fuso);
            } else {
                mostra_fuso(s_.regole_fuso->al_momento(orologio().leggi()));
            }
        }
    }
    if (avvio_.polo_automatico) {
        if (citta.polo != s_.polo) cambia_polo(citta.polo);
        if (avvio_.senza_gps.empty()) vista_.imposta_didascalia(Etichetta::senza_gps, citta.perche_polo);
    }
    latitudine_traccia_ = citta.latitudine;
    calcola_posizione();
}

void Form1::commuta_traccia() {
    traccia_ = !traccia_;
    if (!traccia_) {
        s_.notte.reset();
        s_.traccia.reset();
        chiave_traccia_.reset();
        cerca_notte_.reset();
        vista_.imposta_didascalia(Etichetta::traccia, "");
    }
    calcola_posizione();
}

void Form1::aggiorna_traccia() {
    if (!traccia_) return;
    if (!latitudine_traccia_) {
        s_.notte.reset();
        s_.traccia.reset();
        vista_.imposta_didascalia(Etichetta::traccia, didascalia_traccia_senza_latitudine);
        return;
    }
    const double ut = ut_dei_campi(s_.istante, s_.luogo);
    // At the same place, from the instant its night was searched from to its
    // end, the night is the same: no new search of its twilights (live mode
    // wakes every second).
    const CercaNotte cerca{ut, s_.luogo.longitudine, *latitudine_traccia_};
    const bool con_buio_prima =
        s_.notte && (s_.notte->tipo == NotteCivile::Tipo::buia || s_.notte->tipo == NotteCivile::Tipo::polare);
    const bool stessa_notte = con_buio_prima && cerca_notte_ && cerca_notte_->longitudine == cerca.longitudine &&
                              cerca_notte_->latitudine == cerca.latitudine &&
                              ut >= std::min(cerca_notte_->ut, s_.notte->inizio_ut) && ut < s_.notte->fine_ut;
    if (!stessa_notte) {
        s_.notte = notte_civile(ut, s_.luogo.longitudine, *latitudine_traccia_);
        cerca_notte_ = cerca;
    }
    const NotteCivile& n = *s_.notte;
    const bool con_buio = n.tipo == NotteCivile::Tipo::buia || n.tipo == NotteCivile::Tipo::polare;
    if (!con_buio) {
        s_.traccia.reset();
        chiave_traccia_.reset();
    } else {
        const bool regole = s_.regole_fuso && avvio_.regole_orologio;
        const ChiaveTraccia chiave{n.inizio_ut,
                                   n.fine_ut,
                                   s_.luogo.longitudine,
                                   regole ? 0 : s_.luogo.fuso_orario,
                                   *latitudine_traccia_,
                                   s_.osservatore ? s_.osservatore->latitudine : -999,
                                   regole ? false : s_.luogo.legale,
                                   s_.luogo_apparente,
                                   s_.polo};
        if (!s_.traccia || chiave_traccia_ != chiave) {
            s_.traccia = traccia_della_notte(s_, n, regole ? avvio_.regole_orologio.get() : nullptr);
            chiave_traccia_ = chiave;
        }
        disegna_percorso(vista_.superficie(), s_.geometria, *s_.traccia, s_.visione, s_.polo, avvio_.reticolo);
        traccia_disegnata_ = true;
    }
    vista_.imposta_didascalia(Etichetta::traccia,
                              didascalia_traccia(n, s_.traccia.value_or(TracciaImmagine{}), vista_.traduttore()));
}

void Form1::reticolo_seguente() {
    avvio_.reticolo = quorvane::reticolo_seguente(avvio_.reticolo);
    // A caption of the pattern just left goes with it.
    if (avvio_.reticolo == Reticolo::semplice) vista_.imposta_didascalia(Etichetta::quadrante, "");
    calcola_posizione();
}

void Form1::disegna_nello_schema(const Risultato& risultato) {
    const Reticolo r = avvio_.reticolo;
    const double angolo = *risultato.angolo;
    // With an observer the star stands at its observed place's distance, as at its angle.
    const PostoAttornoAlPolo stella{distanza_disegnata(risultato), angolo};
    std::vector<PostoCompagna> compagne;
    std::vector<TaccaAnno> anni;
    if (con_compagne(r, s_.polo))
        if (const auto tempo = scale_tempo(s_.istante, s_.luogo)) {
            compagne = posti_compagne(s_.polo, *tempo, s_.luogo.longitudine, angolo,
                                      risultato.osservato ? &*s_.osservatore : nullptr);
            if (r == Reticolo::stelle) anni = tacche_anni(s_.polo, *tempo, s_.luogo.longitudine, angolo);
        }
    std::vector<PostoAttornoAlPolo> posti;
    for (const PostoCompagna& c : compagne) posti.push_back({c.distanza, c.angolo_orario});
    disegna_stelle_schema(vista_.superficie(), s_.geometria, r, s_.polo, s_.visione, stella, posti, anni);
    const std::string lettura = testo_lettura_reticolo(r, s_.polo, s_.visione, stella, compagne, vista_.traduttore());
    vista_.descrivi_immagine(lettura);
    vista_.imposta_didascalia(Etichetta::quadrante, lettura);
}

void Form1::mostra_polo() {
    const TestiPolo& testi = testi_polo(s_.polo);
    for (const DidascaliaPolo& d : testi.didascalie) vista_.imposta_didascalia(d.etichetta, std::string(d.testo));
    if (!testi.descrizione_calcola.empty())
        vista_.descrivi_controllo(controllo_calcola, std::string(testi.descrizione_calcola));
}

void Form1::cambia_polo(Polo polo) {
    const TestiPolo& lasciato = testi_polo(s_.polo);
    s_.polo = polo;
    for (const DidascaliaPolo& d : lasciato.didascalie)
        if (const Controllo* c = trova_controllo(nome_controllo(d.etichetta)))
            vista_.imposta_didascalia(d.etichetta, std::string(c->didascalia));
    if (!lasciato.descrizione_calcola.empty())
        if (const Controllo* c = trova_controllo(controllo_calcola))
            vista_.descrivi_controllo(controllo_calcola, std::string(c->descrizione));
    mostra_polo();
}

void Form1::adesso() {
    leggi_orologio();
    calcola_posizione();
}

void Form1::commuta_base_oraria() {
    imposta_base_oraria(!s_.luogo.legale);
    calcola_posizione();
}

void Form1::imposta_base_oraria(bool legale) {
    vista_.imposta_didascalia(Etichetta::base_oraria, legale ? didascalia_ora_legale : didascalia_ora_solare);
    s_.luogo.legale = legale;
}

void Form1::fuso_dall_orologio(const LetturaOrologio& lettura) {
    if (!s_.regole_fuso) return;
    mostra_fuso(s_.regole_fuso->al_momento(lettura));
}

void Form1::mostra_fuso(const FusoOrario& fuso) {
    // Written as a user types it: "1", "-5", "5.5", "5.75".
    vista_.imposta(Campo::fuso, testo_breve(fuso.ore));
    imposta_base_oraria(fuso.legale);
}

void Form1::svuota_data_ora() {
    for (Campo campo : campi_data_ora) vista_.imposta(campo, "");
    pulisci();
    vista_.imposta_didascalia(Etichetta::avvisi, "");
}

}  // namespace quorvane
