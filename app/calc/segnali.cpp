// SPDX-License-Identifier: MIT
#include "app/calc/segnali.h"

#include <csignal>

namespace quorvane {
namespace {

// The handler and the main flow share these two variables, hence volatile sig_atomic_t, which a
// signal handler may read and write.
volatile std::sig_atomic_t ricevuto = 0;
volatile std::sig_atomic_t figlio = 0;

constexpr int segnali_di_fine[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void al_segnale(int segnale) {
    // The first signal decides the exit status, so a later one of another kind does not replace
    // it, though it is still passed on to the child.
    if (ricevuto == 0) ricevuto = segnale;
    if (figlio > 0) ::kill(static_cast<pid_t>(figlio), segnale);
}

sigset_t insieme_di_fine() {
    sigset_t insieme;
    sigemptyset(&insieme);
    for (const int s : segnali_di_fine) sigaddset(&insieme, s);
    return insieme;
}

}  // namespace

void raccogli_segnali_di_fine() {
    struct sigaction azione {};
    azione.sa_handler = al_segnale;
    // Writes and waits go on after the handler: the record being written is
    // finished. The handler is then the default again, for a second signal.
    azione.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&azione.sa_mask);
    for (const int s : segnali_di_fine) {
        struct sigaction prima {};
        if (::sigaction(s, nullptr, &prima) == 0 && prima.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &azione, nullptr);
    }
}

void segnali_di_fine_predefiniti() {
    for (const int s : segnali_di_fine) {
        struct sigaction prima {};
        if (::sigaction(s, nullptr, &prima) == 0 && prima.sa_handler == al_segnale) ::signal(s, SIG_DFL);
    }
}

int segnale_di_fine() { return ricevuto; }

void inoltra_segnali_a(pid_t pid) {
    // With the signals blocked, the handler cannot run between setting figlio and reading
    // ricevuto, which could send the child the same signal twice. The earlier mask is then put
    // back rather than the signals unblocked, so a call made under a SegnaliTrattenuti leaves them
    // held.
    const sigset_t fine = insieme_di_fine();
    sigset_t prima;
    ::sigprocmask(SIG_BLOCK, &fine, &prima);
    figlio = pid;
    if (pid > 0 && ricevuto != 0) ::kill(pid, ricevuto);
    ::sigprocmask(SIG_SETMASK, &prima, nullptr);
}

SegnaliTrattenuti::SegnaliTrattenuti() {
    const sigset_t fine = insieme_di_fine();
    ::sigprocmask(SIG_BLOCK, &fine, &prima_);
}

SegnaliTrattenuti::~SegnaliTrattenuti() { ::sigprocmask(SIG_SETMASK, &prima_, nullptr); }

}  // namespace quorvane
