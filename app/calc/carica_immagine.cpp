// SPDX-License-Identifier: MIT
#include "app/calc/carica_immagine.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "app/riga_comando/citazione.h"

namespace quorvane {
namespace {

// The folder of the running program, from the kernel's own link to it.
std::string cartella_programma() {
    std::vector<char> percorso(4096);
    const ssize_t n = readlink("/proc/self/exe", percorso.data(), percorso.size() - 1);
    if (n <= 0) return ".";
    std::string testo(percorso.data(), static_cast<std::size_t>(n));
    const std::size_t barra = testo.rfind('/');
    return barra == std::string::npos ? std::string(".") : testo.substr(0, barra);
}

}  // namespace

bool disegna_png_con_modulo(const RichiestaImmagine& richiesta, std::string& errore) {
    const std::string cartella = cartella_programma();
    // Installed: the library folder as seen from the program's folder. In the
    // build tree the module stands beside the program.
    const std::string luoghi[] = {cartella + "/" QUORVANE_MODULI_DA_BIN "/" + file_modulo_immagine,
                                  cartella + "/" + file_modulo_immagine};
    std::string motivo;
    for (const std::string& luogo : luoghi) {
        if (access(luogo.c_str(), F_OK) != 0) continue;
        void* modulo = dlopen(luogo.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modulo) {
            const char* d = dlerror();
            motivo = d ? d : "unknown reason";
            continue;
        }
        const auto disegna = reinterpret_cast<DisegnaPng>(dlsym(modulo, simbolo_disegna_png));
        if (!disegna) {
            motivo = "it has no entry point " + std::string(simbolo_disegna_png);
            continue;
        }
        return disegna(richiesta, errore);
    }
    errore = "cannot load the picture module " + citato(luoghi[0]) + ": " +
             (motivo.empty() ? std::string("it is not installed") : citato(motivo));
    return false;
}

}  // namespace quorvane
