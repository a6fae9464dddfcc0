// SPDX-License-Identifier: MIT
#pragma once
// A city of Debian's GeoNames list (libgeonames: the GeoNames cities of
// 15,000 people or more, with their IANA zone), found by its name as the
// list spells it. Plain C++ over the library; no toolkit.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvane {

struct Citta {
    std::string nome, regione, paese;        // "Springfield", "Illinois", "United States of America"
    std::string codice_paese;                // ISO 3166: "US"
    std::string zona;                        // IANA: "America/Chicago"
    double latitudine = 0, longitudine = 0;  // degrees, north and east positive
    unsigned popolazione = 0;

    // "Springfield, Illinois, United States of America": name, region and
    // country, those that the list gives.
    std::string descrizione() const;
};

// How many cities the list holds, and the one at an index below it.
int numero_citta();

// Why there is no list, when the library that holds it cannot be opened:
// "the city list cannot be read: libgeonames.so.0: cannot open shared object
// file: No such file or directory".
std::optional<std::string> lista_illeggibile();
Citta citta_numero(int indice);

// The city that the text names: "NAME", "NAME, COUNTRY", "NAME, REGION" or
// "NAME, REGION, COUNTRY", each part as the list spells it (letter case
// aside; the country also as its two-letter code). Of several, the most
// populous. Else the descriptions of up to five cities of close names, the
// closest first (none for a text of more than three parts).
std::variant<Citta, std::vector<std::string>> cerca_citta(std::string_view testo);

// The line that refuses a text that names no city: "unknown city 'Milna':
// perhaps Milan, Lombardy, Italy; ...".
std::string citta_sconosciuta(std::string_view testo, const std::vector<std::string>& vicine);

// Up to quanti cities whose name begins with the text, or holds a word that
// does, the most populous first: for completion.
std::vector<Citta> citta_che_iniziano(std::string_view testo, std::size_t quanti);

}  // namespace quorvane
