// SPDX-License-Identifier: MIT
#pragma once
// The form wired to the in-memory window and a fixed clock, ready for a test.

#include <utility>

#include "app/form1.h"
#include "testing/orologio_fisso.h"
#include "testing/vista_memoria.h"

namespace quorvane::prova {

struct FormDiProva {
    // The window is not loaded: call avvia() for the start-up.
    explicit FormDiProva(LetturaOrologio lettura = {"9.05.03", "15/06/2000"}) : orologio(std::move(lettura)) {
        vista.collega(form);
    }
    FormDiProva(const FormDiProva&) = delete;
    FormDiProva& operator=(const FormDiProva&) = delete;

    FormDiProva& avvia() {
        form.Form_Load();
        return *this;
    }

    OrologioFisso orologio;
    VistaMemoria vista;
    Form1 form{vista, orologio};
};

}  // namespace quorvane::prova
