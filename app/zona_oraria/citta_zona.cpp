// SPDX-License-Identifier: MIT
#include "app/zona_oraria/citta_zona.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "app/zona_oraria/nomi_zone.h"

namespace quorvane {
namespace {

// ±D..DMM[SS] from the front of the text: degrees of so many digits, then
// minutes, then seconds when con_secondi.
std::optional<double> angolo(std::string_view& t, int cifre_gradi, bool con_secondi, double massimo) {
    const std::size_t lunghezza = 1 + static_cast<std::size_t>(cifre_gradi) + (con_secondi ? 4 : 2);
    if (t.size() < lunghezza || (t[0] != '+' && t[0] != '-')) return std::nullopt;
    int numeri[3] = {0, 0, 0};
    const int larghezze[3] = {cifre_gradi, 2, con_secondi ? 2 : 0};
    std::size_t i = 1;
    for (int parte = 0; parte < 3; ++parte)
        for (int k = 0; k < larghezze[parte]; ++k, ++i) {
            if (t[i] < '0' || t[i] > '9') return std::nullopt;
            numeri[parte] = numeri[parte] * 10 + (t[i] - '0');
        }
    if (numeri[1] >= 60 || numeri[2] >= 60) return std::nullopt;
    const double valore = numeri[0] + numeri[1] / 60.0 + numeri[2] / 3600.0;
    if (valore > massimo) return std::nullopt;
    const bool negativo = t[0] == '-';
    t.remove_prefix(lunghezza);
    return negativo ? -valore : valore;
}

std::string_view senza_a_capo(std::string_view riga) {
    if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
    return riga;
}

}  // namespace

std::optional<Coordinate> coordinate_iso6709(std::string_view t) {
    // 15 characters with seconds (+DDMMSS+DDDMMSS), 11 without.
    if (t.size() != 11 && t.size() != 15) return std::nullopt;
    const bool con_secondi = t.size() == 15;
    const auto latitudine = angolo(t, 2, con_secondi, 90);
    if (!latitudine) return std::nullopt;
    const auto longitudine = angolo(t, 3, con_secondi, 180);
    if (!longitudine || !t.empty()) return std::nullopt;
    return Coordinate{*latitudine, *longitudine};
}

std::optional<Coordinate> coordinate_in_tabella(std::string_view tabella, std::string_view zona) {
    while (!tabella.empty()) {
        const std::size_t fine = tabella.find('\n');
        const std::string_view riga = senza_a_capo(tabella.substr(0, fine));
        tabella.remove_prefix(fine == std::string_view::npos ? tabella.size() : fine + 1);
        if (riga.empty() || riga.front() == '#') continue;
        std::string_view colonne[3];
        std::string_view resto = riga;
        int n = 0;
        for (; n < 3 && !resto.empty(); ++n) {
            const std::size_t tab = resto.find('\t');
            colonne[n] = resto.substr(0, tab);
            resto.remove_prefix(tab == std::string_view::npos ? resto.size() : tab + 1);
        }
        if (n == 3 && colonne[2] == zona) return coordinate_iso6709(colonne[1]);
    }
    return std::nullopt;
}

std::filesystem::path cartella_zone() {
    const char* cartella = std::getenv("TZDIR");
    return cartella && *cartella ? cartella : "/usr/share/zoneinfo";
}

std::optional<std::string> testo_file_zone(const std::filesystem::path& file, std::size_t massimo) {
    std::error_code errore;
    if (!std::filesystem::is_regular_file(file, errore)) return std::nullopt;
    const std::uintmax_t dimensione = std::filesystem::file_size(file, errore);
    if (errore || dimensione > massimo) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // As long as the file says it is, and a byte more to see whether it grew.
    std::string testo(static_cast<std::size_t>(dimensione) + 1, '\0');
    in.read(testo.data(), static_cast<std::streamsize>(testo.size()));
    if (in.bad() || static_cast<std::size_t>(in.gcount()) > massimo) return std::nullopt;
    testo.resize(static_cast<std::size_t>(in.gcount()));
    return testo;
}

std::optional<CittaZona> citta_della_zona(std::string_view zona, const std::filesystem::path& cartella) {
    if (zona.empty()) return std::nullopt;
    // zone1970.tab has one row for each zone that has kept one clock since
    // 1970; zone.tab, its older form, also rows for some zones now linked to another.
    // A name that the tables do not list may be a link of tzdata's: its
    // zone's city is the place it stands for ("US/Eastern": New York).
    std::vector<std::string> nomi{std::string(zona)};
    if (const auto collegata = zona_di_tzdata(zona, cartella); collegata && *collegata != zona)
        nomi.push_back(*collegata);
    for (const std::string& nome : nomi)
        for (const char* tabella : {"zone1970.tab", "zone.tab"}) {
            const auto testo = testo_file_zone(cartella / tabella);
            if (!testo) continue;
            if (const auto luogo = coordinate_in_tabella(*testo, nome)) return CittaZona{nome_citta(nome), *luogo};
        }
    return std::nullopt;
}

std::optional<LongitudineZona> longitudine_della_zona(std::string_view zona) {
    const auto citta = citta_della_zona(zona, cartella_zone());
    if (!citta) return std::nullopt;
    return LongitudineZona{testo_longitudine(citta->luogo.longitudine), citta->nome};
}

std::string nome_citta(std::string_view zona) {
    const std::size_t barra = zona.rfind('/');
    std::string nome(barra == std::string_view::npos ? zona : zona.substr(barra + 1));
    for (char& c : nome)
        if (c == '_') c = ' ';
    return nome;
}

std::string testo_longitudine(double gradi) {
    // By to_chars, which no locale changes: the field reads a point.
    char testo[32];
    const double arrotondato = std::round(gradi * 10000) / 10000;
    const auto fine =
        std::to_chars(testo, testo + sizeof testo, arrotondato == 0 ? 0.0 : arrotondato, std::chars_format::fixed, 4)
            .ptr;
    std::string t(testo, fine);
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}

}  // namespace quorvane
