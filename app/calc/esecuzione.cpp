// SPDX-License-Identifier: MIT
#include "app/calc/esecuzione.h"

#include <cerrno>
#include <cstring>

#include "app/calc/campi_uscita.h"
#include "app/calc/formati.h"
#include "app/calc/transiti.h"
#include "app/riga_comando/flussi_standard.h"
#include "astro/scale_tempo.h"
#include "astro/stella_del_polo.h"

namespace quorvane {
namespace {

EsitoEsecuzione scrittura_fallita() {
    if (lettore_fermato(errno)) return {};
    return {1, std::string("cannot write to standard output: ") + std::strerror(errno ? errno : EIO)};
}

void aggiungi_transiti(Calcolo& c, const OrigineFuso& origine) {
    const Transiti t = prossimi_transiti(c, origine);
    c.transito_superiore = t.superiore;
    c.transito_inferiore = t.inferiore;
}

}  // namespace

IstantiSerie::IstantiSerie(const OpzioniSerie& serie) : serie_(serie), passi_(serie.da, serie.passo) {}

std::optional<IstanteOrologio> IstantiSerie::prossimo() {
    if (errore_ || (serie_.conteggio && dati_ >= *serie_.conteggio)) return std::nullopt;
    if (dati_ > 0) {
        const IstanteOrologio prima = passi_.istante();
        passi_.avanza();
        if (confronta(passi_.istante(), prima) != serie_.passo.segno) {
            errore_ = "the series does not move on from " + testo_istante(prima) +
                      ": the window's steps leave that instant as it is";
            return std::nullopt;
        }
    }
    const IstanteOrologio& istante = passi_.istante();
    if (serie_.a && confronta(istante, *serie_.a) == serie_.passo.segno) return std::nullopt;
    ++dati_;
    return istante;
}

std::variant<Opzioni, EsitoEsecuzione> con_fix_gps(Opzioni opzioni, const std::vector<std::string>& argomenti,
                                                   std::size_t inizio_riga, const LettoreGps& lettore) {
    if (!opzioni.comuni.gps) return opzioni;
    const RichiestaGps richiesta = *opzioni.comuni.gps;
    // The latitude has a use only with the apparent place: the observed place.
    LuogoGps luogo = con_luogo_gps(argomenti, inizio_riga, richiesta, opzioni.comuni.apparente, lettore);
    if (luogo.senza_fix) return EsitoEsecuzione{1, messaggio_senza_fix(*luogo.senza_fix, richiesta)};
    const std::vector<std::string_view> testi(luogo.argomenti.begin(), luogo.argomenti.end());
    auto letto = analizza_opzioni(testi);
    if (auto* errore = std::get_if<std::string>(&letto)) return EsitoEsecuzione{2, std::move(*errore)};
    Opzioni& con_fix = std::get<Opzioni>(letto);
    con_fix.luogo_gps = luogo.dal_fix;
    return std::move(con_fix);
}

EsitoEsecuzione esegui_calcolo(const Opzioni& opzioni, const Orologio& orologio, std::int64_t adesso_ut,
                               std::FILE* uscita, const Disegno& disegno, const AmbienteAvvisi& ambiente) {
    auto esito_origine = OrigineFuso::da_opzioni(opzioni);
    if (const auto* errore = std::get_if<std::string>(&esito_origine)) return {2, *errore};
    const OrigineFuso& origine = std::get<OrigineFuso>(esito_origine);
    Scrittore scrittore(opzioni.formato, campi_uscita(opzioni), opzioni.serie.has_value(), uscita);
    errno = 0;
    // One for the run: instants close together reuse its work.
    SerieApparente serie_apparente(stella_del_polo(opzioni.comuni.polo));
    AvvisiCalc avvisi(opzioni, origine, ambiente);

    if (!opzioni.serie) {
        auto esito = calcola_istante(opzioni, orologio, adesso_ut);
        if (const auto* errore = std::get_if<std::string>(&esito)) return {2, *errore};
        Calcolo& c = std::get<Calcolo>(esito);
        c.gps = opzioni.luogo_gps;
        if (opzioni.comuni.apparente)
            if (auto errore = aggiungi_apparente(c, serie_apparente, opzioni.comuni.osservatore)) return {2, *errore};
        avvisi.controlla(c);
        if (disegno) {
            std::string errore;
            if (!disegno(c, errore)) return {1, errore};
            if (opzioni.png && *opzioni.png == "-") return {};
        }
        if (opzioni.transiti) aggiungi_transiti(c, origine);
        if (!scrittore.scrivi(c) || !scrittore.chiudi()) return scrittura_fallita();
        return {};
    }

    // Each instant is checked as it comes, so that the first is written at
    // once however long the series. One that fails ends the series there with
    // the output closed, valid as far as it goes; one that fails first leaves
    // nothing written, as any other refusal.
    IstantiSerie serie(*opzioni.serie);
    std::optional<std::string> fallita;
    while (const auto istante = serie.prossimo()) {
        const auto impostazione = origine.per(*istante);
        if (const auto* errore = std::get_if<std::string>(&impostazione)) {
            fallita = *errore;
            break;
        }
        Calcolo c =
            calcola(*istante, std::get<Impostazione>(impostazione), opzioni.comuni.visione, opzioni.comuni.polo);
        c.gps = opzioni.luogo_gps;
        if (opzioni.comuni.apparente)
            if ((fallita = aggiungi_apparente(c, serie_apparente, opzioni.comuni.osservatore))) break;
        avvisi.controlla(c);
        if (opzioni.transiti) aggiungi_transiti(c, origine);
        if (!scrittore.scrivi(c)) return scrittura_fallita();
    }
    if (!fallita) fallita = serie.errore();
    if (fallita && scrittore.scritti() == 0) return {2, *fallita};
    if (!scrittore.chiudi()) return scrittura_fallita();
    if (fallita) return {2, *fallita};
    return {};
}

}  // namespace quorvane
