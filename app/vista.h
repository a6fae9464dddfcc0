// SPDX-License-Identifier: MIT
#pragma once
// What the form needs of its window: a humble view. The Qt window implements
// it and forwards its signals to the form; tests use an in-memory twin.

#include <string>
#include <string_view>

#include "app/sveglia.h"
#include "app/testi.h"
#include "display/stella.h"
#include "display/superficie.h"
#include "entry/campi_scrivibili.h"
#include "entry/passi.h"

namespace quorvane {

// The labels whose captions the program writes or reads, by role; the
// control table gives each its design name.
// The optional ones exist only while they have something to say:
// luogo_apparente (Label25), the caption at the foot of the reticle for the
// apparent and the observed place, and quadrante (Label26), the dial reading
// below it, only with their options; citta_longitudine (Label30), which names
// the zone's city whose longitude the longitude field shows, only while it
// does; senza_gps (Label31), why --gps gave no place, only then; tempo_reale
// (Label32), "in tempo reale", only in live mode; avvisi (Label33), the
// warnings of the check of time and place, only while there are some;
// traccia (Label34), the track's first and last instants or why there is
// none, only while the track is on.
// nome_ascensione, nome_declinazione, polo_sopra and polo_sotto (Label3,
// Label5, Label9, Label18) name the star and the pole, and are written only
// where the pole's captions differ from the table's.
enum class Etichetta {
    ascensione_gradi,    // Label6: right ascension, decimal degrees
    distanza_gradi,      // Label7: distance from the pole, decimal degrees
    declinazione_gradi,  // Label8: declination, decimal degrees
    ascensione_hms,      // Label22: right ascension, h m s
    distanza_dms,        // Label23: distance from the pole, degrees ' ''
    declinazione_dms,    // Label24: declination, degrees ' ''
    transito_alto,       // Label10: the transit shown at the top of the reticle
    transito_basso,      // Label17: the one at the bottom
    base_oraria,         // Label21: "Ora Solare" or "Ora Legale"
    luogo_apparente,     // Label25
    quadrante,           // Label26
    citta_longitudine,   // Label30
    senza_gps,           // Label31
    tempo_reale,         // Label32
    avvisi,              // Label33
    nome_ascensione,     // Label3
    nome_declinazione,   // Label5
    polo_sopra,          // Label9
    polo_sotto,          // Label18
    traccia,             // Label34
};
inline constexpr Etichetta tutte_le_etichette[] = {
    Etichetta::ascensione_gradi, Etichetta::distanza_gradi,    Etichetta::declinazione_gradi,
    Etichetta::ascensione_hms,   Etichetta::distanza_dms,      Etichetta::declinazione_dms,
    Etichetta::transito_alto,    Etichetta::transito_basso,    Etichetta::base_oraria,
    Etichetta::luogo_apparente,  Etichetta::quadrante,         Etichetta::citta_longitudine,
    Etichetta::senza_gps,        Etichetta::tempo_reale,       Etichetta::avvisi,
    Etichetta::nome_ascensione,  Etichetta::nome_declinazione, Etichetta::polo_sopra,
    Etichetta::polo_sotto,       Etichetta::traccia,
};

class Vista : public Campi, public ComandiCorsa, public Sveglia {
public:
    virtual void imposta_didascalia(Etichetta etichetta, const std::string& testo) = 0;
    virtual std::string didascalia(Etichetta etichetta) const = 0;

    // Option1..Option3.
    virtual bool opzione_selezionata(Visione opzione) const = 0;
    // Selects the option (the others lose the selection) without raising its Click.
    virtual void seleziona_opzione(Visione opzione) = 0;

    virtual Superficie& superficie() = 0;
    // The client area, twips.
    virtual double larghezza_twips() const = 0;
    virtual double altezza_twips() const = 0;

    // Ends the program at once: no question, no further event of the window.
    virtual void esci() = 0;

    // The description that assistive technology reads for the control named
    // (objectName), in place of the one it was built with. A window that
    // offers none ignores it.
    virtual void descrivi_controllo(std::string_view nome, const std::string& descrizione) {
        (void)nome;
        (void)descrizione;
    }

    // What the picture now shows, in words, for assistive technology. A
    // window that offers none ignores it.
    virtual void descrivi_immagine(const std::string& descrizione) { (void)descrizione; }

    // The form writes Italian source texts (app/testi.h), which the window
    // shows in its language; a text with a part filled in the form composes
    // in that language with this. Italian, the source, by default.
    virtual const Traduttore& traduttore() const { return senza_traduzione(); }
};

}  // namespace quorvane
