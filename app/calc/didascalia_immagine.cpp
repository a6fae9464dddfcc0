// SPDX-License-Identifier: MIT
#include "app/calc/didascalia_immagine.h"

#include "app/descrizione_immagine.h"

namespace quorvane {

// Builds the caption as exactly three strings in a fixed order, so that a caller may take them by
// index; only the first depends on the request, while the other two are put together from facts
// already turned into text.
std::vector<std::string> righe_didascalia(const RichiestaImmagine& r, const FattiDidascalia& f, const Traduttore& t) {
    std::string stella;
    if (r.traccia)
        stella = componi(t, QUORVANE_TESTO("Quorvane", "traccia dal %1 al %2"), {r.traccia->inizio, r.traccia->fine});
    else if (r.angolo_orario)
        stella = descrizione_stella(*r.angolo_orario, r.visione, r.polo, t);
    else
        stella = t.testo(descrizione_reticolo_vuoto());

    // A zone's name wins over its hours: with zona empty and fuso "2" the untranslated words are
    // "fuso 2", otherwise fuso is left out.
    const std::string zona = f.zona.empty() ? componi(t, QUORVANE_TESTO("Quorvane", "fuso %1"), {f.fuso}) : f.zona;
    const std::string base =
        t.testo(f.legale ? QUORVANE_TESTO("Quorvane", "Ora Legale") : QUORVANE_TESTO("Quorvane", "Ora Solare"));
    std::string luogo = componi(t, QUORVANE_TESTO("Quorvane", "longitudine %1°"), {f.longitudine});
    if (!f.citta.empty())
        luogo += " · " + componi(t, QUORVANE_TESTO("Quorvane", "longitudine di %1 (dal fuso)"), {f.citta});
    return {stella, f.locale + " · " + zona + " · " + base, luogo};
}

}  // namespace quorvane
