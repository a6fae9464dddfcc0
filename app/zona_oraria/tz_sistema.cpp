// SPDX-License-Identifier: MIT
#include "app/zona_oraria/tz_sistema.h"

#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/riga_comando/citazione.h"
#include "app/zona_oraria/citta_zona.h"
#include "app/zona_oraria/nomi_zone.h"

namespace quorvane {
namespace {

bool cifra(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool lettera(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// A file of the zone database by that name.
bool file_di_zona(std::string_view nome) {
    if (nome.empty()) return false;
    std::filesystem::path file(nome);
    if (!file.is_absolute()) file = cartella_zone() / file;
    std::error_code errore;
    return std::filesystem::is_regular_file(file, errore);
}

// The pieces of a POSIX TZ rule (IEEE Std 1003.1, 8.3), each taken from the
// front of the text; false when the piece is not there.
struct Regola {
    std::string_view t;

    bool numero(int massimo, int& n) {
        std::size_t i = 0;
        n = 0;
        while (i < t.size() && cifra(t[i]) && i < 3) n = n * 10 + (t[i++] - '0');
        t.remove_prefix(i);
        return i > 0 && n <= massimo;
    }
    bool segno() {
        if (!t.empty() && (t[0] == '+' || t[0] == '-')) return t.remove_prefix(1), true;
        return false;
    }
    bool carattere(char c) {
        if (!t.empty() && t[0] == c) return t.remove_prefix(1), true;
        return false;
    }
    // Three letters or more, or anything of letters, digits and signs between < and >.
    bool nome() {
        std::size_t n = 0;
        if (carattere('<')) {
            while (n < t.size() && (std::isalnum(static_cast<unsigned char>(t[n])) || t[n] == '+' || t[n] == '-')) ++n;
            if (n < 3 || n >= t.size() || t[n] != '>') return false;
            t.remove_prefix(n + 1);
            return true;
        }
        while (n < t.size() && lettera(t[n])) ++n;
        t.remove_prefix(n);
        return n >= 3;
    }
    // [+-]hh[:mm[:ss]]; the hours of the time of a change reach 167.
    bool ore(int massime) {
        segno();
        int n = 0;
        if (!numero(massime, n)) return false;
        for (int parte = 0; parte < 2 && carattere(':'); ++parte)
            if (!numero(59, n)) return false;
        return true;
    }
    // Jn, n or Mm.w.d, with an optional /time.
    bool data() {
        int n = 0;
        if (carattere('J')) {
            if (!numero(365, n) || n < 1) return false;
        } else if (carattere('M')) {
            if (!numero(12, n) || n < 1 || !carattere('.') || !numero(5, n) || n < 1 || !carattere('.') ||
                !numero(6, n))
                return false;
        } else if (!numero(365, n)) {
            return false;
        }
        return !carattere('/') || ore(167);
    }
    bool intera() {
        if (!nome() || !ore(24)) return false;
        if (t.empty()) return true;
        if (!nome()) return false;
        if (!t.empty() && t[0] != ',' && !ore(24)) return false;
        if (t.empty()) return true;
        return carattere(',') && data() && carattere(',') && data() && t.empty();
    }
};

// The file TZ names, as the C library finds it: a name under the folder, or a path.
std::string_view file_del_tz(std::string_view valore) { return valore.front() == ':' ? valore.substr(1) : valore; }

// A TZ that tzdata knows by name: one of its zones or links, as a name or as
// the path to its file in the folder.
bool nome_di_tzdata(std::string_view file) {
    std::string nome(file);
    const std::string radice = cartella_zone().generic_string() + "/";
    if (nome.starts_with(radice)) nome.erase(0, radice.size());
    return zona_di_tzdata(nome, cartella_zone()).has_value();
}

}  // namespace

bool tz_valido(const char* tz) {
    if (!tz || !*tz) return true;
    const std::string_view valore(tz);
    if (valore.front() == ':') return file_di_zona(valore.substr(1));
    return file_di_zona(valore) || Regola{valore}.intera();
}

std::optional<std::string> avviso_tz(const char* tz) {
    if (!tz || !*tz) return std::nullopt;
    const std::string_view valore(tz);
    const std::string_view file = file_del_tz(valore);
    if (!tz_valido(tz))
        return "TZ " + citato(tz) +
               " names no time zone and is no POSIX rule: its clock is taken as Universal Time; set TZ to a zone "
               "such as Europe/Rome, or give --tz";
    // A file of the database that is no zone's name ("posixrules", "right/Europe/Rome"):
    // the C library reads it, but it stands for no place.
    if (file_di_zona(file) && !nome_di_tzdata(file) && (valore.front() == ':' || !Regola{valore}.intera())) {
        const auto vicina = zona_piu_vicina(file, cartella_zone());
        return "TZ " + citato(tz) + " is a file of the zone database, not a zone that tzdata names: set TZ to " +
               (vicina ? *vicina : std::string("a zone such as Europe/Rome")) + ", or give --tz";
    }
    return std::nullopt;
}

}  // namespace quorvane
