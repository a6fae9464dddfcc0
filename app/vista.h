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

// The labels whose captions the program writes or reads. Label25, the
// caption at the foot of the reticle for the apparent and the observed place,
// and Label26, the dial reading below the reticle, exist only with their
// options; Label30, the one that names the zone's city whose longitude Text8
// shows, only while it does; Label31, which says why --gps gave no place, only
// then; Label32, "in tempo reale", only in live mode; Label33, the warnings of
// the check of time and place, only while there are some. Label3, Label5,
// Label9 and Label18 name the star and the pole, and are written only for the south.
enum class Etichetta {
    Label6,
    Label7,
    Label8,
    Label22,
    Label23,
    Label24,
    Label10,
    Label17,
    Label21,
    Label25,
    Label26,
    Label30,
    Label31,
    Label32,
    Label33,
    Label3,
    Label5,
    Label9,
    Label18,
};
inline constexpr Etichetta tutte_le_etichette[] = {
    Etichetta::Label6,  Etichetta::Label7,  Etichetta::Label8,  Etichetta::Label22, Etichetta::Label23,
    Etichetta::Label24, Etichetta::Label10, Etichetta::Label17, Etichetta::Label21, Etichetta::Label25,
    Etichetta::Label26, Etichetta::Label30, Etichetta::Label31, Etichetta::Label32, Etichetta::Label33,
    Etichetta::Label3,  Etichetta::Label5,  Etichetta::Label9,  Etichetta::Label18,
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
