// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

#include "app/calc/disegno_png.h"
#include "app/calc/esecuzione.h"
#include "app/calc/opzioni.h"
#include "app/calc/segnali.h"
#include "app/gps/lettore_gpsd.h"
#include "app/orologio.h"
#include "app/preferenze/preferenze.h"
#include "app/riga_comando/flussi_standard.h"
#include "app/riga_comando/uscita.h"

namespace {

// Runs the command from its arguments to its exit status. Preferences and command line are merged
// into one argument list, parsed into options, completed by the GPS step, and handed to the
// calculation, which writes to stdout. Each stage returns either its result or an error, and an
// error ends the run with one line on stderr. The later stages keep references and views into
// earlier results, so those must live until main returns.
constexpr const char* programma = "quorvane-calc";

int errore_riga_comando(const std::string& errore) {
    std::fprintf(stderr, "%s: %s (see --help)\n", programma, errore.c_str());
    return 2;
}

}  // namespace

// Exit status: 0 done, 1 the output or the picture could not be written or no GPS fix came, 2 a
// bad command line or an instant the time zone cannot read, 128 + the signal that ended it.
int main(int argc, char** argv) {
    using namespace quorvane;
    prepara_flussi_standard();
    // The preferences stand before the command line, which overrides them.
    const auto riga =
        con_preferenze(std::vector<std::string>(argv + 1, argv + argc), opzioni_calc(), ambiente_del_processo());
    if (const auto* errore = std::get_if<std::string>(&riga)) {
        std::fprintf(stderr, "%s: %s\n", programma, errore->c_str());
        return 2;
    }
    const RigaConPreferenze& con_file = std::get<RigaConPreferenze>(riga);
    const std::vector<std::string_view> argomenti(con_file.argomenti.begin(), con_file.argomenti.end());
    auto esito = analizza_opzioni(argomenti);
    if (const auto* errore = std::get_if<std::string>(&esito)) return errore_riga_comando(*errore);
    if (std::get<Opzioni>(esito).comuni.aiuto) return stampa_e_termina(testo_aiuto(), programma);
    if (std::get<Opzioni>(esito).comuni.versione) return stampa_e_termina(testo_versione(programma), programma);
    // With --gps the fix's place goes in among the options, before the command line's own.
    auto con_gps = con_fix_gps(std::get<Opzioni>(esito), con_file.argomenti,
                               con_file.argomenti.size() - static_cast<std::size_t>(argc - 1), LettoreGpsd{});
    if (const auto* senza = std::get_if<EsitoEsecuzione>(&con_gps)) {
        if (senza->stato == 2) return errore_riga_comando(senza->errore);
        std::fprintf(stderr, "%s: %s\n", programma, senza->errore.c_str());
        return senza->stato;
    }
    Opzioni& opzioni = std::get<Opzioni>(con_gps);
    opzioni.longitudine_dal_file =
        std::ranges::find(con_file.chiavi_dal_file, "longitude") != con_file.chiavi_dal_file.end();

    static char memoria[1 << 16];
    std::setvbuf(stdout, memoria, _IOFBF, sizeof memoria);
    Disegno disegno;
    if (opzioni.png || opzioni.pdf) disegno = disegno_png(opzioni);
    // From here a signal to end is taken at the next record's end.
    raccogli_segnali_di_fine();
    const EsitoEsecuzione esito_calcolo =
        esegui_calcolo(opzioni, OrologioSistema{}, std::time(nullptr), stdout, disegno, ambiente_del_sistema());
    if (esito_calcolo.stato == 2) return errore_riga_comando(esito_calcolo.errore);
    if (!esito_calcolo.errore.empty()) std::fprintf(stderr, "%s: %s\n", programma, esito_calcolo.errore.c_str());
    return esito_calcolo.stato;
}
