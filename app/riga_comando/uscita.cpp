// SPDX-License-Identifier: MIT
#include "app/riga_comando/uscita.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/riga_comando/flussi_standard.h"

namespace quorvane {

// Prints a program's closing text and turns the outcome into its exit status, checking the flush
// as well as the write, because buffered output may fail only when it is flushed.
int stampa_e_termina(std::string_view testo, std::string_view programma) {
    errno = 0;
    const bool scritto = std::fwrite(testo.data(), 1, testo.size(), stdout) == testo.size();
    const bool svuotato = std::fflush(stdout) == 0;
    if (scritto && svuotato && !std::ferror(stdout)) return 0;
    // Saved before further calls can change errno; zero means that no reason was given.
    const int motivo = errno;
    if (lettore_fermato(motivo)) return 0;
    std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n", static_cast<int>(programma.size()),
                 programma.data(), motivo ? std::strerror(motivo) : "write failed");
    return 1;
}

}  // namespace quorvane
