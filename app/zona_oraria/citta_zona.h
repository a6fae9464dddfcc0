// SPDX-License-Identifier: MIT
#pragma once
// The principal city of an IANA time zone and its place, from tzdata's own
// tables (zone1970.tab, else zone.tab), as installed: the longitude that a
// zone's name alone gives the observer. Plain C++, no toolkit.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Degrees, north and east positive.
struct Coordinate {
    double latitudine = 0, longitudine = 0;
};

// The ISO 6709 form of the tables' second column: ±DDMM±DDDMM or
// ±DDMMSS±DDDMMSS (both parts alike), minutes and seconds below 60, within
// 90 and 180 degrees; none for any other text.
std::optional<Coordinate> coordinate_iso6709(std::string_view testo);

// The coordinates of the zone's row in the text of a table of zone1970.tab's
// or zone.tab's form: rows of tab-separated columns (countries, coordinates,
// zone, comments), lines starting with '#' ignored. None when no row names
// the zone, or when its coordinates do not read.
std::optional<Coordinate> coordinate_in_tabella(std::string_view tabella, std::string_view zona);

// The zone database's folder: TZDIR when set and not empty, else /usr/share/zoneinfo.
std::filesystem::path cartella_zone();

// The text of a file of the zone database's folder, when it is a readable
// file of at most massimo bytes: a file of another kind in its place is not read whole.
std::optional<std::string> testo_file_zone(const std::filesystem::path& file, std::size_t massimo = 1 << 20);

struct CittaZona {
    std::string nome;  // as tzdata spells it, blanks for underscores: "New York"
    Coordinate luogo;
};

// The zone's principal city, from the folder's zone1970.tab, else from its
// zone.tab; for a link of tzdata's that neither lists, its zone's city
// ("Asia/Calcutta": Kolkata). None for a zone that names no place (UTC,
// Etc/GMT-1), for one that neither table lists, and when neither can be read.
std::optional<CittaZona> citta_della_zona(std::string_view zona, const std::filesystem::path& cartella);

// The city's name from the zone's: its last part, blanks for underscores
// ("America/Argentina/Buenos_Aires": "Buenos Aires").
std::string nome_citta(std::string_view zona);

// A longitude as the longitude field takes it: to 0.0001 degree, without
// trailing zeros ("12.4833", "-74.0064", "15").
std::string testo_longitudine(double gradi);

// The longitude that a zone's name gives the observer: its principal city's,
// from the installed tables (cartella_zone), as the longitude field takes it.
struct LongitudineZona {
    std::string testo;  // "12.4833"
    std::string citta;  // "Rome"
};
std::optional<LongitudineZona> longitudine_della_zona(std::string_view zona);

}  // namespace quorvane
