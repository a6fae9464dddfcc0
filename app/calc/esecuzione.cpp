// SPDX-License-Identifier: MIT
#include "app/calc/esecuzione.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/calc/campi_uscita.h"
#include "app/calc/formati.h"
#include "app/calc/richiesta_immagine.h"
#include "app/calc/segnali.h"
#include "app/calc/transiti.h"
#include "app/citta/polo_automatico.h"
#include "app/riga_comando/citazione.h"
#include "app/riga_comando/flussi_standard.h"
#include "app/zona_oraria/zona_oraria.h"
#include "astro/scale_tempo.h"
#include "astro/stella_del_polo.h"

namespace quorvane {
namespace {

// Judges the failure by errno, so it has to run straight after the write or flush that failed,
// before another call can change it. A reader that went away gives the default result: status 0
// and no line.
EsitoEsecuzione scrittura_fallita() {
    if (lettore_fermato(errno)) return {};
    // An errno of zero would be printed as a success; EIO takes its place so that the line still
    // names an error.
    return {1, std::string("cannot write to standard output: ") + std::strerror(errno ? errno : EIO)};
}

void aggiungi_transiti(Calcolo& c, const OrigineFuso& origine) {
    const Transiti t = prossimi_transiti(c, origine);
    c.transito_superiore = t.superiore;
    c.transito_inferiore = t.inferiore;
}

}  // namespace

namespace {

// The days of a step: those a zone's rules keep on the clock.
Durata giorni_di(const Durata& passo, bool da_regole) {
    // The split must match the constructor of IstantiSerie: with a zone's rules 1d2h leaves one
    // day here and 7200 seconds in resto_passo_. By hand the clock takes the whole step and
    // resto_passo_ is not read.
    if (!da_regole) return passo;
    Durata giorni;
    giorni.segno = passo.segno;
    giorni.giorni = passo.giorni;
    return giorni;
}

std::string con_scarto(const IstanteOrologio& locale, const std::optional<std::int64_t>& scarto) {
    return testo_istante(locale) + (scarto ? testo_scarto(*scarto) : std::string());
}

// A series whose --to lies against the sense of its step.
std::string verso_sbagliato(const OpzioniSerie& serie) {
    // Both lines dereference serie.a, so a caller must know that there is a --to.
    if (serie.passo.segno > 0)
        return "--to " + citato(con_scarto(*serie.a, serie.scarto_a)) +
               " is before --from: the step would never reach it";
    return "the step goes backward, but --to " + citato(con_scarto(*serie.a, serie.scarto_a)) + " is after --from";
}

}  // namespace

// The rest of the step becomes signed seconds: 1d2h30m backward gives (2 * 60 + 30) * 60 = 9000,
// kept as -9000. The origin is held by reference and must outlive the series.
IstantiSerie::IstantiSerie(const OpzioniSerie& serie, const OrigineFuso& origine)
    : serie_(serie),
      origine_(origine),
      passi_(serie.da, giorni_di(serie.passo, origine.da_regole())),
      resto_passo_(serie.passo.segno * ((static_cast<std::int64_t>(serie.passo.ore) * 60 + serie.passo.minuti) * 60 +
                                        serie.passo.secondi)) {}

// Gives back the empty result so that a check can end in one return. To the caller of prossimo() a
// failure and a plain end look alike; errore() tells them apart.
std::optional<IstanteSerie> IstantiSerie::fallita(std::string errore) {
    errore_ = std::move(errore);
    return std::nullopt;
}

std::optional<IstanteSerie> IstantiSerie::prossimo() {
    // The count is checked before any stepping, so a series that has given its last instant cannot
    // fail on a step nobody asked for.
    if (errore_ || (serie_.conteggio && dati_ >= *serie_.conteggio)) return std::nullopt;
    auto istante = origine_.da_regole() ? dalle_regole() : dall_orologio();
    if (istante) ++dati_;
    return istante;
}

std::optional<IstanteSerie> IstantiSerie::dall_orologio() {
    if (dati_ == 0) {
        // An offset at an end must be the one the zone by hand gives, and
        // then the clocks are in the order of their instants.
        if (serie_.a) {
            const auto fine = origine_.per(*serie_.a, serie_.scarto_a);
            if (const auto* errore = std::get_if<std::string>(&fine)) return fallita("--to: " + *errore);
            // A forward step has sign 1, so a --to earlier than --from compares as -1 and is
            // refused. Equal ends pass and give a series of one instant.
            if (confronta(*serie_.a, serie_.da) == -serie_.passo.segno) return fallita(verso_sbagliato(serie_));
        }
    } else {
        // A copy, since avanza() changes the instant that passi_ holds and the check below needs
        // the one before it.
        const IstanteOrologio prima = passi_.istante();
        passi_.avanza();
        if (confronta(passi_.istante(), prima) != serie_.passo.segno)
            return fallita("the series does not move on from " + testo_istante(prima) +
                           ": the window's steps leave that instant as it is");
    }
    const IstanteOrologio& istante = passi_.istante();
    // Only an instant beyond --to ends the series, so --to itself is given when a step lands on
    // it: from 22:00 by 1h to 23:30 gives 22:00 and 23:00.
    if (serie_.a && confronta(istante, *serie_.a) == serie_.passo.segno) return std::nullopt;
    auto impostazione = origine_.per(istante, dati_ == 0 ? serie_.scarto_da : std::nullopt);
    if (const auto* errore = std::get_if<std::string>(&impostazione))
        return fallita(dati_ == 0 ? "--from: " + *errore : *errore);
    return IstanteSerie{istante, std::get<Impostazione>(std::move(impostazione)), Spostamento::nessuno};
}

std::optional<IstanteSerie> IstantiSerie::dalle_regole() {
    if (dati_ == 0) {
        // The ends as the one instant is read: a clock time the zone skipped
        // or showed twice is refused unless an offset says which is meant.
        auto inizio = origine_.per(serie_.da, serie_.scarto_da);
        if (const auto* errore = std::get_if<std::string>(&inizio)) return fallita("--from: " + *errore);
        const Impostazione& impostazione = std::get<Impostazione>(inizio);
        const double scarto = anticipo_orologio_ore(impostazione.fuso_ore, impostazione.legale) * 3600;
        ut_inizio_ = ut_ = *secondi_locali(serie_.da) - scarto;
        if (serie_.a) {
            const auto fine = origine_.per(*serie_.a, serie_.scarto_a);
            if (const auto* errore = std::get_if<std::string>(&fine)) return fallita("--to: " + *errore);
            const Impostazione& f = std::get<Impostazione>(fine);
            ut_fine_ = *secondi_locali(*serie_.a) - anticipo_orologio_ore(f.fuso_ore, f.legale) * 3600;
            if ((*ut_fine_ - ut_inizio_) * serie_.passo.segno < 0) return fallita(verso_sbagliato(serie_));
        }
        return IstanteSerie{serie_.da, impostazione, Spostamento::nessuno};
    }

    double base = ut_inizio_;
    Spostamento spostamento = Spostamento::nessuno;
    resto_ += resto_passo_;
    // A day the zone skipped whole (Apia, 30 December 2011) takes the next
    // day's clock time: that day, reached next, is then passed over.
    for (int giorni = 0; serie_.passo.giorni != 0 && giorni < 3; ++giorni) {
        passi_.avanza();
        const auto lettura = lettura_compatibile(*origine_.zona(), passi_.istante());
        if (const auto* errore = std::get_if<std::string>(&lettura)) return fallita(*errore);
        base = std::get<LetturaCompatibile>(lettura).ut_secondi;
        spostamento = std::get<LetturaCompatibile>(lettura).spostamento;
        if ((base + static_cast<double>(resto_) - ut_) * serie_.passo.segno > 0) break;
    }
    const double ut = base + static_cast<double>(resto_);
    if ((ut - ut_) * serie_.passo.segno <= 0)
        return fallita("the series does not move on from UT " + testo_ut(ut_) +
                       ": the step is too small for the instant to change");
    ut_ = ut;
    if (ut_fine_ && (ut - *ut_fine_) * serie_.passo.segno > 0) return std::nullopt;
    auto [locale, impostazione] = origine_.al_ut(ut, false);
    // Past the years the zone's rules reach: their own line says so.
    if (!secondi_locali(locale)) {
        const auto fuori = origine_.per(locale);
        if (const auto* errore = std::get_if<std::string>(&fuori)) return fallita(*errore);
    }
    return IstanteSerie{locale, std::move(impostazione), spostamento};
}

std::variant<Opzioni, EsitoEsecuzione> con_fix_gps(Opzioni opzioni, const std::vector<std::string>& argomenti,
                                                   std::size_t inizio_riga, const LettoreGps& lettore) {
    if (!opzioni.comuni.gps) return opzioni;
    const RichiestaGps richiesta = *opzioni.comuni.gps;
    // The latitude has a use only with the apparent place: the observed place.
    LuogoGps luogo = con_luogo_gps(argomenti, inizio_riga, richiesta, opzioni.comuni.apparente, lettore);
    if (luogo.senza_fix) return EsitoEsecuzione{1, messaggio_senza_fix(*luogo.senza_fix, richiesta)};
    // These views point into luogo.argomenti, which has to stay alive and unchanged while the
    // options are read.
    const std::vector<std::string_view> testi(luogo.argomenti.begin(), luogo.argomenti.end());
    auto letto = analizza_opzioni(testi);
    if (auto* errore = std::get_if<std::string>(&letto)) return EsitoEsecuzione{2, std::move(*errore)};
    Opzioni& con_fix = std::get<Opzioni>(letto);
    // The options were read afresh from the arguments, so the record of what the fix supplied is
    // attached afterwards.
    con_fix.luogo_gps = luogo.dal_fix;
    // The name refers to the inside of the variant, so without the move the return would copy the
    // options.
    return std::move(con_fix);
}

EsitoEsecuzione esegui_calcolo(const Opzioni& date, const Orologio& orologio, std::int64_t adesso_ut, std::FILE* uscita,
                               const Disegno& disegno, const AmbienteAvvisi& ambiente) {
    auto esito_origine = OrigineFuso::da_opzioni(date);
    if (const auto* errore = std::get_if<std::string>(&esito_origine)) return {2, *errore};
    const OrigineFuso& origine = std::get<OrigineFuso>(esito_origine);
    // --pole auto: the hemisphere of the latitude in force, the zone's city's the last.
    Opzioni con_polo;
    if (date.comuni.polo_automatico) {
        con_polo = date;
        con_polo.comuni.polo =
            polo_automatico(date.comuni, origine.zona() ? std::string_view(origine.zona()->nome()) : "").polo;
    }
    const Opzioni& opzioni = date.comuni.polo_automatico ? con_polo : date;
    Scrittore scrittore(opzioni.formato, campi_uscita(opzioni), opzioni.serie.has_value(), uscita);
    errno = 0;
    // One for the run, made only for the apparent place: instants close together reuse its work.
    std::optional<SerieApparente> serie_apparente;
    if (opzioni.comuni.apparente) serie_apparente.emplace(stella_del_polo(opzioni.comuni.polo));
    AvvisiCalc avvisi(opzioni, origine, ambiente);

    if (!opzioni.serie) {
        auto esito = calcola_istante(opzioni, orologio, adesso_ut);
        if (const auto* errore = std::get_if<std::string>(&esito)) return {2, *errore};
        Calcolo& c = std::get<Calcolo>(esito);
        c.gps = opzioni.luogo_gps;
        c.reticolo = opzioni.comuni.reticolo;
        if (opzioni.comuni.apparente)
            if (auto errore = aggiungi_apparente(c, *serie_apparente, opzioni.comuni.osservatore)) return {2, *errore};
        if (c.reticolo != Reticolo::semplice) aggiungi_reticolo(c);
        avvisi.controlla(c);
        // Before the picture, whose JSON chunk carries them.
        if (opzioni.transiti) aggiungi_transiti(c, origine);
        if (disegno) {
            if (EsitoEsecuzione disegnata = disegno.istante(c); disegnata.stato != 0) return disegnata;
            if (opzioni.png && *opzioni.png == "-") return {};
        }
        if (!scrittore.scrivi(c) || !scrittore.chiudi()) return scrittura_fallita();
        return {};
    }

    // Each instant is checked as it comes, so that the first is written at
    // once however long the series. One that fails ends the series there with
    // the output closed, valid as far as it goes; one that fails first leaves
    // nothing written, as any other refusal.
    IstantiSerie serie(*opzioni.serie, origine);
    std::optional<std::string> fallita;
    while (const auto istante = serie.prossimo()) {
        Calcolo c = calcola(istante->locale, istante->impostazione, opzioni.comuni.visione, opzioni.comuni.polo);
        c.spostamento = istante->spostamento;
        c.gps = opzioni.luogo_gps;
        c.reticolo = opzioni.comuni.reticolo;
        if (opzioni.comuni.apparente)
            if ((fallita = aggiungi_apparente(c, *serie_apparente, opzioni.comuni.osservatore))) break;
        if (c.reticolo != Reticolo::semplice) aggiungi_reticolo(c);
        avvisi.controlla(c);
        if (opzioni.transiti) aggiungi_transiti(c, origine);
        if (disegno) disegno.istante(c);
        // With --png - the picture alone is the output.
        if (!(disegno && opzioni.png && *opzioni.png == "-") && !scrittore.scrivi(c)) return scrittura_fallita();
        if (const int segnale = segnale_di_fine()) {
            if (!scrittore.chiudi()) return scrittura_fallita();
            return {128 + segnale, ""};
        }
    }
    if (!fallita) fallita = serie.errore();
    const bool solo_immagine = disegno && opzioni.png && *opzioni.png == "-";
    if (fallita && (scrittore.scritti() == 0 || solo_immagine)) return {2, *fallita};
    if (!solo_immagine && !scrittore.chiudi()) return scrittura_fallita();
    if (fallita) return {2, *fallita};
    // The track of the whole series, once it is written.
    if (disegno && disegno.fine) return disegno.fine();
    return {};
}

}  // namespace quorvane
