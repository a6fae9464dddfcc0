// SPDX-License-Identifier: MIT
// The picture drawn by the picture program, in a process of its own: a run
// without --png never loads Qt's GUI library (bench/calc_immagine.sh measures
// what loading it would cost every run).
#include "app/calc/disegno_png.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <optional>

#include "app/calc/programma_immagine.h"
#include "app/calc/testi_png.h"
#include "app/calc/traccia.h"

namespace quorvane {

Disegno disegno_png(const Opzioni& opzioni) {
    const auto richiesta = [&opzioni](const Calcolo& calcolo) {
        RichiestaImmagine r =
            richiesta_immagine(calcolo, opzioni.comuni.visione, opzioni.larghezza_px, opzioni.altezza_px,
                               opzioni.comuni.notte, opzioni.didascalia, opzioni.comuni.reticolo);
        if (opzioni.pdf) r.carta = opzioni.carta_letter ? Carta::letter : Carta::a4;
        return r;
    };
    if (!opzioni.serie)
        return [&opzioni, richiesta](const Calcolo& calcolo) {
            RichiestaImmagine r = richiesta(calcolo);
            r.testi = testi_png(calcolo, campi_uscita(opzioni), r, istante_di_creazione());
            return disegna_png(file_programma_immagine(), r, opzioni.pdf ? *opzioni.pdf : *opzioni.png);
        };
    // A series: its track, drawn once the series is written; the texts of its first instant.
    struct Serie {
        RaccoltaTraccia raccolta;
        std::optional<RichiestaImmagine> prima;
    };
    auto serie = std::make_shared<Serie>(Serie{RaccoltaTraccia(std::fabs(opzioni.serie->passo.in_secondi())), {}});
    return Disegno(
        [&opzioni, richiesta, serie](const Calcolo& calcolo) {
            RichiestaImmagine r = richiesta(calcolo);
            serie->raccolta.aggiungi(punto_traccia(calcolo, r));
            if (!serie->prima) {
                r.testi = testi_png(calcolo, campi_uscita(opzioni), r, istante_di_creazione());
                serie->prima = std::move(r);
            }
            return EsitoEsecuzione{};
        },
        [&opzioni, serie]() -> EsitoEsecuzione {
            if (!serie->prima) return {};
            RichiestaImmagine r = std::move(*serie->prima);
            r.angolo_orario.reset();
            r.traccia = serie->raccolta.traccia();
            testi_della_traccia(r.testi, *r.traccia);
            return disegna_png(file_programma_immagine(), r, opzioni.pdf ? *opzioni.pdf : *opzioni.png);
        });
}

}  // namespace quorvane
