// SPDX-License-Identifier: MIT
// The entry point of the picture module (see modulo_immagine.h).
#include "app/calc/modulo_immagine.h"

#include "app/calc/immagine.h"

// Exports two unmangled symbols, visible whatever the default visibility: the build's mark, and a
// function that draws the requested picture, saves it and turns a failed save into false plus its
// reason.
extern "C" __attribute__((visibility("default"))) const char quorvane_calc_versione_modulo[] = QUORVANE_VERSIONE_MODULO;

extern "C" __attribute__((visibility("default"))) bool quorvane_calc_disegna_png(const quorvane::RichiestaImmagine& r,
                                                                                 std::string& errore) {
    using namespace quorvane;
    // calcolo and file start as null and are dereferenced here, so the caller must set both.
    const QImage immagine = disegna_immagine(*r.calcolo, r.visione, r.larghezza_px, r.altezza_px,
                                             r.notte ? Tavolozza::notte : Tavolozza::progetto);
    if (const auto motivo = salva_png(immagine, *r.file)) {
        errore = *motivo;
        return false;
    }
    return true;
}
