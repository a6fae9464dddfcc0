// SPDX-License-Identifier: MIT
#include "app/zona_oraria/nomi_zone.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "app/distanza_testi.h"
#include "app/zona_oraria/citta_zona.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// Far beyond tzdata.zi (about 110 kB, with the back zones).
constexpr std::size_t elenco_massimo = 8 << 20;

// A name as tzdata writes them: parts of letters, digits, '_', '+' and '-'
// between single slashes, none of them "." or "..".
bool nome_pulito(std::string_view nome) {
    if (nome.empty() || nome.size() > 255) return false;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t barra = nome.find('/', inizio);
        const std::string_view parte = nome.substr(inizio, barra == std::string_view::npos ? barra : barra - inizio);
        if (parte.empty() || parte == "." || parte == "..") return false;
        for (const char c : parte)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '+' && c != '-') return false;
        if (barra == std::string_view::npos) return true;
        inizio = barra + 1;
    }
}

// Files of the folder that are no zone's name: the folders of the other
// forms of the data, the default rules for POSIX TZ values, the system's own
// zone, and the zone of a clock that was never set.
bool escluso(std::string_view nome) {
    return nome.starts_with("posix/") || nome.starts_with("right/") || nome == "posix" || nome == "right" ||
           nome == "posixrules" || nome == "localtime" || nome == "Factory";
}

// A compiled zone: its file starts with the TZif magic (RFC 8536).
bool file_tzif(const fs::path& file) {
    std::error_code errore;
    if (!fs::is_regular_file(file, errore)) return false;
    std::ifstream in(file, std::ios::binary);
    char magia[4] = {};
    return in.read(magia, sizeof magia) && std::string_view(magia, sizeof magia) == "TZif";
}

// The names of the folder and the zone each stands for.
struct Elenco {
    std::map<std::string, std::string, std::less<>> zona_di;
    std::vector<std::pair<std::string, std::string>> collegamenti;  // as tzdata.zi lists them
    bool da_tzdata = false;
};

Elenco leggi_elenco(const fs::path& cartella) {
    Elenco e;
    const auto testo = testo_file_zone(cartella / "tzdata.zi", elenco_massimo);
    if (!testo) return e;
    e.da_tzdata = true;
    std::string_view resto = *testo;
    std::map<std::string, std::string, std::less<>> bersaglio;
    while (!resto.empty()) {
        const std::size_t fine = resto.find('\n');
        std::string_view riga = resto.substr(0, fine);
        resto.remove_prefix(fine == std::string_view::npos ? resto.size() : fine + 1);
        if (riga.size() < 3 || riga[1] != ' ' || (riga[0] != 'Z' && riga[0] != 'L')) continue;
        const char tipo = riga[0];
        riga.remove_prefix(2);
        const std::size_t spazio = riga.find(' ');
        const std::string_view primo = riga.substr(0, spazio);
        if (tipo == 'Z') {
            if (!escluso(primo)) e.zona_di.emplace(primo, primo);
            continue;
        }
        // "L TARGET LINK".
        if (spazio == std::string_view::npos) continue;
        std::string_view secondo = riga.substr(spazio + 1);
        secondo = secondo.substr(0, secondo.find(' '));
        if (!secondo.empty() && !escluso(secondo)) bersaglio.emplace(secondo, primo);
    }
    // A link may name another link: each is followed to its zone.
    for (const auto& [collegamento, verso] : bersaglio) {
        std::string zona = verso;
        for (int passi = 0; passi < 8 && !e.zona_di.contains(zona); ++passi) {
            const auto altro = bersaglio.find(zona);
            if (altro == bersaglio.end()) break;
            zona = altro->second;
        }
        if (!e.zona_di.contains(zona)) continue;
        e.collegamenti.emplace_back(collegamento, zona);
    }
    for (const auto& [collegamento, zona] : e.collegamenti) e.zona_di.emplace(collegamento, zona);
    return e;
}

// Read once for each folder: a series asks at every instant.
const Elenco& elenco(const fs::path& cartella) {
    static std::mutex blocco;
    static std::map<std::string, std::unique_ptr<Elenco>> letti;
    const std::lock_guard guardia(blocco);
    auto& e = letti[cartella.string()];
    if (!e) e = std::make_unique<Elenco>(leggi_elenco(cartella));
    return *e;
}

// Without tzdata.zi: the name's own file, when it is a zone, and the file it
// links to in the folder as the zone it stands for.
std::optional<std::string> dal_file(std::string_view nome, const fs::path& cartella) {
    if (!nome_pulito(nome) || escluso(nome)) return std::nullopt;
    const fs::path file = cartella / std::string(nome);
    if (!file_tzif(file)) return std::nullopt;
    std::error_code errore;
    const fs::path vero = fs::canonical(file, errore), radice = fs::canonical(cartella, errore);
    if (!errore) {
        const std::string relativo = vero.lexically_relative(radice).generic_string();
        if (nome_pulito(relativo) && !escluso(relativo)) return relativo;
    }
    return std::string(nome);
}

std::string minuscolo(std::string_view testo) {
    std::string t(testo);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// Every name there is: tzdata.zi's, else the zone files of the folder.
std::vector<std::string> tutti_i_nomi(const fs::path& cartella) {
    std::vector<std::string> nomi;
    const Elenco& e = elenco(cartella);
    if (e.da_tzdata) {
        for (const auto& [nome, zona] : e.zona_di) nomi.push_back(nome);
        return nomi;
    }
    std::error_code errore;
    for (fs::recursive_directory_iterator i(cartella, errore), fine; !errore && i != fine; i.increment(errore)) {
        const std::string nome = i->path().lexically_relative(cartella).generic_string();
        if (escluso(nome)) {
            if (i->is_directory(errore)) i.disable_recursion_pending();
            continue;
        }
        if (i->is_regular_file(errore) && nome_pulito(nome) && file_tzif(i->path())) nomi.push_back(nome);
    }
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

}  // namespace

std::optional<std::string> zona_di_tzdata(std::string_view nome, const fs::path& cartella) {
    const Elenco& e = elenco(cartella);
    if (!e.da_tzdata) return dal_file(nome, cartella);
    const auto trovato = e.zona_di.find(nome);
    if (trovato == e.zona_di.end()) return std::nullopt;
    return trovato->second;
}

std::vector<std::pair<std::string, std::string>> collegamenti_di_tzdata(const fs::path& cartella) {
    return elenco(cartella).collegamenti;
}

std::optional<std::string> zona_piu_vicina(std::string_view nome, const fs::path& cartella) {
    if (nome.empty()) return std::nullopt;
    const auto nota = [&](const std::string& n) { return zona_di_tzdata(n, cartella).has_value(); };
    // The same file under another form of its name: a path, or the folders of
    // the data's other forms.
    std::string percorso(nome);
    const std::string radice = cartella.generic_string() + "/";
    if (percorso.starts_with(radice)) percorso.erase(0, radice.size());
    std::string pulito = fs::path(percorso).lexically_normal().relative_path().generic_string();
    while (pulito.ends_with('/')) pulito.pop_back();
    for (bool tolto = true; tolto;) {
        tolto = false;
        for (const char* forma : {"posix/", "right/"})
            if (pulito.starts_with(forma)) pulito.erase(0, std::string_view(forma).size()), tolto = true;
    }
    if (nota(pulito)) return pulito;
    // A file of the folder that links to a zone ("posixrules", "localtime").
    std::error_code errore;
    const fs::path vero = fs::canonical(cartella / pulito, errore);
    if (!errore) {
        std::string relativo = vero.lexically_relative(fs::canonical(cartella, errore)).generic_string();
        for (const char* forma : {"posix/", "right/"})
            if (relativo.starts_with(forma)) relativo.erase(0, std::string_view(forma).size());
        if (!errore && nota(relativo)) return relativo;
    }
    // The zone of a clock never set keeps Universal Time.
    if (pulito == "Factory" && nota("Etc/UTC")) return "Etc/UTC";
    const Elenco& e = elenco(cartella);
    const std::vector<std::string> nomi = tutti_i_nomi(cartella);
    if (nomi.empty()) return std::nullopt;
    // The name in other capitals; a zone of the same city.
    const std::string cercato = minuscolo(pulito.empty() ? std::string(nome) : pulito);
    const std::string citta = cercato.substr(cercato.rfind('/') + 1);
    const std::string* stessa_citta = nullptr;
    for (const std::string& n : nomi) {
        const std::string m = minuscolo(n);
        if (m == cercato) return n;
        if (!stessa_citta && !citta.empty() && m.substr(m.rfind('/') + 1) == citta) stessa_citta = &n;
    }
    if (stessa_citta) return *stessa_citta;
    // The fewest characters changed, a zone's own name before a link's.
    const std::string_view breve = std::string_view(cercato).substr(0, 64);
    const std::string* migliore = nullptr;
    std::size_t minima = 0;
    bool migliore_zona = false;
    for (const std::string& n : nomi) {
        const std::size_t d = distanza_levenshtein(breve, minuscolo(n));
        const bool zona = !e.da_tzdata || e.zona_di.find(n)->second == n;
        if (!migliore || d < minima || (d == minima && zona && !migliore_zona)) {
            migliore = &n;
            minima = d;
            migliore_zona = zona;
        }
    }
    // Beyond a third of the name changed, the nearest is no likelier than any other.
    if (minima > std::max<std::size_t>(2, breve.size() / 3)) return std::nullopt;
    return *migliore;
}

}  // namespace quorvane
