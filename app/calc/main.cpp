#include <iostream>
#include <string_view>
#include <vector>

#include "app/calc/calcolo.h"
#include "app/calc/immagine.h"
#include "app/calc/opzioni.h"
#include "app/orologio.h"
#include "app/riga_comando/uscita.h"

// Exit status: 0 done, 1 the output or the picture could not be written, 2 a bad command line.
int main(int argc, char** argv) {
    using namespace quorvane;
    const std::vector<std::string_view> argomenti(argv + 1, argv + argc);
    const EsitoOpzioni esito = analizza_opzioni(argomenti);
    if (esito.errore) {
        std::cerr << "quorvane-calc: " << *esito.errore << " (see --help)\n";
        return 2;
    }
    const Opzioni& opzioni = esito.opzioni;
    if (opzioni.aiuto) return stampa_e_termina(testo_aiuto(), "quorvane-calc");
    if (opzioni.versione) return stampa_e_termina(testo_versione("quorvane-calc"), "quorvane-calc");

    const Calcolo calcolo = calcola_istante(opzioni, OrologioSistema{});
    if (opzioni.png) {
        const auto immagine = disegna_immagine(calcolo, opzioni.visione, opzioni.larghezza_px, opzioni.altezza_px,
                                               opzioni.notte ? Tavolozza::notte : Tavolozza::progetto);
        if (const auto errore = salva_png(immagine, *opzioni.png)) {
            std::cerr << "quorvane-calc: " << *errore << "\n";
            return 1;
        }
        // "--png -": the picture is the output, and the readouts would spoil it.
        if (*opzioni.png == "-") return 0;
    }
    std::cout << (opzioni.json ? testo_json(calcolo) : testo_leggibile(calcolo)) << std::flush;
    if (!std::cout) {
        std::cerr << "quorvane-calc: cannot write to standard output\n";
        return 1;
    }
    return 0;
}
