// SPDX-License-Identifier: MIT
#pragma once
// A command line parsed with Qt's QCommandLineParser from a table of option
// definitions, with the rules both programs keep on top of it: one line naming
// what is wrong, and a value that looks like an option taken only with "=".

#include <QCommandLineParser>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entry/limiti.h"

namespace quorvane {

// The topics that group the options in the help and the manual pages, in
// the order they come there.
enum class Tema { istante, serie, luogo, luogo_apparente, uscita, immagine, preferenze, generale };

// "Instant", "Series", "Place", "Apparent place", "Output", "Picture",
// "Preferences", "General": the heading of the topic's options.
const char* titolo_tema(Tema tema);

struct OpzioniComuni;

// One option: "--nome VALORE", or a switch "--nome" when valore is null.
// What the preferences file does with an option: nothing; a key of the
// option's name that the file may give; or one that Ctrl+S also writes, as
// the window stands.
enum class Preferenza { nessuna, letta, salvata };

// How the preferences file's value of an option is checked, beyond a switch's
// true or false and a number's bounds (limite): as the option's own value is.
enum class Verifica { nessuna, vista, polo, zona, server, lingua, reticolo, citta };

// How an option gives the clock's zone: by hand (--zone, --legal) or by a
// zone's rules (--tz). The two ways exclude each other, on the command line
// and in the preferences file, and Ctrl+S writes the zone's keys together.
enum class ModoFuso { nessuno, a_mano, regole };

// What Ctrl+S does with an option's key: writes `valore`; with none, takes
// the key out of the file, or, `lasciato`, leaves it as the file has it (for
// a run where it applies, or a choice the window made for the user).
struct ValoreDaSalvare {
    std::optional<std::string> valore;
    bool lasciato = false;

    ValoreDaSalvare(std::optional<std::string> v = std::nullopt) : valore(std::move(v)) {}
    static ValoreDaSalvare lascia() {
        ValoreDaSalvare v;
        v.lasciato = true;
        return v;
    }
};

struct DefinizioneOpzione {
    Tema tema;           // the topic it is listed under
    const char* nome;    // without the leading "--"
    const char* valore;  // the value's name in the help ("DEG"), or nullptr for a switch
    const char* aiuto;   // the help text; testo_opzioni fills it to the help's width
    // The bounds of the value, written in the help text where it has "{}".
    const Limite* limite = nullptr;
    Preferenza preferenza = Preferenza::nessuna;
    Verifica verifica = Verifica::nessuna;
    // For one that Ctrl+S writes: what it does with the key, the options
    // being the window's as it stands.
    ValoreDaSalvare (*da_salvare)(const OpzioniComuni&) = nullptr;
    // The option this one only qualifies ("gps" for --gps-wait): its key has a
    // use only where that option is in force, and waits in the file otherwise.
    // On the command line, leggi_opzioni_comuni refuses those of --gps and of
    // --latitude given without them.
    const char* qualifica = nullptr;
    // Part of the place, which a --city on the command line gives afresh: the
    // file's key gives way to it.
    bool del_luogo = false;
    ModoFuso fuso = ModoFuso::nessuno;  // how it gives the clock's zone, if it does
    // The window's field its value is typed into, as the window names it
    // ("la longitudine", marked for translation), for a save that refuses it.
    const char* campo = nullptr;
};

// The arguments after the program's name, byte for byte, in the form that
// RigaComando reads: each byte one character U+0000..U+00FF, so that a file
// name that is not UTF-8 comes back unchanged from valore().
QStringList argomenti_in_byte(int argc, const char* const* argv);
QStringList argomenti_in_byte(const std::vector<std::string>& argomenti);

// What a line asks for in place of the program's work: --help (also -h) or
// --version, whichever of the words comes first before "--". As the GNU coding
// standards have it, the rest of the line is then ignored: neither used nor
// checked, so that the answer and its exit status 0 do not depend on it.
enum class Richiesta { aiuto, versione };
std::optional<Richiesta> richiesta_informativa(std::span<const std::string> argomenti);

class RigaComando {
public:
    // The options a program takes; --help (also -h) among them or not.
    explicit RigaComando(std::vector<DefinizioneOpzione> definizioni);

    // Parses the arguments (without the program's name, as argomenti_in_byte
    // gives them). On a refused line, one line naming the first problem:
    // an unknown option, an argument that is no option, a missing value, a value
    // given to a switch. A value that begins with "-" and then a character that
    // is neither a digit nor "." ("--png --json") is a missing value unless it
    // is written with "=" ("--png=--json"); "-" alone and negative numbers are
    // values.
    std::optional<std::string> analizza(const QStringList& argomenti);

    bool presente(const char* nome) const;
    // The value of the last occurrence, byte for byte as given; none when absent.
    std::optional<std::string> valore(const char* nome) const;

    const std::vector<DefinizioneOpzione>& definizioni() const { return definizioni_; }

private:
    const DefinizioneOpzione* trova(QStringView nome) const;

    std::vector<DefinizioneOpzione> definizioni_;
    QCommandLineParser parser_;
};

// The options section of a help text, topic by topic in the order of Tema,
// each under its heading ("Instant:") and in the order of the table, a blank
// line between topics: each option and its value's name on a line, its help
// text beside it from column 21, or below it when the name is longer, the
// text filled to 79 columns.
std::string testo_opzioni(std::span<const DefinizioneOpzione> definizioni);

// The words of the text in lines of at most larghezza characters (a longer
// word stands alone); line breaks in the text count as blanks.
std::vector<std::string> a_capo(std::string_view testo, std::size_t larghezza);

}  // namespace quorvane
