// SPDX-License-Identifier: MIT
#include "app/citta/polo_automatico.h"

#include "app/zona_oraria/citta_zona.h"
#include "astro/testo_campo.h"

namespace quorvane {

// Takes one latitude from the options or the zone, turns its sign into a pole, and words the
// result as a caption. The first source present decides and the later ones are not consulted, so a
// city outranks a zone of the other hemisphere. The caption reads only the returned struct, where
// an empty latitude or an empty place each selects a different sentence.
PoloScelto polo_automatico(const OpzioniComuni& o, std::string_view zona) {
    PoloScelto scelto;
    if (o.osservatore) {
        scelto.latitudine = o.osservatore->latitudine;
        // The city is named only when it supplied the observer's latitude: with --latitude 10
        // --city Sydney the name stays empty and the caption gives 10°.
        if (o.citta && o.citta->latitudine) scelto.luogo = o.citta->citta.nome;
    } else if (o.citta) {
        scelto.latitudine = o.citta->citta.latitudine;
        scelto.luogo = o.citta->citta.nome;
    } else if (!zona.empty()) {
        if (const auto citta = citta_della_zona(zona, cartella_zone())) {
            scelto.latitudine = citta->luogo.latitudine;
            scelto.luogo = citta->nome;
        }
    }
    // Strictly below 0: the equator itself, like an unknown latitude, keeps the default north.
    if (scelto.latitudine && *scelto.latitudine < 0) scelto.polo = Polo::sud;
    return scelto;
}

std::string didascalia_polo_automatico(const PoloScelto& s, const Traduttore& t) {
    const std::string stella =
        t.testo(s.polo == Polo::sud ? QUORVANE_TESTO("Quorvane", "σ Ottante") : QUORVANE_TESTO("Quorvane", "Polare"));
    // Has to precede the last return, which dereferences the latitude.
    if (!s.latitudine) return componi(t, QUORVANE_TESTO("Quorvane", "%1: nessuna latitudine nota, il nord"), {stella});
    const bool sud = s.polo == Polo::sud;
    if (!s.luogo.empty())
        return componi(t,
                       sud ? QUORVANE_TESTO("Quorvane", "%1: %2 è a sud dell'equatore")
                           : QUORVANE_TESTO("Quorvane", "%1: %2 è a nord dell'equatore"),
                       {stella, s.luogo});
    return componi(t,
                   sud ? QUORVANE_TESTO("Quorvane", "%1: latitudine %2°, a sud dell'equatore")
                       : QUORVANE_TESTO("Quorvane", "%1: latitudine %2°, a nord dell'equatore"),
                   {stella, testo_breve(*s.latitudine)});
}

}  // namespace quorvane
