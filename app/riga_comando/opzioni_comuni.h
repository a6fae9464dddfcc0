// SPDX-License-Identifier: MIT
#pragma once
// The options that the window and quorvane-calc share, their definitions for
// the parser and the help, and the checks of their values: the bounds that the
// window's entry fields keep.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/riga_comando/riga_comando.h"
#include "display/stella.h"

namespace quorvane {

// --longitude, --zone, --legal, --tz, --view, --night, --apparent, --version, --help.
std::vector<DefinizioneOpzione> opzioni_comuni();

struct OpzioniComuni {
    std::optional<std::string> longitudine;  // the text for Text8, -180..180, as given
    std::optional<std::string> fuso;         // the text for Text9, -12..12, as given
    bool legale = false;                     // --legal: the clock shows legal (daylight) time
    std::optional<std::string> fuso_iana;    // --tz: an IANA zone name, or "system"
    std::optional<Visione> visione;
    bool notte = false;
    bool apparente = false;  // --apparent: Polaris's apparent place of date in place of the method's
    bool versione = false;
    bool aiuto = false;
};

// The shared options of a parsed line, checked; or one line naming what is wrong.
std::variant<OpzioniComuni, std::string> leggi_opzioni_comuni(const RigaComando& riga);

// The whole text is one number in the window's own form ([sign] digits
// [. digits] [exponent]), with no blanks around it, and finite.
std::optional<double> numero_intero_testo(std::string_view testo);

// "NAME 'TEXT' is out of range INTERVAL".
std::string fuori_intervallo(std::string_view nome, std::string_view testo, std::string_view intervallo);

// The checks of --longitude and --zone: none, or the line that refuses the text.
std::optional<std::string> controlla_longitudine(std::string_view testo);
std::optional<std::string> controlla_fuso(std::string_view testo);

// "1", "2" or "3"; none for any other text.
std::optional<Visione> visione_da_testo(std::string_view testo);

// "NAME VERSION\n", the version from the build.
std::string testo_versione(std::string_view programma);

}  // namespace quorvane
