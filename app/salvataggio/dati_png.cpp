// SPDX-License-Identifier: MIT
#include "app/salvataggio/dati_png.h"

#include <unistd.h>

#include "app/riga_comando/flussi_standard.h"
#include "app/salvataggio/scrittura_atomica.h"

namespace quorvane {

// Routes encoded bytes either through the atomic replacement or straight to standard output, where
// a failure can come after part of the picture has already gone out.
std::optional<std::string> scrivi_dati_png(std::string_view png, const std::string& file) {
    if (file != "-") return scrivi_atomicamente(file, png);
    if (::isatty(STDOUT_FILENO)) return std::string("standard output is a terminal: send it to a file or a pipe");
    int codice = 0;
    auto errore = scrivi_tutto(STDOUT_FILENO, png, &codice);
    // codice tells a stopped reader from a real failure.
    if (errore && lettore_fermato(codice)) return std::nullopt;
    return errore;
}

}  // namespace quorvane
