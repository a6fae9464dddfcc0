// SPDX-License-Identifier: MIT
#include "app/zona_oraria/passo_zona.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

namespace quorvane {
namespace {

constexpr double secondi_giorno = 86400;

FusoOrario fuso_di(const RegolaZona& r) { return {r.fuso, r.legale}; }

// Seconds east of Universal Time that the clock shows.
double scarto(const FusoOrario& f) { return (f.ore + (f.legale ? 1 : 0)) * 3600; }

// The zone's clock at an instant of Universal Time with a fraction of a second.
IstanteOrologio orologio_al(const ZonaOraria& zona, double ut, RegolaZona& regola) {
    const double intero = std::floor(ut);
    IstanteOrologio locale = zona.orologio(static_cast<std::int64_t>(intero), regola);
    locale.secondi += ut - intero;
    return locale;
}

// The instant stays where the fields' own reading takes it: the fields with
// the offset they were shown with, on the zone's clock. The clock is rewritten
// only where its offset differs, through a change of legal time.
ApprodoPasso istante_spostato(const ZonaOraria& zona, const FusoOrario& fuso_prima, double locale) {
    RegolaZona regola;
    const IstanteOrologio orologio = orologio_al(zona, locale - scarto(fuso_prima), regola);
    ApprodoPasso approdo{fuso_di(regola), std::nullopt};
    if (scarto(approdo.fuso) != scarto(fuso_prima)) approdo.orologio = orologio;
    return approdo;
}

}  // namespace

std::variant<LetturaCompatibile, std::string> lettura_compatibile(const ZonaOraria& zona,
                                                                  const IstanteOrologio& locale) {
    const auto esito = zona.letture(locale);
    if (const auto* errore = std::get_if<std::string>(&esito)) return *errore;
    const auto& letture = std::get<std::vector<RegolaZona>>(esito);
    if (!letture.empty()) {
        const RegolaZona& prima = letture.front();
        return LetturaCompatibile{prima.ut_secondi, fuso_di(prima), std::nullopt,
                                  letture.size() > 1 ? Spostamento::ripetuto : Spostamento::nessuno};
    }
    // Skipped: taken with the offset in force a day before, the time the zone's
    // clock shows for it lies later by the length of the skip. letture read
    // the clock time, so it has its seconds.
    const double secondi = *secondi_locali(locale);
    RegolaZona prima_del_salto;
    zona.orologio(static_cast<std::int64_t>(std::floor(secondi - secondi_giorno)), prima_del_salto);
    const double ut = secondi - scarto(fuso_di(prima_del_salto));
    RegolaZona regola;
    const IstanteOrologio orologio = orologio_al(zona, ut, regola);
    return LetturaCompatibile{ut, fuso_di(regola), orologio, Spostamento::saltato};
}

std::optional<ApprodoPasso> approdo_passo(const ZonaOraria& zona, const IstanteOrologio& prima,
                                          const FusoOrario& fuso_prima, const IstanteOrologio& dopo, bool tempo) {
    const std::optional<double> locale = secondi_locali(dopo);
    if (!locale) return std::nullopt;

    if (tempo) {
        if (std::holds_alternative<std::string>(zona.letture(dopo))) return std::nullopt;
        // Only from a reading of the zone's own: a zone or time base set by
        // hand says nothing about where the instant stood.
        const auto letture_prima = zona.letture(prima);
        if (const auto* l = std::get_if<std::vector<RegolaZona>>(&letture_prima))
            if (std::any_of(l->begin(), l->end(), [&](const RegolaZona& r) { return fuso_di(r) == fuso_prima; }))
                return istante_spostato(zona, fuso_prima, *locale);
    }

    const auto lettura = lettura_compatibile(zona, dopo);
    const auto* l = std::get_if<LetturaCompatibile>(&lettura);
    if (!l) return std::nullopt;
    // A day the zone skipped whole (Apia, 30 December 2011): its clock time
    // is the next day's. A step back onto it would stay where it was: it goes
    // on, a day at a time, to the first day that has that clock time.
    const std::optional<double> locale_prima = secondi_locali(prima);
    if (!locale_prima || *locale == *locale_prima) return ApprodoPasso{l->fuso, l->orologio};
    const double verso = *locale > *locale_prima ? 1 : -1;
    const double ut_prima = *locale_prima - scarto(fuso_prima);
    IstanteOrologio altro = dopo;
    for (int giorni = 0; giorni < 3 && (l->ut_secondi - ut_prima) * verso <= 0; ++giorni) {
        altro.giorno += verso;
        const auto oltre = lettura_compatibile(zona, altro);
        const auto* o = std::get_if<LetturaCompatibile>(&oltre);
        if (!o) return std::nullopt;
        if ((o->ut_secondi - ut_prima) * verso <= 0) continue;
        RegolaZona regola;
        return ApprodoPasso{o->fuso, o->orologio.value_or(orologio_al(zona, o->ut_secondi, regola))};
    }
    return ApprodoPasso{l->fuso, l->orologio};
}

}  // namespace quorvane
