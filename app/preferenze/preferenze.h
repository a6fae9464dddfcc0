// SPDX-License-Identifier: MIT
#pragma once
// The user's preferences: the place and the look that both programs start
// with, from $XDG_CONFIG_HOME/quorvane/quorvane.conf. Each key is named as the
// long option it stands for and takes the same values with the same checks;
// the program reads them as if they stood before its command line, which
// therefore overrides them.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/preferenze/file_preferenze.h"
#include "app/riga_comando/riga_comando.h"

namespace quorvane {

// What the file's place depends on, from the environment.
struct AmbientePreferenze {
    std::optional<std::string> xdg_config_home, home;
};

AmbientePreferenze ambiente_del_processo();

// $XDG_CONFIG_HOME/quorvane/quorvane.conf, or ~/.config/quorvane/quorvane.conf
// when that is unset, empty or not an absolute path (as the XDG Base Directory
// Specification has it); none without a home either.
std::optional<std::string> percorso_preferenze(const AmbientePreferenze& ambiente);

// The file a command line reads: the one of --config, none with --no-config
// (or when there is no home), else the default one, which need not exist.
struct SceltaPreferenze {
    std::optional<std::string> percorso;
    bool indicato = false;  // named by --config: it must exist
};
std::variant<SceltaPreferenze, std::string> scegli_preferenze(const std::vector<std::string>& argomenti,
                                                              const AmbientePreferenze& ambiente);

// The file's entry checked as its option's value would be: none, or the line
// that names the file, the line and the key and says what is wrong. A key that
// is no preference is wrong too.
std::optional<std::string> controlla_voce(const std::string& percorso, const VocePreferenze& voce);

// Every key the file may hold, whichever program takes it: a switch, or a
// value with its bounds when it is a number. Each is an option declared a
// preference (DefinizioneOpzione::preferenza) by one program or both.
struct DescrizioneChiave {
    std::string_view nome;
    bool interruttore = false;
    const Limite* limite = nullptr;
};
std::vector<DescrizioneChiave> chiavi_preferenze();

// The declaration of a key the file may hold; none for a key that is no preference.
const DefinizioneOpzione* dichiarazione_chiave(std::string_view nome);

// The file that the command line chooses, read and checked whole.
std::variant<FilePreferenze, std::string> leggi_preferenze(const SceltaPreferenze& scelta);

// The "Preferences:" section of both programs' help, ending in a blank line.
const char* testo_aiuto_preferenze();

struct RigaConPreferenze {
    std::vector<std::string> argomenti;        // the file's options, then the command line
    std::vector<std::string> chiavi_dal_file;  // the keys the file gave and the command line did not override
    std::optional<std::string> percorso;       // the file read, when one was
};

// The command line with the preferences that the program takes (those of
// its options declared preferences) before it, as options: "--longitude=12.5", a switch
// as "--night" when true and not at all when false. What the command line
// gives itself wins: its zone by hand (--zone, --legal) sets aside the file's
// zone's rules (tz), and the other way round; its --city the file's place
// (DefinizioneOpzione::del_luogo). A key that qualifies an option
// (DefinizioneOpzione::qualifica) in force neither on the command line nor
// in the file is passed by, and stays in the file for a run that has the
// option: gps-server and gps-wait without --gps, pressure and temperature
// without a latitude. With --help or --version no file is read.
std::variant<RigaConPreferenze, std::string> con_preferenze(const std::vector<std::string>& argomenti,
                                                            std::span<const DefinizioneOpzione> opzioni,
                                                            const AmbientePreferenze& ambiente);

}  // namespace quorvane
