// SPDX-License-Identifier: MIT
#include "app/zona_oraria/orologio_zona.h"

#include <QDateTime>
#include <ctime>
#include <vector>

#include "app/controllo_orario/dati_controllo.h"
#include "app/lettura_orologio.h"
#include "app/zona_oraria/passo_zona.h"
#include "app/zona_oraria/regole_zona.h"

namespace quorvane {

// Turns a zone's clock into text and tells which offset and legal-time flag belong to such a text.
// leggi stores its last reading with the rules found at that instant, and al_momento tries that
// pair before it asks the zone. Until leggi has run, only the local time decides. zona_orologio
// shares one clock as both reader and source of offsets.
OrologioZona::OrologioZona(ZonaOraria zona, std::function<std::int64_t()> adesso)
    : zona_(std::move(zona)), adesso_(std::move(adesso)) {
    if (!adesso_) adesso_ = [] { return QDateTime::currentSecsSinceEpoch(); };
}

LetturaOrologio OrologioZona::leggi() const {
    RegolaZona regola;
    const IstanteOrologio locale = zona_.orologio(adesso_(), regola);
    std::tm tempo{};
    tempo.tm_year = static_cast<int>(locale.anno) - 1900;
    // std::tm counts years from 1900 and months from 0, so July 2024 is stored as 124 and 6.
    tempo.tm_mon = static_cast<int>(locale.mese) - 1;
    tempo.tm_mday = static_cast<int>(locale.giorno);
    tempo.tm_hour = static_cast<int>(locale.ore);
    tempo.tm_min = static_cast<int>(locale.minuti);
    tempo.tm_sec = static_cast<int>(locale.secondi);
    ultima_ = {testo_ora(tempo), testo_data(tempo)};
    fuso_ultima_ = {regola.fuso, regola.legale};
    letto_ = true;
    return ultima_;
}

FusoOrario OrologioZona::al_momento(const LetturaOrologio& lettura) const {
    if (letto_ && lettura.ora == ultima_.ora && lettura.data == ultima_.data) return fuso_ultima_;
    const auto esito = zona_.letture(interpreta_orologio(lettura));
    // An error, or an empty list for a skipped hour, falls through to the stored rules, still
    // default-built before the first leggi.
    if (const auto* letture = std::get_if<std::vector<RegolaZona>>(&esito); letture && !letture->empty())
        return {letture->front().fuso, letture->front().legale};
    return fuso_ultima_;
}

std::optional<ApprodoPasso> OrologioZona::dopo_passo(const IstanteOrologio& prima, const FusoOrario& fuso_prima,
                                                     const IstanteOrologio& dopo, bool tempo) const {
    return approdo_passo(zona_, prima, fuso_prima, dopo, tempo);
}

std::shared_ptr<const ZonaOrologio> zona_orologio(OrologioZona orologio) {
    const auto proprio = std::make_shared<const OrologioZona>(std::move(orologio));
    auto zona = std::make_shared<ZonaOrologio>();
    zona->nome = proprio->zona().nome();
    zona->orologio = proprio;
    zona->fuso = proprio;
    // This raw pointer leads into the object that orologio and fuso own, so it holds while either
    // keeps it.
    zona->regole = regole_orologio_proprio(&proprio->zona(), nullptr);
    zona->citta_fuso = citta_del_fuso(zona->nome);
    return zona;
}

}  // namespace quorvane
