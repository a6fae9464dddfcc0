// SPDX-License-Identifier: MIT
#include "app/nomi_accessibili.h"

#include <cmath>

#include "app/tabella_controlli.h"
#include "entry/passi.h"

namespace quorvane {

namespace {

// Composes what a screen reader says for a control by looking its name up in two tables, first the
// step buttons and then the auto-run buttons, and falling back on the control's own texts. For a
// button, the unit's name is translated by itself and then put into a translated sentence chosen
// by the sign of the quantity. The unit names here stay untranslated until that point.
const char* nome_unita(Unita unita) {
    switch (unita) {
        case Unita::anno: return QUORVANE_TESTO("Quorvane", "anno");
        case Unita::mese: return QUORVANE_TESTO("Quorvane", "mese");
        case Unita::giorno: return QUORVANE_TESTO("Quorvane", "giorno");
        case Unita::ore: return QUORVANE_TESTO("Quorvane", "ore");
        case Unita::minuti: return QUORVANE_TESTO("Quorvane", "minuti");
        case Unita::secondi: break;
    }
    return QUORVANE_TESTO("Quorvane", "secondi");
}

}  // namespace

NomeAccessibile nome_accessibile(const Controllo& controllo, const Traduttore& traduttore) {
    for (const PulsantePasso& p : pulsanti_passo) {
        if (p.nome != controllo.nome) continue;
        // The direction is said in words, so the number loses its sign: -5 becomes "indietro di
        // 5".
        const std::string quanti = std::to_string(std::lround(std::fabs(p.quantita)));
        return {componi(traduttore,
                        p.quantita > 0 ? QUORVANE_TESTO("Quorvane", "%1, avanti di %2")
                                       : QUORVANE_TESTO("Quorvane", "%1, indietro di %2"),
                        {traduttore.testo(nome_unita(p.unita)), quanti}),
                ""};
    }
    for (const CorsaAutomatica& c : corse_automatiche) {
        if (c.pulsante != controllo.nome) continue;
        return {componi(traduttore,
                        c.quantita > 0 ? QUORVANE_TESTO("Quorvane", "%1, corsa in avanti")
                                       : QUORVANE_TESTO("Quorvane", "%1, corsa all'indietro"),
                        {traduttore.testo(nome_unita(c.unita))}),
                ""};
    }
    // Reached only when neither table has the control's name. This is the one path that gives a
    // description.
    return {traduttore.testo(controllo.nome_accessibile), traduttore.testo(controllo.descrizione)};
}

}  // namespace quorvane
