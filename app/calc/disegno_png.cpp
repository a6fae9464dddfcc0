// SPDX-License-Identifier: MIT
// The picture drawn by the picture program, in a process of its own: a run
// without --png never loads Qt's GUI library (bench/calc_immagine.sh measures
// what loading it would cost every run).
#include "app/calc/disegno_png.h"

#include "app/calc/programma_immagine.h"

namespace quorvane {

Disegno disegno_png(const Opzioni& opzioni) {
    return [&opzioni](const Calcolo& calcolo) {
        return disegna_png(file_programma_immagine(),
                           richiesta_immagine(calcolo, opzioni.comuni.visione, opzioni.larghezza_px, opzioni.altezza_px,
                                              opzioni.comuni.notte, opzioni.comuni.reticolo),
                           *opzioni.png);
    };
}

}  // namespace quorvane
