// SPDX-License-Identifier: MIT
#include "app/salvataggio/scrittura_atomica.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>

namespace quorvane {
namespace {

std::string perche(const char* passo, int errore) { return std::string(passo) + ": " + std::strerror(errore); }

struct Percorso {
    std::string cartella;  // "." for a bare name
    std::string nome;
};

Percorso dividi(const std::string& file) {
    const std::size_t barra = file.rfind('/');
    if (barra == std::string::npos) return {".", file};
    return {barra == 0 ? "/" : file.substr(0, barra), file.substr(barra + 1)};
}

// The file that the rename must replace, or why the target is refused. A link
// is followed to the file it names, so that the link itself survives.
std::optional<std::string> destinazione(const std::string& file, std::string& reale, struct stat& stato, bool& esiste) {
    reale = file;
    esiste = false;
    struct stat collegamento {};
    if (::lstat(file.c_str(), &collegamento) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return perche("cannot look at it", errno);
    }
    if (::stat(file.c_str(), &stato) != 0) {
        if (errno == ENOENT) return std::string("it is a symbolic link to nothing");
        return perche("cannot look at it", errno);
    }
    if (S_ISDIR(stato.st_mode)) return std::string("it is a folder");
    if (!S_ISREG(stato.st_mode)) return std::string("it is not a regular file");
    // A new file renamed over one of several names of a file would leave the
    // others on the old one; written in place, a crash or a full disk would
    // leave it half written. Neither keeps what the caller was promised.
    if (stato.st_nlink > 1) {
        errno = EMLINK;  // for a caller that names the reason in its own words
        return "it has " + std::to_string(stato.st_nlink) +
               " hard links, which a new file would split: not replaced (a symbolic link would be kept)";
    }
    esiste = true;
    if (S_ISLNK(collegamento.st_mode)) {
        char risolto[PATH_MAX];
        if (::realpath(file.c_str(), risolto) == nullptr) return perche("cannot follow the link", errno);
        reale = risolto;
    }
    // A rename needs only the folder's permission: a file its owner made
    // read-only must not be replaced by one that could not be written into it.
    if (::access(reale.c_str(), W_OK) != 0) return perche("it cannot be written", errno);
    return std::nullopt;
}

// ".NAME." : the start of every new file's name for a target. A part of the
// target's name in it tells a person whose it is if a crash leaves it behind.
std::string radice_temporanei(const Percorso& percorso) {
    std::string radice(1, '.');
    radice.append(percorso.nome, 0, 64);
    radice += '.';
    return radice;
}

// A new, empty file in the folder, with a name no one else holds, made with
// `modo` (the target's permissions, narrowed by the umask until they are set
// whole): never readable by more people than the target is. The name begins
// with a dot, so that a listing of the folder does not show it while it is
// being written, and holds the writer's process number, so that a later
// writer can tell one left by a crash: ".NAME.PID-RANDOM.tmp".
int crea_temporaneo(const Percorso& percorso, mode_t modo, std::string& temporaneo) {
    static thread_local std::mt19937_64 casuale{std::random_device{}()};
    const std::string radice = percorso.cartella + "/" + radice_temporanei(percorso) + std::to_string(::getpid()) + "-";
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        char suffisso[24];
        std::snprintf(suffisso, sizeof suffisso, "%08llx.tmp",
                      static_cast<unsigned long long>(casuale() & 0xffffffffULL));
        temporaneo = radice + suffisso;
        const int descrittore = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
        if (descrittore >= 0 || errno != EEXIST) return descrittore;
    }
    return -1;
}

// The process number in a name of ours for this target, or none.
std::optional<pid_t> processo_del_temporaneo(std::string_view nome, std::string_view radice) {
    if (!nome.starts_with(radice) || !nome.ends_with(".tmp")) return std::nullopt;
    nome.remove_prefix(radice.size());
    nome.remove_suffix(4);
    const std::size_t trattino = nome.find('-');
    if (trattino == 0 || trattino == std::string_view::npos || trattino > 9 || nome.size() - trattino != 9)
        return std::nullopt;
    pid_t processo = 0;
    for (const char c : nome.substr(0, trattino)) {
        if (c < '0' || c > '9') return std::nullopt;
        processo = processo * 10 + (c - '0');
    }
    for (const char c : nome.substr(trattino + 1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return processo;
}

// The new files of earlier writers of this target that a crash or a kill
// left behind: those of a process that is gone, untouched for a minute. A
// file that cannot be removed stays; it harms no one.
void togli_temporanei_abbandonati(const Percorso& percorso) {
    DIR* cartella = ::opendir(percorso.cartella.c_str());
    if (cartella == nullptr) return;
    const std::string radice = radice_temporanei(percorso);
    const std::time_t adesso = std::time(nullptr);
    while (const dirent* voce = ::readdir(cartella)) {
        const auto processo = processo_del_temporaneo(voce->d_name, radice);
        if (!processo || *processo == ::getpid()) continue;
        if (::kill(*processo, 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to know
        struct stat stato {};
        if (::fstatat(::dirfd(cartella), voce->d_name, &stato, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(stato.st_mode) || adesso - stato.st_mtime < 60) continue;
        ::unlinkat(::dirfd(cartella), voce->d_name, 0);
    }
    ::closedir(cartella);
}

// The new file takes the target's owner and group when they are not the
// writer's (root saving a user's file): none, or why it cannot.
std::optional<std::string> come_il_proprietario(int descrittore, const struct stat& stato) {
    const bool altro_utente = stato.st_uid != ::geteuid();
    if (!altro_utente && stato.st_gid == ::getegid()) return std::nullopt;
    if (::fchown(descrittore, altro_utente ? stato.st_uid : static_cast<uid_t>(-1), stato.st_gid) == 0)
        return std::nullopt;
    const int errore = errno;
    return perche(("cannot give the new file the old one's owner (user " + std::to_string(stato.st_uid) + ", group " +
                   std::to_string(stato.st_gid) + ")")
                      .c_str(),
                  errore);
}

// The rename is on the disk only once the folder is: asked for, but a folder
// that cannot be flushed (some file systems refuse) does not undo a done write.
void sincronizza_cartella(const std::string& cartella) {
    const int descrittore = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descrittore < 0) return;
    ::fsync(descrittore);
    ::close(descrittore);
}

}  // namespace

std::optional<std::string> scrivi_tutto(int descrittore, std::string_view dati, int* codice) {
    const auto fallito = [codice](int errore) {
        if (codice) *codice = errore;
        return perche("writing failed", errore);
    };
    while (!dati.empty()) {
        const ssize_t scritti = ::write(descrittore, dati.data(), dati.size());
        if (scritti < 0) {
            if (errno == EINTR) continue;
            return fallito(errno);
        }
        // Nothing taken and no error: a descriptor that will never take more.
        if (scritti == 0) return fallito(EIO);
        dati.remove_prefix(static_cast<std::size_t>(scritti));
    }
    return std::nullopt;
}

std::optional<std::string> scrivi_atomicamente(const std::string& file, std::string_view dati, bool della_cartella) {
    if (file.empty()) return std::string("the file name is empty");
    std::string reale;
    struct stat stato {};
    bool esiste = false;
    if (auto rifiuto = destinazione(file, reale, stato, esiste)) return rifiuto;

    const Percorso percorso = dividi(reale);
    std::string temporaneo;
    togli_temporanei_abbandonati(percorso);
    const mode_t modo = esiste ? stato.st_mode & 0777 : 0666;
    const int descrittore = crea_temporaneo(percorso, modo, temporaneo);
    if (descrittore < 0) return perche("cannot create a file in its folder", errno);

    // The owner first: a change of owner clears the set-user-ID bits.
    std::optional<std::string> errore;
    struct stat cartella {};
    if (esiste)
        errore = come_il_proprietario(descrittore, stato);
    else if (della_cartella && ::geteuid() == 0 && ::stat(percorso.cartella.c_str(), &cartella) == 0)
        errore = come_il_proprietario(descrittore, cartella);
    if (!errore && esiste && ::fchmod(descrittore, stato.st_mode & 07777) != 0) {
        errore = perche("cannot give the new file the old one's permissions", errno);
    }
    if (!errore) errore = scrivi_tutto(descrittore, dati);
    if (!errore && ::fsync(descrittore) != 0) errore = perche("flushing to the disk failed", errno);
    // close() reports the errors of writes that a network file system delays.
    if (::close(descrittore) != 0 && !errore) errore = perche("closing the file failed", errno);
    if (!errore && ::rename(temporaneo.c_str(), reale.c_str()) != 0) {
        errore = perche("cannot put the new file in its place", errno);
    }
    if (errore) {
        ::unlink(temporaneo.c_str());
        return errore;
    }
    sincronizza_cartella(percorso.cartella);
    return std::nullopt;
}

}  // namespace quorvane
