// SPDX-License-Identifier: MIT
#include "app/citta/citta.h"

#include <dlfcn.h>
#include <geonames.h>
#include <libintl.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "app/distanza_testi.h"

namespace quorvane {
namespace {

// The library translates the names into the process's language through
// gettext; the programs match and print the list's own spellings, the same
// under every locale, so its catalogue is pointed at a folder that has none.
void nomi_propri_della_lista() {
    static const bool fatto = [] {
        bindtextdomain("geonames", "/nonexistent");
        return true;
    }();
    (void)fatto;
}

// libgeonames, opened at the first city asked for rather than linked: it
// brings GIO, GObject and their own libraries into the process, whose
// loading cost every start of either program some 2 ms, while most starts
// ask for no city. Its functions as its header declares them.
struct Geonames {
    decltype(&geonames_get_n_cities) n_citta = nullptr;
    decltype(&geonames_get_city) citta = nullptr;
    decltype(&geonames_city_free) libera = nullptr;
    decltype(&geonames_city_get_name) nome = nullptr;
    decltype(&geonames_city_get_state) regione = nullptr;
    decltype(&geonames_city_get_country) paese = nullptr;
    decltype(&geonames_city_get_country_code) codice_paese = nullptr;
    decltype(&geonames_city_get_timezone) zona = nullptr;
    decltype(&geonames_city_get_latitude) latitudine = nullptr;
    decltype(&geonames_city_get_longitude) longitudine = nullptr;
    decltype(&geonames_city_get_population) popolazione = nullptr;
};

template <class Funzione>
bool trova(void* libreria, const char* nome, Funzione& funzione) {
    funzione = reinterpret_cast<Funzione>(dlsym(libreria, nome));
    return funzione != nullptr;
}

// Why the library could not be opened, once geonames() has tried.
std::string& perche_senza_lista() {
    static std::string perche;
    return perche;
}

// The library's functions, or none when it cannot be opened: then the list
// is empty, and perche_senza_lista() says why.
const Geonames* geonames() {
    static const std::optional<Geonames> g = []() -> std::optional<Geonames> {
        void* libreria = dlopen(QUORVANE_GEONAMES, RTLD_NOW | RTLD_LOCAL);
        Geonames f;
        if (libreria && trova(libreria, "geonames_get_n_cities", f.n_citta) &&
            trova(libreria, "geonames_get_city", f.citta) && trova(libreria, "geonames_city_free", f.libera) &&
            trova(libreria, "geonames_city_get_name", f.nome) &&
            trova(libreria, "geonames_city_get_state", f.regione) &&
            trova(libreria, "geonames_city_get_country", f.paese) &&
            trova(libreria, "geonames_city_get_country_code", f.codice_paese) &&
            trova(libreria, "geonames_city_get_timezone", f.zona) &&
            trova(libreria, "geonames_city_get_latitude", f.latitudine) &&
            trova(libreria, "geonames_city_get_longitude", f.longitudine) &&
            trova(libreria, "geonames_city_get_population", f.popolazione))
            return f;
        const char* perche = dlerror();
        perche_senza_lista() = perche ? perche : QUORVANE_GEONAMES " lacks a function of libgeonames";
        return std::nullopt;
    }();
    return g ? &*g : nullptr;
}

struct Libera {
    void operator()(GeonamesCity* c) const { geonames()->libera(c); }
};

std::string testo_o_vuoto(const char* t) { return t ? std::string(t) : std::string(); }

// Case folded by Unicode's full default folding (CaseFolding.txt, its C and
// F mappings: "Straße" and "STRASSE" are one), through ICU, which Qt's core
// library loads already; the blanks around it taken off. A text that is not
// UTF-8 is kept as it is.
std::string piegato(std::string_view testo) {
    while (!testo.empty() && testo.front() == ' ') testo.remove_prefix(1);
    while (!testo.empty() && testo.back() == ' ') testo.remove_suffix(1);
    UErrorCode stato = U_ZERO_ERROR;
    // At most one UTF-16 unit for each byte; full folding at most triples a character.
    std::vector<UChar> utf16(testo.size() + 1);
    std::int32_t n = 0;
    u_strFromUTF8(utf16.data(), static_cast<std::int32_t>(utf16.size()), &n, testo.data(),
                  static_cast<std::int32_t>(testo.size()), &stato);
    std::vector<UChar> piegata(static_cast<std::size_t>(n) * 3 + 1);
    const std::int32_t m = U_SUCCESS(stato) ? u_strFoldCase(piegata.data(), static_cast<std::int32_t>(piegata.size()),
                                                            utf16.data(), n, U_FOLD_CASE_DEFAULT, &stato)
                                            : 0;
    std::string risultato(static_cast<std::size_t>(m) * 3, '\0');
    std::int32_t byte = 0;
    if (U_SUCCESS(stato))
        u_strToUTF8(risultato.data(), static_cast<std::int32_t>(risultato.size()), &byte, piegata.data(), m, &stato);
    if (U_FAILURE(stato)) return std::string(testo);
    risultato.resize(static_cast<std::size_t>(byte));
    return risultato;
}

std::vector<std::string> parti(std::string_view testo) {
    std::vector<std::string> risultato;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t virgola = testo.find(',', inizio);
        risultato.push_back(piegato(testo.substr(inizio, virgola - inizio)));
        if (virgola == std::string_view::npos) break;
        inizio = virgola + 1;
    }
    return risultato;
}

// The parts joined again by bare commas: "burgdorf,hanover".
std::string unite(std::span<const std::string> p) {
    std::string testo;
    for (std::size_t i = 0; i < p.size(); ++i) testo += (i ? "," : "") + p[i];
    return testo;
}

// The text folded, its parts parted by bare commas.
std::string normale(std::string_view testo) { return unite(parti(testo)); }

// Whether the city answers the normal text: its name alone, or followed by a
// country (or its code), a region, or a region and a country. Names and
// regions may hold commas themselves ("Burgdorf, Hanover").
bool risponde(const Citta& c, const std::string& testo) {
    const std::string nome = normale(c.nome), regione = normale(c.regione);
    if (testo == nome) return true;
    if (!testo.starts_with(nome + ",")) return false;
    const std::string resto = testo.substr(nome.size() + 1);
    for (const std::string& paese : {normale(c.paese), normale(c.codice_paese)})
        if (resto == paese || (!regione.empty() && resto == regione + "," + paese)) return true;
    return !regione.empty() && resto == regione;
}

}  // namespace

std::string Citta::descrizione() const {
    std::string testo = nome;
    for (const std::string* parte : {&regione, &paese})
        if (!parte->empty() && *parte != nome) testo += ", " + *parte;
    return testo;
}

namespace {

Citta leggi_citta(const Geonames& g, int indice) {
    std::unique_ptr<GeonamesCity, Libera> c(g.citta(indice));
    if (!c) return {};
    return {testo_o_vuoto(g.nome(c.get())),  testo_o_vuoto(g.regione(c.get())),
            testo_o_vuoto(g.paese(c.get())), testo_o_vuoto(g.codice_paese(c.get())),
            testo_o_vuoto(g.zona(c.get())),  g.latitudine(c.get()),
            g.longitudine(c.get()),          g.popolazione(c.get())};
}

// The whole list, read once, with each name folded and the cities of each name.
struct Lista {
    std::vector<Citta> citta;
    std::vector<std::string> piegati;
    std::unordered_map<std::string, std::vector<int>> per_nome;

    Lista() {
        const Geonames* g = geonames();
        if (!g) return;
        nomi_propri_della_lista();
        const int n = g->n_citta();
        citta.reserve(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i) {
            citta.push_back(leggi_citta(*g, i));
            piegati.push_back(normale(citta.back().nome));
            per_nome[piegati.back()].push_back(i);
        }
    }
};

const Lista& lista() {
    static const Lista l;
    return l;
}

}  // namespace

int numero_citta() { return static_cast<int>(lista().citta.size()); }

std::optional<std::string> lista_illeggibile() {
    if (geonames()) return std::nullopt;
    return "the city list cannot be read: " + perche_senza_lista();
}

Citta citta_numero(int indice) { return lista().citta.at(static_cast<std::size_t>(indice)); }

std::variant<Citta, std::vector<std::string>> cerca_citta(std::string_view testo) {
    const std::vector<std::string> p = parti(testo);
    if (p[0].empty()) return std::vector<std::string>{};
    const std::string intero = unite(p);
    const Lista& l = lista();
    const Citta* scelta = nullptr;
    // The name is the first part, or the first two or more when it holds commas.
    for (std::size_t k = 1; k <= p.size(); ++k) {
        const auto trovate = l.per_nome.find(unite(std::span(p).first(k)));
        if (trovate == l.per_nome.end()) continue;
        for (const int i : trovate->second) {
            const Citta& c = l.citta[static_cast<std::size_t>(i)];
            if (risponde(c, intero) && (!scelta || c.popolazione > scelta->popolazione)) scelta = &c;
        }
    }
    if (scelta) return *scelta;
    // The close names: (distance, -population, description), those of the
    // name itself first when the rest of the text narrowed them all away.
    std::vector<std::tuple<std::size_t, long long, std::string>> vicine;
    for (std::size_t i = 0; i < l.citta.size(); ++i) {
        const std::string& nome = l.piegati[i];
        const std::size_t d = nome.starts_with(p[0]) ? nome.size() > p[0].size() : distanza_levenshtein(nome, p[0]);
        if (d <= std::max<std::size_t>(2, p[0].size() / 4))
            vicine.emplace_back(d, -static_cast<long long>(l.citta[i].popolazione), l.citta[i].descrizione());
    }
    std::sort(vicine.begin(), vicine.end());
    std::vector<std::string> nomi;
    for (auto& v : vicine) {
        if (std::find(nomi.begin(), nomi.end(), std::get<2>(v)) == nomi.end())
            nomi.push_back(std::move(std::get<2>(v)));
        if (nomi.size() == 5) break;
    }
    return nomi;
}

std::vector<Citta> citta_che_iniziano(std::string_view testo, std::size_t quanti) {
    const std::string inizio = piegato(testo);
    std::vector<const Citta*> trovate;
    if (inizio.empty()) return {};
    const Lista& l = lista();
    for (std::size_t i = 0; i < l.citta.size(); ++i) {
        const std::string& nome = l.piegati[i];
        const std::size_t dove = nome.find(inizio);
        if (dove == 0 || (dove != std::string::npos && nome[dove - 1] == ' ')) trovate.push_back(&l.citta[i]);
    }
    std::stable_sort(trovate.begin(), trovate.end(), [&](const Citta* a, const Citta* b) {
        const bool pa = piegato(a->nome).starts_with(inizio), pb = piegato(b->nome).starts_with(inizio);
        if (pa != pb) return pa;
        return a->popolazione > b->popolazione;
    });
    if (trovate.size() > quanti) trovate.resize(quanti);
    std::vector<Citta> risultato;
    for (const Citta* c : trovate) risultato.push_back(*c);
    return risultato;
}

}  // namespace quorvane
