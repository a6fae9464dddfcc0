// SPDX-License-Identifier: MIT
#pragma once
// The window's command line: the options it shares with quorvane-calc, its
// own --screenshot and --size, and Qt's own options (-platform, -style, -display ...),
// which are handed to Qt untouched. Read before Qt starts, so that --help,
// --version and a refused line need no display.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/form1.h"
#include "app/riga_comando/dimensione_schermo.h"
#include "app/riga_comando/lingua.h"
#include "app/riga_comando/opzioni_comuni.h"
#include "app/zona_oraria/orologio_zona.h"

namespace quorvane {

struct OpzioniFinestra {
    OpzioniComuni comuni;
    std::optional<std::string> schermata;         // --screenshot FILE, byte for byte
    std::optional<DimensioneSchermo> dimensione;  // --size WxH; none: the whole screen
    // The window's language, "system" looked up; the one the user chose,
    // which Ctrl+S keeps, is comuni.lingua.
    Lingua lingua = Lingua::italiano;
    std::vector<std::string> qt;  // Qt's own options with their values, in order
};

// Every option of the window: its own, then those it shares with quorvane-calc.
std::vector<DefinizioneOpzione> opzioni_finestra();

// The arguments after the program's name: the options, or one line naming
// what is wrong with the command line; with --help or --version the rest is
// ignored (richiesta_informativa), Qt's options too.
std::variant<OpzioniFinestra, std::string> leggi_opzioni_finestra(const std::vector<std::string>& argomenti);

// What the options put into the window before its first recompute; the
// defaults are the window's own. The clock's zone for --tz is the caller's to set.
ImpostazioniAvvio impostazioni_avvio(const OpzioniComuni& comuni);

// With the clock of the zone that --tz (or tz in the preferences) names and no
// longitude given: the longitude of the zone's principal city (tzdata's
// zone1970.tab, else zone.tab) for Text8, and the city for Label30. Nothing
// for a zone of no city (UTC, Etc/GMT-1).
void longitudine_dal_fuso(ImpostazioniAvvio& avvio, const OpzioniComuni& comuni, std::string_view zona);

// The clock of the zone that --tz names ("system" for the system's own), or
// one line saying why it cannot serve: a zone that is not known, or one
// whose offset lies beyond the zone field's -12..14 hours.
std::variant<OrologioZona, std::string> apri_orologio_zona(const std::string& nome);

// The text of --help.
std::string testo_aiuto_finestra();

}  // namespace quorvane
