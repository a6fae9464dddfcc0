// SPDX-License-Identifier: MIT
#include "app/controllo_orario/controllo_orario.h"

#include <cmath>

namespace quorvane {
namespace {

bool stesse_ore(double a, double b) { return std::fabs(a - b) < 1e-9; }

struct RigaPortata {
    std::string_view zona;
    double ovest, est;
    double longitudine_citta;
};
constexpr RigaPortata portate[] = {
#include "app/controllo_orario/estensione_zone.inc"
};

// The rules' reading of the local time that the fields show: the offset with
// which the clock shows that time at the instant it shows it. The offset
// entered is taken when the clock shows the time with it (either reading of
// an hour shown twice); else the one that the rules' offset settles on. A
// time the clock skips gets the offset in force at the instant entered.
FusoOrario fuso_dell_orologio(const RegoleOrologio& regole, double ut_secondi, const FusoOrario& inserito) {
    const double locale = ut_secondi + anticipo_ore(inserito) * 3600;
    double prova = anticipo_ore(inserito);
    for (int i = 0; i < 3; ++i) {
        const FusoOrario f = regole.al_ut(locale - prova * 3600);
        if (stesse_ore(anticipo_ore(f), prova)) return f;
        prova = anticipo_ore(f);
    }
    return regole.al_ut(ut_secondi);
}

void controlla_fuso(const DatiControllo& d, std::vector<Avviso>& avvisi) {
    if (!d.regole || !std::isfinite(d.ut_secondi)) return;
    const FusoOrario orologio = fuso_dell_orologio(*d.regole, d.ut_secondi, d.fuso);
    if (stesse_ore(anticipo_ore(orologio), anticipo_ore(d.fuso))) return;
    if (stesse_ore(orologio.ore, d.fuso.ore))
        avvisi.push_back({LegaleDiscorde{d.fuso, orologio, d.regole->nome()}, d.distanza_polare, d.stella,
                          d.angolo_per_longitudine});
    else
        avvisi.push_back(
            {FusoDiverso{d.fuso, orologio, d.regole->nome()}, d.distanza_polare, d.stella, d.angolo_per_longitudine});
}

// Far from the zone's meridian and close to it with the sign reversed: a
// longitude west entered as east, or the zone's sign slipped. A place far
// from its zone's meridian in its own right (the Yukon on -7, Vostok on +5,
// western China on +8) has its longitude no closer with the sign reversed.
void controlla_longitudine(const DatiControllo& d, std::vector<Avviso>& avvisi) {
    if (d.citta_fuso) {
        if (!std::isfinite(d.longitudine)) return;
        const auto& c = *d.citta_fuso;
        const double scarto = ridotto_180(d.longitudine - c.longitudine);
        const double portata = scarto > 0 ? c.portata.est : c.portata.ovest;
        if (std::fabs(scarto) <= portata + margine_portata) return;
        avvisi.push_back({LontanaDallaCitta{d.longitudine, c.zona, c.nome, c.longitudine, portata}, d.distanza_polare,
                          d.stella, d.angolo_per_longitudine});
        return;
    }
    const double meridiano = d.fuso.ore * 15;
    if (!std::isfinite(d.longitudine) || !std::isfinite(meridiano)) return;
    if (std::fabs(ridotto_180(d.longitudine - meridiano)) <= distanza_meridiano_ammessa) return;
    if (std::fabs(ridotto_180(-d.longitudine - meridiano)) > distanza_meridiano_ammessa) return;
    avvisi.push_back(
        {LongitudineLontana{d.longitudine, d.fuso.ore}, d.distanza_polare, d.stella, d.angolo_per_longitudine});
}

void controlla_cambio(const DatiControllo& d, std::vector<Avviso>& avvisi) {
    if (!d.regole || !std::isfinite(d.ut_secondi)) return;
    std::optional<CambioLegale> cambio;
    if (d.cambio_prossime_ore) {
        cambio = cambio_tra(*d.regole, d.ut_secondi, d.ut_secondi + ore_avviso_cambio * 3600);
        if (cambio) cambio->ambito = AmbitoCambio::prossime_ore;
    } else if (d.cambio_da_ut && std::isfinite(*d.cambio_da_ut)) {
        cambio = cambio_tra(*d.regole, *d.cambio_da_ut, d.ut_secondi);
    }
    if (cambio) avvisi.push_back({*cambio, d.distanza_polare, d.stella, d.angolo_per_longitudine});
}

}  // namespace

PortataZona portata_zona(std::string_view zona, std::optional<double> longitudine_citta) {
    PortataZona piu_ampia;
    const RigaPortata* stessa_citta = nullptr;
    for (const RigaPortata& r : portate) {
        if (r.zona == zona) return {r.ovest, r.est};
        if (longitudine_citta && std::fabs(r.longitudine_citta - *longitudine_citta) < 1e-6) stessa_citta = &r;
        piu_ampia.ovest = std::fmax(piu_ampia.ovest, std::fmax(r.ovest, r.est));
    }
    if (stessa_citta) return {stessa_citta->ovest, stessa_citta->est};
    piu_ampia.est = piu_ampia.ovest;
    return piu_ampia;
}

std::optional<CambioLegale> cambio_tra(const RegoleOrologio& regole, double da, double a) {
    if (!(a > da)) return std::nullopt;
    const FusoOrario prima = regole.al_ut(da), dopo = regole.al_ut(a);
    if (stesse_ore(anticipo_ore(prima), anticipo_ore(dopo))) return std::nullopt;
    // The zones change their offsets at whole seconds: halve down to one.
    double basso = da, alto = a;
    while (alto - basso > 1) {
        const double mezzo = std::floor((basso + alto) / 2);
        if (mezzo <= basso) break;
        if (stesse_ore(anticipo_ore(regole.al_ut(mezzo)), anticipo_ore(prima)))
            basso = mezzo;
        else
            alto = mezzo;
    }
    return CambioLegale{std::ceil(alto), prima, dopo, regole.nome(), AmbitoCambio::serie};
}

std::vector<Avviso> controlla_orario(const DatiControllo& d) {
    std::vector<Avviso> avvisi;
    controlla_fuso(d, avvisi);
    controlla_longitudine(d, avvisi);
    controlla_cambio(d, avvisi);
    if (d.istante_orologio && d.orologio && !d.orologio->sincronizzato)
        avvisi.push_back({OrologioNonSincronizzato{}, d.distanza_polare, d.stella, d.angolo_per_longitudine});
    if (d.scarto_gps_secondi && std::fabs(*d.scarto_gps_secondi) > scarto_gps_ammesso)
        avvisi.push_back({GpsDiscorde{*d.scarto_gps_secondi}, d.distanza_polare, d.stella, d.angolo_per_longitudine});
    if (d.orizzonte) avvisi.push_back({*d.orizzonte, d.distanza_polare, d.stella, d.angolo_per_longitudine});
    if (d.apparente) {
        const bool oltre =
            d.fine_secondi_intercalari_ut ? d.ut_secondi >= *d.fine_secondi_intercalari_ut : d.anno_dubbio;
        if (oltre)
            avvisi.push_back({SecondiIntercalariIgnoti{d.fine_secondi_intercalari_ut, d.tai_utc}, d.distanza_polare,
                              d.stella, d.angolo_per_longitudine});
    }
    return avvisi;
}

}  // namespace quorvane
