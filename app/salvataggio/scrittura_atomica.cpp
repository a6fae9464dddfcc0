// SPDX-License-Identifier: MIT
#include "app/salvataggio/scrittura_atomica.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// A new, empty file in the folder, readable and writable as the umask allows,
// with a name no one else holds. The name begins with a dot, so that a listing
// of the folder does not show it while it is being written; a part of the
// target's name in it tells a person whose it is if a crash leaves it behind.
int crea_temporaneo(const Percorso& percorso, std::string& temporaneo) {
    static thread_local std::mt19937_64 casuale{std::random_device{}()};
    const std::string radice = percorso.cartella + "/." + percorso.nome.substr(0, 64) + ".";
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        char suffisso[24];
        std::snprintf(suffisso, sizeof suffisso, "%012llx.tmp",
                      static_cast<unsigned long long>(casuale() & 0xffffffffffffULL));
        temporaneo = radice + suffisso;
        const int descrittore = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descrittore >= 0 || errno != EEXIST) return descrittore;
    }
    return -1;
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

std::optional<std::string> scrivi_atomicamente(const std::string& file, std::string_view dati) {
    if (file.empty()) return std::string("the file name is empty");
    std::string reale;
    struct stat stato {};
    bool esiste = false;
    if (auto rifiuto = destinazione(file, reale, stato, esiste)) return rifiuto;

    const Percorso percorso = dividi(reale);
    std::string temporaneo;
    const int descrittore = crea_temporaneo(percorso, temporaneo);
    if (descrittore < 0) return perche("cannot create a file in its folder", errno);

    std::optional<std::string> errore;
    if (esiste && ::fchmod(descrittore, stato.st_mode & 07777) != 0) {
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
