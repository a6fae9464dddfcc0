// SPDX-License-Identifier: MIT
#include "app/controllo_orario/dati_controllo.h"

#include <erfam.h>

#include <cmath>

#include "app/controllo_orario/orizzonte_basso.h"
#include "app/zona_oraria/citta_zona.h"
#include "astro/tempo_siderale.h"

namespace quorvane {

// Gathers the computed instant and the run's surroundings into the one record that
// controlla_orario reads, filling optional fields only where their facts apply. The zone's city is
// looked up separately and reaches the record through ambiente.citta_fuso.
std::optional<DatiControllo::CittaFuso> citta_del_fuso(const std::string& zona) {
    const auto citta = citta_della_zona(zona, cartella_zone());
    if (!citta) return std::nullopt;
    return DatiControllo::CittaFuso{zona, citta->nome, citta->luogo.longitudine,
                                    portata_zona(zona, citta->luogo.longitudine)};
}

DatiControllo dati_controllo(const IstanteControllato& istante, const AmbienteControllo& ambiente) {
    DatiControllo d;
    d.ut_secondi = istante.ut_secondi;
    d.fuso = istante.fuso;
    d.longitudine = istante.longitudine;
    // A default longitude of 0 is then tested against the zone's meridian, where it raises no
    // warning: 0 with its sign reversed is no closer.
    if (istante.longitudine_data) d.citta_fuso = ambiente.citta_fuso;
    d.distanza_polare = istante.distanza_polare;
    d.stella = nome_stella(istante.polo);
    d.angolo_per_longitudine = istante.luogo_metodo ? velocita_siderale / 360 : 1;
    // Borrowed, not shared: the rules held by ambiente must outlive the record.
    d.regole = ambiente.regole.get();
    d.istante_orologio = ambiente.istante_orologio;
    if (d.istante_orologio) d.orologio = ambiente.orologio;
    d.scarto_gps_secondi = ambiente.scarto_gps_secondi;
    if (istante.osservato && istante.osservatore)
        d.orizzonte = orizzonte_basso(*istante.osservato, istante.osservatore->latitudine, istante.osservatore->aria);
    // Otherwise apparente stays false and controlla_orario skips the leap-second check.
    if (istante.scale && istante.scale->da_secondi_intercalari) {
        d.apparente = true;
        d.anno_dubbio = istante.scale->anno_dubbio;
        // TT - UTC less TT - TAI, to the tenth of a microsecond, the table's own precision.
        d.tai_utc = std::round((istante.scale->delta_t - ERFA_TTMTAI) * 1e7) / 1e7;
        // When set, this date decides the warning and anno_dubbio is ignored.
        d.fine_secondi_intercalari_ut = ambiente.fine_secondi_intercalari_ut;
    }
    return d;
}

}  // namespace quorvane
