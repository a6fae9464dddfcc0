// SPDX-License-Identifier: MIT
#include "app/calc/programma_immagine.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/calc/file_fidato.h"
#include "app/calc/segnali.h"
#include "app/riga_comando/citazione.h"
#include "app/salvataggio/dati_png.h"
#include "app/salvataggio/scrittura_atomica.h"

extern char** environ;

namespace quorvane {
namespace {

// The processor time the child may take: the largest picture takes a few
// seconds; a damaged program that loops is ended by SIGXCPU.
constexpr rlim_t secondi_massimi = 60;

// More than the largest picture's PNG (8192 x 8192 pixels of four bytes, which
// a reticle's PNG never comes near): a program that gives more is not ours.
constexpr std::size_t byte_massimi = std::size_t{8192} * 8192 * 4 + (std::size_t{1} << 20);

constexpr std::string_view firma_png = "\x89PNG\r\n\x1a\n";
constexpr std::string_view firma_pdf = "%PDF-";

// What the child wrote to standard error, up to a few kilobytes.
std::string letto(int fd) {
    std::string testo;
    char blocco[4096];
    for (off_t da = 0; testo.size() < 4 * sizeof blocco;) {
        const ssize_t n = ::pread(fd, blocco, sizeof blocco, da);
        if (n <= 0) break;
        testo.append(blocco, static_cast<std::size_t>(n));
        da += n;
    }
    return testo;
}

// The last line that says something, as one line.
std::string ultima_riga(std::string_view testo) {
    while (!testo.empty() && (testo.back() == '\n' || testo.back() == '\r')) testo.remove_suffix(1);
    if (const std::size_t a_capo = testo.find_last_of("\r\n"); a_capo != std::string_view::npos)
        testo.remove_prefix(a_capo + 1);
    return std::string(testo);
}

void chiudi(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void esegui_nel_figlio(int programma, char* const* argomenti, pid_t genitore, int png, int errori,
                                    int esito_exec, int ingresso) {
    segnali_di_fine_predefiniti();
    // Ended with this program, however it ends; and not run at all if it
    // ended already.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != genitore) ::_exit(127);
    const struct rlimit tempo = {secondi_massimi, secondi_massimi + 5};
    ::setrlimit(RLIMIT_CPU, &tempo);
    if (::dup2(png, STDOUT_FILENO) < 0 || (errori >= 0 && ::dup2(errori, STDERR_FILENO) < 0) ||
        (ingresso >= 0 && ::dup2(ingresso, STDIN_FILENO) < 0)) {
        const int e = errno;
        [[maybe_unused]] const ssize_t scritti = ::write(esito_exec, &e, sizeof e);
        ::_exit(127);
    }
    sigset_t tutti;
    sigemptyset(&tutti);
    ::sigprocmask(SIG_SETMASK, &tutti, nullptr);
    // The file that was checked is the file run; left open for it, so that a
    // script's interpreter can read it.
    ::fcntl(programma, F_SETFD, 0);
    ::execveat(programma, "", argomenti, environ, AT_EMPTY_PATH);
    const int e = errno;
    [[maybe_unused]] const ssize_t scritti = ::write(esito_exec, &e, sizeof e);
    ::_exit(127);
}

}  // namespace

std::string file_programma_immagine() {
    std::error_code errore;
    const std::filesystem::path questo = std::filesystem::read_symlink("/proc/self/exe", errore);
    if (errore) return {};
    return (questo.parent_path() / QUORVANE_PROGRAMMA_IMMAGINE).lexically_normal().string();
}

EsitoEsecuzione disegna_png(const std::string& programma, const RichiestaImmagine& richiesta, const std::string& file) {
    const std::string inizio = "cannot run the picture program " + programma + ": ";
    if (programma.empty()) return {1, inizio + "this program's own file cannot be found (/proc/self/exe)"};
    auto aperto = apri_file_fidato(programma);
    if (const auto* motivo = std::get_if<std::string>(&aperto)) return {1, inizio + *motivo};
    int fd = std::get<int>(aperto);

    std::vector<std::string> testi = argomenti_immagine(richiesta);
    testi.insert(testi.begin(), "quorvane-calc-immagine");
    std::vector<char*> argomenti;
    for (std::string& t : testi) argomenti.push_back(t.data());
    argomenti.push_back(nullptr);

    // The PNG comes on one pipe; the other says why exec failed, and closes
    // unwritten when it did not. What the child writes to standard error is
    // kept aside: its last line says why it made no picture.
    int png[2] = {-1, -1}, esito_exec[2] = {-1, -1};
    int errori = ::memfd_create("quorvane-calc-immagine", MFD_CLOEXEC);
    // A series' track, too long for the arguments, is the child's standard input.
    int ingresso = -1;
    if (richiesta.traccia) {
        ingresso = ::memfd_create("quorvane-calc-traccia", MFD_CLOEXEC);
        if (ingresso < 0 || scrivi_tutto(ingresso, testo_traccia(*richiesta.traccia)) ||
            ::lseek(ingresso, 0, SEEK_SET) != 0) {
            const int e = errno;
            for (int* d : {&ingresso, &errori, &fd}) chiudi(*d);
            return {1, inizio + std::strerror(e)};
        }
    }
    if (::pipe2(png, O_CLOEXEC) != 0 || ::pipe2(esito_exec, O_CLOEXEC) != 0) {
        const int e = errno;
        for (int* d : {&png[0], &png[1], &esito_exec[0], &esito_exec[1], &errori, &fd, &ingresso}) chiudi(*d);
        return {1, inizio + std::strerror(e)};
    }

    pid_t figlio;
    {
        // A signal that comes while the child is made reaches it all the same.
        SegnaliTrattenuti trattenuti;
        const pid_t genitore = ::getpid();
        figlio = ::fork();
        if (figlio == 0) esegui_nel_figlio(fd, argomenti.data(), genitore, png[1], errori, esito_exec[1], ingresso);
        if (figlio > 0) inoltra_segnali_a(figlio);
    }
    const int errno_fork = errno;
    chiudi(fd);
    chiudi(ingresso);
    chiudi(png[1]);
    chiudi(esito_exec[1]);
    if (figlio < 0) {
        for (int* d : {&png[0], &esito_exec[0], &errori}) chiudi(*d);
        return {1, inizio + std::strerror(errno_fork)};
    }

    int errno_exec = 0;
    for (ssize_t n; (n = ::read(esito_exec[0], &errno_exec, sizeof errno_exec)) < 0 && errno == EINTR;) {
    }
    chiudi(esito_exec[0]);
    std::string dati;
    bool troppi = false;
    char blocco[1 << 16];
    for (ssize_t n; (n = ::read(png[0], blocco, sizeof blocco)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        dati.append(blocco, static_cast<std::size_t>(n));
        if (dati.size() > byte_massimi) {
            troppi = true;
            ::kill(figlio, SIGKILL);
            break;
        }
    }
    chiudi(png[0]);
    int stato = 0;
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    inoltra_segnali_a(0);
    const std::string uscita_errori = errori >= 0 ? letto(errori) : std::string();
    chiudi(errori);

    if (const int segnale = segnale_di_fine()) return {128 + segnale, ""};
    if (errno_exec != 0) return {1, inizio + std::strerror(errno_exec)};
    if (troppi) return {1, inizio + "it gives more than a picture: it is not quorvane-calc's picture program"};
    if (WIFSIGNALED(stato)) return {1, inizio + "it crashed (" + std::string(::strsignal(WTERMSIG(stato))) + ")"};
    const int codice = WEXITSTATUS(stato);
    const std::string dove = file == "-" ? std::string("standard output") : citato(file);
    const std::string riga = ultima_riga(uscita_errori);
    if (codice == 1 && !riga.empty()) return {1, "cannot write the picture to " + dove + ": " + riga};
    if (codice == 2 && !riga.empty()) return {1, inizio + riga};
    if (codice != 0 || !std::string_view(dati).starts_with(richiesta.carta ? firma_pdf : firma_png))
        return {1, inizio + "it ended (status " + std::to_string(codice) +
                       ") without a picture: it is not quorvane-calc's picture program"};
    // What it said besides, a warning of Qt's say, is passed on.
    scrivi_tutto(STDERR_FILENO, uscita_errori);

    // From here a file is put in its place whatever comes: it is either the
    // old one or the whole new one, never a half, and no temporary file stays.
    // Standard output takes what a reader reads, as long as it reads.
    std::optional<SegnaliTrattenuti> trattenuti;
    if (file != "-") trattenuti.emplace();
    if (const int segnale = segnale_di_fine()) return {128 + segnale, ""};
    if (const auto motivo = scrivi_dati_png(dati, file))
        return {1, "cannot write the picture to " + dove + ": " + *motivo};
    return {};
}

}  // namespace quorvane
