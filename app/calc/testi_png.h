// SPDX-License-Identifier: MIT
#pragma once
// What a picture of one instant says of itself, in the PNG's text chunks: a
// file on its own tells the instant, the place and the reading it shows, and
// carries the instant's JSON for a script to read back. No toolkit here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/calc/calcolo.h"
#include "app/calc/campi_uscita.h"
#include "app/calc/richiesta_immagine.h"
#include "app/riga_comando/opzioni_comuni.h"
#include "astro/istante_civile.h"

namespace quorvane {

// The key of the JSON's chunk: the schema's own name, so that a script finds
// the document it knows how to read.
inline constexpr const char* chiave_json_png = versione_schema;

// A top-level field's value as text, by its key in the schema ("local_time"):
// the one home of each fact that a picture names. Empty for a null.
std::string testo_del_campo(const Calcolo& calcolo, std::string_view nome);

// The texts, in this order: "Title", "Description" (the instant with its
// offset, the zone, the longitude and where it came from, the view, the place
// of the star drawn and its dial reading), "Creation Time" (creato_ut, seconds
// of Universal Time from 1970, as RFC 1123 writes a date, which the PNG
// format suggests) and the instant's JSON with the fields campi, as
// quorvane-calc --format json prints it. richiesta is what the picture draws.
std::vector<std::pair<std::string, std::string>> testi_png(const Calcolo& calcolo,
                                                           const std::vector<CampoUscita>& campi,
                                                           const RichiestaImmagine& richiesta, std::int64_t creato_ut);

// The texts of a series' track, from those of its first instant: the title
// and the description name the track, its instants and its first and last.
void testi_della_traccia(std::vector<std::pair<std::string, std::string>>& testi, const TracciaImmagine& traccia);

// The same texts for the window's picture of size larghezza x altezza: the
// instant, zone and time base that the window shows (istante, luogo), with the
// options it shares with quorvane-calc, computed as quorvane-calc computes
// them for that instant; so its JSON is quorvane-calc's with the same options
// and that --date and --time. Empty if quorvane-calc would refuse them.
std::vector<std::pair<std::string, std::string>> testi_istante_mostrato(const OpzioniComuni& comuni,
                                                                        const IstanteCivile& istante,
                                                                        const LuogoOrario& luogo, int larghezza,
                                                                        int altezza, std::int64_t creato_ut);

// "Sun, 03 Jan 2027 05:14:09 GMT".
std::string data_rfc_1123(std::int64_t ut_secondi);

// The picture's "Creation Time": now, or SOURCE_DATE_EPOCH when it holds a
// whole number of seconds, so that a picture made twice can be the same file
// (the reproducible-builds convention).
std::int64_t istante_di_creazione();

}  // namespace quorvane
