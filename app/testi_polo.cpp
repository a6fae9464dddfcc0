// SPDX-License-Identifier: MIT
#include "app/testi_polo.h"

namespace quorvane {

namespace {

// Keeps the texts that differ by pole in two constant tables, one for the north and one for the
// south, and returns a reference to the one asked for. The strings stay in Italian here, with %1
// and %2 still to be filled in.
constexpr DidascaliaPolo didascalie_sud[] = {
    {Etichetta::polo_sopra, QUORVANE_TESTO("Quorvane", "Polo Sud Vero")},
    {Etichetta::polo_sotto, QUORVANE_TESTO("Quorvane", "Polo Sud Vero")},
    {Etichetta::nome_ascensione, QUORVANE_TESTO("Quorvane", "A. R.   sigma Ottante")},
    {Etichetta::nome_declinazione, QUORVANE_TESTO("Quorvane", "Decl.   sigma Ottante")},
};

// Both empty entries leave the control table's own texts in place, since that table is written for
// the north.
constexpr TestiPolo nord{
    {},
    {},
    QUORVANE_TESTO("Quorvane", "Polare sotto l'orizzonte: nessuna stella"),
    QUORVANE_TESTO("Quorvane", "stella Polare alle %1 del reticolo, %2"),
    QUORVANE_TESTO("Quorvane", "stella Polare alle %1 · angolo orario %2"),
};

constexpr TestiPolo sud{
    didascalie_sud,
    QUORVANE_TESTO("Quorvane", "calcola e disegna la posizione di sigma Ottante"),
    QUORVANE_TESTO("Quorvane", "sigma Ottante sotto l'orizzonte: nessuna stella"),
    QUORVANE_TESTO("Quorvane", "sigma Ottante alle %1 del reticolo, %2"),
    QUORVANE_TESTO("Quorvane", "sigma Ottante alle %1 · angolo orario %2"),
};

}  // namespace

// Every value but Polo::sud gets the northern texts.
const TestiPolo& testi_polo(Polo polo) { return polo == Polo::sud ? sud : nord; }

}  // namespace quorvane
