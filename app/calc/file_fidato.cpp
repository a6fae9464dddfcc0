// SPDX-License-Identifier: MIT
#include "app/calc/file_fidato.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace quorvane {
namespace {

// The folders and file of an absolute path, one name each.
std::vector<std::string> nomi(const std::string& percorso) {
    std::vector<std::string> parti;
    std::size_t i = 0;
    while (i < percorso.size()) {
        const std::size_t barra = percorso.find('/', i);
        const std::size_t fine = barra == std::string::npos ? percorso.size() : barra;
        // Empty names are dropped, so "/usr//bin/" gives "usr" and "bin", and "/" gives no names;
        // "." and ".." are kept as names.
        if (fine > i) parti.push_back(percorso.substr(i, fine - i));
        i = fine + 1;
    }
    return parti;
}

// Why the entry dove, described by st, could have been written by someone
// else; empty when it could not.
std::string sospetto(const struct stat& st, const std::string& dove) {
    // An empty dove stands for the file itself, spoken of as "it" because the caller puts its name
    // before the message.
    const std::string chi = dove.empty() ? std::string("it") : "the folder " + dove;
    if (st.st_uid != 0 && st.st_uid != ::geteuid())
        return chi + " belongs to user " + std::to_string(st.st_uid) + ", neither root nor the running user";
    // Linux shows a link's mode as 0777 and ignores it, so the write tests below would refuse any
    // link; its owner is what counts.
    if (S_ISLNK(st.st_mode)) return "";
    const bool cartella_sicura = S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
    if ((st.st_mode & S_IWOTH) && !cartella_sicura) return chi + " is writable by others";
    if ((st.st_mode & S_IWGRP) && !cartella_sicura) return chi + " is writable by its group";
    return "";
}

// Reads errno, so it has to follow the failed call with nothing between that could change it.
std::string errore_sistema(const std::string& dove) {
    return (dove.empty() ? std::string() : "the folder " + dove + ": ") + std::strerror(errno);
}

// Closes its descriptor at the end of the scope; -1 means that it holds none.
struct Descrittore {
    int fd = -1;
    ~Descrittore() {
        if (fd >= 0) ::close(fd);
    }
};

// The path as written: each folder on it, and each symbolic link met, which
// could otherwise send the walk elsewhere.
std::string sospetto_scritto(const std::string& percorso) {
    std::string prefisso;
    const std::vector<std::string> parti = nomi(percorso);
    struct stat st;
    // The root is looked at apart, since nomi gives no name for it.
    if (::lstat("/", &st) != 0) return errore_sistema("/");
    if (auto s = sospetto(st, "/"); !s.empty()) return s;
    for (std::size_t k = 0; k < parti.size(); ++k) {
        prefisso += "/" + parti[k];
        const bool ultimo = k + 1 == parti.size();
        if (::lstat(prefisso.c_str(), &st) != 0) return errore_sistema(ultimo ? "" : prefisso);
        if (auto s = sospetto(st, ultimo && !S_ISLNK(st.st_mode) ? "" : prefisso); !s.empty()) return s;
    }
    return "";
}

}  // namespace

// Two walks have to pass: the path as written, with lstat, then the resolved one, with openat. On
// success the caller owns the descriptor and must close it.
std::variant<int, std::string> apri_file_fidato(const std::string& percorso) {
    if (percorso.empty() || percorso.front() != '/') return std::string("its place is not an absolute path");
    if (auto s = sospetto_scritto(percorso); !s.empty()) return s;
    // With a null buffer realpath allocates the result with malloc, hence std::free as the
    // deleter.
    std::unique_ptr<char, decltype(&std::free)> reale(::realpath(percorso.c_str(), nullptr), &std::free);
    if (!reale) return std::string(std::strerror(errno));

    // The resolved path, walked from the root one name at a time without
    // following links: what is checked is what is opened.
    Descrittore cartella{::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (cartella.fd < 0) return errore_sistema("/");
    const std::vector<std::string> parti = nomi(reale.get());
    std::string dove;
    struct stat st;
    if (::fstat(cartella.fd, &st) != 0) return errore_sistema("/");
    if (auto s = sospetto(st, "/"); !s.empty()) return s;
    for (std::size_t k = 0; k < parti.size(); ++k) {
        const bool ultimo = k + 1 == parti.size();
        // O_PATH is enough to stat a folder and to open names below it, without read permission on
        // it. O_NONBLOCK keeps the open of a FIFO without a writer from waiting, as the file's
        // type is tested after the walk.
        const int modo =
            ultimo ? O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK : O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        Descrittore prossimo{::openat(cartella.fd, parti[k].c_str(), modo)};
        dove += "/" + parti[k];
        if (prossimo.fd < 0) {
            // The names come from realpath, so a link found here took its place after the path was
            // resolved.
            if (errno == ELOOP) return (ultimo ? std::string("it") : "the folder " + dove) + " is a symbolic link";
            return errore_sistema(ultimo ? "" : dove);
        }
        if (::fstat(prossimo.fd, &st) != 0) return errore_sistema(ultimo ? "" : dove);
        if (auto s = sospetto(st, ultimo ? "" : dove); !s.empty()) return s;
        // The entry just checked becomes the base of the next openat; the folder before it, now in
        // prossimo, is closed as the turn ends.
        std::swap(cartella.fd, prossimo.fd);
    }
    // st still describes the last entry opened. For the path "/" the loop does not run and st is
    // the root's, a folder, refused here.
    if (!S_ISREG(st.st_mode)) return std::string("it is not a regular file");
    const int fd = cartella.fd;
    // Takes the descriptor away from the destructor, which would otherwise close it before the
    // caller gets it.
    cartella.fd = -1;
    return fd;
}

}  // namespace quorvane
