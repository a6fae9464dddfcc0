// SPDX-License-Identifier: MIT
#include "app/calc/carica_immagine.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/calc/intestazione_elf.h"
#include "app/calc/modulo_fidato.h"

namespace quorvane {
namespace {

// The child's answer on the pipe, by its first byte: the picture is written;
// the module is refused, for the reason that follows; or the picture could
// not be written, for the line that follows.
constexpr char fatto = 'F', rifiutato = 'R', non_scritto = 'S';

// The largest module thought sane; the real one is well under a megabyte.
constexpr off_t dimensione_massima = off_t{256} << 20;

// The processor time the child may take: the largest picture takes a few
// seconds, a damaged module that loops is ended by SIGXCPU.
constexpr rlim_t secondi_massimi = 60;

std::string una_riga(std::string testo) {
    for (char& c : testo)
        if (c == '\n' || c == '\r') c = ' ';
    return testo;
}

// In the child: loads the module from its open descriptor, the file that was
// checked, and draws. The answer goes to the pipe.
[[noreturn]] void disegna_nel_figlio(int fd, int risposta, const RichiestaImmagine& richiesta) {
    const struct rlimit tempo = {secondi_massimi, secondi_massimi + 5};
    ::setrlimit(RLIMIT_CPU, &tempo);
    std::string motivo(1, rifiutato);
    const std::string nome = "/proc/self/fd/" + std::to_string(fd);
    void* modulo = ::dlopen(nome.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modulo) {
        // The loader names the file by its descriptor: the line names it already.
        const char* errore_caricatore = ::dlerror();
        std::string d = errore_caricatore ? errore_caricatore : "";
        if (d.rfind(nome + ": ", 0) == 0) d.erase(0, nome.size() + 2);
        motivo += d.empty() ? std::string("the dynamic loader refuses it") : una_riga(d);
    } else if (const auto* versione = static_cast<const char*>(::dlsym(modulo, simbolo_versione_modulo)); !versione) {
        motivo += std::string("it has no build mark ") + simbolo_versione_modulo + ": it is not this program's module";
    } else if (std::strcmp(versione, versione_modulo) != 0) {
        motivo += "it comes from another build (" + una_riga(std::string(versione).substr(0, 80)) +
                  ", this program is " + versione_modulo + ")";
    } else if (const auto disegna = reinterpret_cast<DisegnaPng>(::dlsym(modulo, simbolo_disegna_png)); !disegna) {
        motivo += std::string("it has no entry point ") + simbolo_disegna_png;
    } else {
        std::string errore;
        motivo = disegna(richiesta, errore) ? std::string(1, fatto) : non_scritto + una_riga(errore);
    }
    // Only this answer leaves the child: no exit handlers of the parent's.
    std::fflush(nullptr);
    const bool scritta = ::write(risposta, motivo.data(), motivo.size()) == static_cast<ssize_t>(motivo.size());
    ::_exit(scritta ? 0 : 1);
}

}  // namespace

bool disegna_png_con_modulo(const std::string& file, const RichiestaImmagine& richiesta, std::string& errore) {
    const std::string inizio = "cannot load the picture module " + file + ": ";
    auto aperto = apri_modulo_fidato(file);
    if (const auto* motivo = std::get_if<std::string>(&aperto)) {
        errore = inizio + *motivo;
        return false;
    }
    const int fd = std::get<int>(aperto);
    struct stat st;
    std::string motivo;
    if (::fstat(fd, &st) != 0)
        motivo = std::strerror(errno);
    else if (st.st_size > dimensione_massima)
        motivo = "it is " + std::to_string(st.st_size) + " bytes, too large to be the picture module";
    else if (auto difetto = difetto_elf(fd, st.st_size))
        motivo = *difetto;
    int tubo[2] = {-1, -1};
    if (motivo.empty() && ::pipe2(tubo, O_CLOEXEC) != 0) motivo = std::strerror(errno);
    if (!motivo.empty()) {
        ::close(fd);
        errore = inizio + motivo;
        return false;
    }

    // What the child writes to standard error is kept aside: passed on when it
    // answers, dropped when it dies or ends without an answer (the dynamic
    // loader's own complaint about a damaged file, say), since the one line then
    // says what happened and a crash report of a damaged module would bury it.
    const int errori_figlio = ::memfd_create("quorvane-calc-modulo", MFD_CLOEXEC);
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        if (errori_figlio >= 0) ::dup2(errori_figlio, STDERR_FILENO);
        disegna_nel_figlio(fd, tubo[1], richiesta);
    }
    const int errno_fork = errno;
    ::close(fd);
    ::close(tubo[1]);
    if (figlio < 0) {
        ::close(tubo[0]);
        errore = inizio + std::strerror(errno_fork);
        return false;
    }
    std::string risposta;
    char blocco[512];
    for (ssize_t n; (n = ::read(tubo[0], blocco, sizeof blocco)) != 0;) {
        if (n > 0)
            risposta.append(blocco, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    ::close(tubo[0]);
    int stato = 0;
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    if (errori_figlio >= 0) {
        if (!WIFSIGNALED(stato) && !risposta.empty()) {
            char testo[4096];
            for (off_t da = 0; const ssize_t n = ::pread(errori_figlio, testo, sizeof testo, da);) {
                if (n < 0 || ::write(STDERR_FILENO, testo, static_cast<std::size_t>(n)) != n) break;
                da += n;
            }
        }
        ::close(errori_figlio);
    }
    if (WIFSIGNALED(stato)) {
        errore = inizio + "it crashed (" + una_riga(::strsignal(WTERMSIG(stato))) + ")";
        return false;
    }
    if (risposta == std::string(1, fatto)) return true;
    if (risposta.size() > 1 && risposta[0] == non_scritto)
        errore = risposta.substr(1);
    else if (risposta.size() > 1 && risposta[0] == rifiutato)
        errore = inizio + risposta.substr(1);
    else
        errore = inizio + "it ended without drawing the picture";
    return false;
}

}  // namespace quorvane
