#pragma once
// Form1: the one window's state and behaviour, free of any toolkit. It owns the
// observation state and every handler; it talks to the window only through Vista.

#include <string_view>

#include "astro/osservazione.h"
#include "orologio.h"
#include "vista.h"

namespace quorvane {

class Form1 {
public:
    Form1(Vista& vista, const Orologio& orologio);

    Osservazione& stato() { return s_; }
    const Osservazione& stato() const { return s_; }

    // Events of the window.
    void Form_Load();
    void Form_DblClick();
    void cambio(Campo campo);         // a field's Change
    void perdita_fuoco(Campo campo);  // a field's LostFocus
    void clic(std::string_view controllo);  // Click of a button or an option, by objectName
    void timer(int n);                // Timer event of Timer1..Timer6

    // Procedures.
    void pulisci();
    void leggi_orologio();
    void calcola_posizione();

private:
    void Command33_Click();  // "adesso"
    void Command1_Click();   // solar / legal time
    void Command25_Click();  // "imposta"

    Vista& vista_;
    const Orologio& orologio_;
    Osservazione s_;
};

}  // namespace quorvane
