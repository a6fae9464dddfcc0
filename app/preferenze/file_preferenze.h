// SPDX-License-Identifier: MIT
#pragma once
// The preferences file that both programs read and the window writes: an INI
// file (the layout QSettings writes) with one group, [General], of lines
// "key=value". Read strictly, so that a slip in it is named with its line
// rather than silently dropped; written back line by line, so that the keys
// and the comments it does not set stay as they were.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvane {

struct VocePreferenze {
    std::string chiave, valore;
    int riga = 0;  // from 1; 0 for an entry not read from a file
};

struct FilePreferenze {
    std::string percorso;
    bool esiste = false;
    bool con_bom = false;            // began with a UTF-8 byte-order mark, kept when written back
    std::vector<std::string> righe;  // the text, a line each, without the line feeds
    std::vector<VocePreferenze> voci;

    const VocePreferenze* trova(std::string_view chiave) const;
};

// A file larger than this is no preferences file.
inline constexpr std::size_t dimensione_massima_preferenze = 64 * 1024;

// "preferences 'FILE'" and, where there is one, ", line N".
std::string luogo_preferenze(std::string_view percorso, int riga = 0);

// The file's entries, or one line that names the file (and the line) and says
// what is wrong: a folder or a device in its place, a file that cannot be read
// (the system's reason), one beyond dimensione_massima_preferenze, bytes that
// are not well-formed UTF-8 or are control characters (a byte-order mark at
// the start is no fault), a line that is neither a comment, "[General]" nor
// "key=value", another group, a key given twice. A file that does not exist
// has no entries, and is no error when `anche_assente`.
std::variant<FilePreferenze, std::string> leggi_file_preferenze(const std::string& percorso, bool anche_assente);

// The file's text with each key of `imposte` set to its value (in the line it
// had, else added to the end of [General]) and each key of `tolte` removed;
// every other line as it was.
std::string testo_aggiornato(const FilePreferenze& file, const std::vector<VocePreferenze>& imposte,
                             const std::vector<std::string>& tolte);

}  // namespace quorvane
