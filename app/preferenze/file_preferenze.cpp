// SPDX-License-Identifier: MIT
#include "app/preferenze/file_preferenze.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/riga_comando/citazione.h"

namespace quorvane {
namespace {

// Reads a small key=value file strictly into lines and entries, and composes its new text from
// them. The bytes are read under a size limit, then split into lines, then checked and parsed line
// by line, and the first fault ends the reading with a message that names the place. Each entry
// keeps the number of its line, and the rewriting uses that number to replace or drop the line. So
// the lines and the entries of one FilePreferenze must stay in step between reading and rewriting.
constexpr std::string_view gruppo_generale = "[General]";

// Trims spaces and tabs only. The result is a view into the argument, which must outlive it.
std::string_view senza_spazi(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return {};
    const auto fine = testo.find_last_not_of(" \t");
    return testo.substr(inizio, fine - inizio + 1);
}

// Expects a trimmed line. The test for emptiness comes first because front() needs a character.
bool commento(std::string_view riga) { return riga.empty() || riga.front() == '#' || riga.front() == ';'; }

// Well-formed UTF-8 with no control characters but the tab: what a person
// writes with an editor. None, or what is wrong.
std::optional<std::string> difetto_del_testo(std::string_view riga) {
    for (std::size_t i = 0; i < riga.size();) {
        unsigned c = 0;
        const std::size_t n = carattere_utf8(riga, i, c);
        // A length of 0 means no valid character starts here. The byte is counted from 1 in the
        // message.
        if (n == 0)
            return "not UTF-8 text (byte " + std::to_string(i + 1) + " of the line): is this a preferences file?";
        if ((c < 0x20 && c != '\t') || c == 0x7f) return std::string("not text (is this a preferences file?)");
        i += n;
    }
    return std::nullopt;
}

// A value written by QSettings in double quotes comes back without them.
std::string_view senza_virgolette(std::string_view valore) {
    // The length test keeps a lone quote from serving as both the opening and the closing one; ""
    // gives an empty value.
    if (valore.size() >= 2 && valore.front() == '"' && valore.back() == '"') return valore.substr(1, valore.size() - 2);
    return valore;
}

// Must be called before another system call can change errno.
std::string motivo_di_sistema() { return std::strerror(errno); }

// The whole file into `testo`; none, or why not.
std::optional<std::string> contenuto(const std::string& percorso, bool& esiste, std::string& testo) {
    const std::string luogo = luogo_preferenze(percorso);
    // Non-blocking, so that a FIFO in the file's place cannot hold the program.
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // Only ENOENT counts as absent. A file that is there but refuses to open, for want of
    // permission say, is an error and not an empty set of preferences.
    esiste = fd >= 0 || errno != ENOENT;
    if (!esiste) return std::nullopt;
    if (fd < 0) return luogo + ": cannot be read: " + motivo_di_sistema();
    struct stat info {};
    std::optional<std::string> errore;
    if (::fstat(fd, &info) != 0) {
        errore = luogo + ": cannot be read: " + motivo_di_sistema();
    } else if (S_ISDIR(info.st_mode)) {
        errore = luogo + " is a folder, not a file";
    } else if (!S_ISREG(info.st_mode)) {
        // A FIFO or a device, opened above without waiting, is turned away here before any read.
        errore = luogo + " is not a regular file";
    } else if (static_cast<std::size_t>(info.st_size) > dimensione_massima_preferenze) {
        errore = luogo + " is " + std::to_string(info.st_size) + " bytes long, more than a preferences file's " +
                 std::to_string(dimensione_massima_preferenze / 1024) + " KiB";
    } else {
        char blocco[8192];
        for (;;) {
            const ssize_t letti = ::read(fd, blocco, sizeof blocco);
            // A signal interrupted the read before any byte came: try again.
            if (letti < 0 && errno == EINTR) continue;
            if (letti < 0) errore = luogo + ": cannot be read: " + motivo_di_sistema();
            // Zero is the end of the file, a negative count the error just recorded.
            if (letti <= 0) break;
            testo.append(blocco, static_cast<std::size_t>(letti));
            // The file grew while it was read.
            if (testo.size() > dimensione_massima_preferenze) {
                errore = luogo + " is more than a preferences file's " +
                         std::to_string(dimensione_massima_preferenze / 1024) + " KiB";
                break;
            }
        }
    }
    ::close(fd);
    // Every outcome after a successful open passes through the close above, so the descriptor is
    // not leaked.
    return errore;
}

}  // namespace

// The pointer leads into voci and holds only until that vector changes.
const VocePreferenze* FilePreferenze::trova(std::string_view chiave) const {
    const auto trovata = std::find_if(voci.begin(), voci.end(), [&](const auto& v) { return v.chiave == chiave; });
    return trovata == voci.end() ? nullptr : &*trovata;
}

std::string luogo_preferenze(std::string_view percorso, int riga) {
    std::string luogo = "preferences " + citato(percorso);
    if (riga > 0) luogo += ", line " + std::to_string(riga);
    return luogo;
}

std::variant<FilePreferenze, std::string> leggi_file_preferenze(const std::string& percorso, bool anche_assente) {
    FilePreferenze file;
    file.percorso = percorso;
    std::string testo;
    if (auto errore = contenuto(percorso, file.esiste, testo)) return std::move(*errore);
    if (!file.esiste) {
        // The path is filled in and esiste is false, so the caller can still tell where the file
        // would be.
        if (anche_assente) return file;
        return luogo_preferenze(percorso) + " does not exist";
    }
    // The byte-order mark some editors put first says only that the text is UTF-8.
    constexpr std::string_view segno_utf8 = "\xef\xbb\xbf";
    // The mark is taken off before the split, or the first line would not compare equal to
    // "[General]".
    file.con_bom = testo.starts_with(segno_utf8);
    if (file.con_bom) testo.erase(0, segno_utf8.size());

    for (std::size_t inizio = 0; inizio < testo.size();) {
        // A last line without a line feed ends at the end of the text. One with it adds no empty
        // line after: "a\nb\n" gives two lines.
        const std::size_t fine = std::min(testo.find('\n', inizio), testo.size());
        std::string riga = testo.substr(inizio, fine - inizio);
        // Without this the CR of a CRLF file would be refused as a control character.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        file.righe.push_back(riga);
        inizio = fine + 1;
    }

    for (std::size_t i = 0; i < file.righe.size(); ++i) {
        // Line numbers are the index plus one; testo_aggiornato takes the one off again.
        const int numero = static_cast<int>(i) + 1;
        const std::string luogo = luogo_preferenze(percorso, numero);
        if (const auto difetto = difetto_del_testo(file.righe[i])) return luogo + ": " + *difetto;
        const std::string_view riga = senza_spazi(file.righe[i]);
        if (commento(riga) || riga == gruppo_generale) continue;
        // The line is not empty here, since commento has already taken empty ones.
        if (riga.front() == '[')
            return luogo + ": the group " + citato(riga) + " is not known: the file has only " +
                   std::string(gruppo_generale);
        // The first "=" divides, so a value may hold others: "a=b=c" is key "a" with value "b=c".
        const std::size_t uguale = riga.find('=');
        if (uguale == std::string_view::npos || senza_spazi(riga.substr(0, uguale)).empty())
            return luogo + ": " + citato(riga) + " is not key=value";
        // Blanks go before the quotes do, so blanks inside the quotes are kept.
        VocePreferenze voce{std::string(senza_spazi(riga.substr(0, uguale))),
                            std::string(senza_virgolette(senza_spazi(riga.substr(uguale + 1)))), numero};
        // Looked up before the entry is added, or it would find itself.
        if (const VocePreferenze* prima = file.trova(voce.chiave))
            return luogo + ": key " + citato(voce.chiave) + " is given again (first on line " +
                   std::to_string(prima->riga) + ")";
        file.voci.push_back(std::move(voce));
    }
    return file;
}

std::string testo_aggiornato(const FilePreferenze& file, const std::vector<VocePreferenze>& imposte,
                             const std::vector<std::string>& tolte) {
    const auto riga_di = [](const VocePreferenze& v) { return v.chiave + "=" + v.valore; };
    std::vector<std::string> righe = file.righe;
    // Lines to drop are only marked, because erasing them would shift the line numbers that the
    // entries hold.
    std::vector<bool> via(righe.size(), false);
    std::vector<VocePreferenze> nuove;
    for (const VocePreferenze& voce : imposte) {
        // The old line is replaced whole, at its own place; a key the file lacks waits in nuove.
        if (const VocePreferenze* vecchia = file.trova(voce.chiave))
            righe[static_cast<std::size_t>(vecchia->riga - 1)] = riga_di(voce);
        else
            nuove.push_back(voce);
    }
    // A key that is not in the file is passed over. An existing key both set and removed ends up
    // removed, as its line is marked.
    for (const std::string& chiave : tolte)
        if (const VocePreferenze* vecchia = file.trova(chiave)) via[static_cast<std::size_t>(vecchia->riga - 1)] = true;

    // New keys go at the end of [General]: the file has no other group.
    const bool ha_gruppo =
        std::any_of(righe.begin(), righe.end(), [](const std::string& r) { return senza_spazi(r) == gruppo_generale; });
    std::string testo = file.con_bom ? "\xef\xbb\xbf" : "";
    // With no header in the file one goes first, so that the old lines and the new keys all fall
    // under it.
    if (!ha_gruppo) testo += std::string(gruppo_generale) + "\n";
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (!via[i]) testo += righe[i] + "\n";
    for (const VocePreferenze& voce : nuove) testo += riga_di(voce) + "\n";
    return testo;
}

}  // namespace quorvane
