// SPDX-License-Identifier: MIT
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#include "app/calc/carica_immagine.h"
#include "app/calc/esecuzione.h"
#include "app/calc/opzioni.h"
#include "app/orologio.h"
#include "app/riga_comando/uscita.h"

namespace {

constexpr const char* programma = "quorvane-calc";

int errore_riga_comando(const std::string& errore) {
    std::fprintf(stderr, "%s: %s (see --help)\n", programma, errore.c_str());
    return 2;
}

}  // namespace

// Exit status: 0 done, 1 the output or the picture could not be written, 2 a bad command line
// or an instant the time zone cannot read.
int main(int argc, char** argv) {
    using namespace quorvane;
    // A closed pipe shows as EPIPE from the write, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> argomenti(argv + 1, argv + argc);
    const EsitoOpzioni esito = analizza_opzioni(argomenti);
    if (esito.errore) return errore_riga_comando(*esito.errore);
    const Opzioni& opzioni = esito.opzioni;
    if (opzioni.aiuto) return stampa_e_termina(testo_aiuto(), programma);
    if (opzioni.versione) return stampa_e_termina(testo_versione(programma), programma);

    static char memoria[1 << 16];
    std::setvbuf(stdout, memoria, _IOFBF, sizeof memoria);
    Disegno disegno;
    if (opzioni.png) {
        disegno = [&opzioni](const Calcolo& calcolo, std::string& errore) {
            RichiestaImmagine richiesta;
            richiesta.calcolo = &calcolo;
            richiesta.visione = opzioni.visione;
            richiesta.larghezza_px = opzioni.larghezza_px;
            richiesta.altezza_px = opzioni.altezza_px;
            richiesta.notte = opzioni.notte;
            richiesta.file = &*opzioni.png;
            return disegna_png_con_modulo(QUORVANE_FILE_MODULO, richiesta, errore);
        };
    }
    const EsitoEsecuzione esito_calcolo =
        esegui_calcolo(opzioni, OrologioSistema{}, std::time(nullptr), stdout, disegno);
    if (esito_calcolo.stato == 2) return errore_riga_comando(esito_calcolo.errore);
    if (esito_calcolo.stato != 0) std::fprintf(stderr, "%s: %s\n", programma, esito_calcolo.errore.c_str());
    return esito_calcolo.stato;
}
