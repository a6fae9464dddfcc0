// SPDX-License-Identifier: MIT
#include "app/riga_comando/flussi_standard.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace quorvane {

void prepara_flussi_standard() {
    for (int descrittore = STDIN_FILENO; descrittore <= STDERR_FILENO; ++descrittore) {
        if (::fcntl(descrittore, F_GETFD) != -1 || errno != EBADF) continue;
        // open() returns the lowest free number: this one, as the lower ones are open.
        const int aperto = ::open("/dev/null", O_RDONLY);
        if (aperto >= 0 && aperto != descrittore) {
            ::dup2(aperto, descrittore);
            ::close(aperto);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

bool lettore_fermato(int errore) { return errore == EPIPE; }

}  // namespace quorvane
