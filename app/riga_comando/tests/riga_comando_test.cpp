// SPDX-License-Identifier: MIT
#include "app/riga_comando/riga_comando.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Checks the parsing of a command line against a small table of two options with values and two
// switches. The helper analizza builds a parser from this table, runs one line through it and
// gathers the outcome in an Esito, which the tests compare with their cases. Requests for help or
// version, the help text and the wrapping of words are tested by calling their functions directly,
// as they need no parser.
std::vector<DefinizioneOpzione> definizioni() {
    return {
        {Tema::immagine, "png", "FILE", "A picture.\n"},
        {Tema::istante, "zone", "HOURS", "A zone.\n"},
        {Tema::uscita, "json", nullptr, "JSON.\n"},
        {Tema::generale, "help", nullptr, "Help.\n"},
    };
}

// The optionals keep an absent option apart from an empty value: "--png=" leaves an empty string
// in png, while a line without --png leaves nullopt.
struct Esito {
    std::optional<std::string> errore;
    std::optional<std::string> png, zone;
    bool json = false, help = false;
};

// The values are read even after a refused line, so a test should look at errore before trusting
// the rest. A new parser for each call keeps one case from leaving values to the next.
Esito analizza(const std::vector<std::string>& argomenti) {
    RigaComando riga(definizioni());
    Esito e;
    e.errore = riga.analizza(argomenti_in_byte(argomenti));
    e.png = riga.valore("png");
    e.zone = riga.valore("zone");
    e.json = riga.presente("json");
    e.help = riga.presente("help");
    return e;
}

TEST(RigaComando, RefusedLinesNameTheirProblemInOneLine) {
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        const char* nominato;
    };
    // The look of the word decides, not the table: "--png -x" is a missing value although -x is no
    // known option. An unknown option is named without its value, so "--bogus=1" is reported as
    // '--bogus'.
    const Caso casi[] = {
        {"an option taken for a value", {"--png", "--json"}, "option --png needs a value (FILE)"},
        {"a short option taken for a value", {"--png", "-x"}, "option --png needs a value"},
        {"the way out is named", {"--png", "--json"}, "--png=VALUE"},
        {"a missing value at the end", {"--json", "--zone"}, "option --zone needs a value (HOURS)"},
        {"a switch given a value", {"--json=yes"}, "option --json takes no value"},
        {"an unknown option", {"--bogus"}, "unknown option '--bogus'"},
        {"an unknown option with a value", {"--bogus=1"}, "unknown option '--bogus'"},
        {"an unknown short option", {"-q"}, "unknown option '-q'"},
        {"a stray argument", {"2000-01-01"}, "unexpected argument '2000-01-01'"},
        {"a huge stray argument is quoted short", {std::string(100000, 'z')}, "…'"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const Esito e = analizza(c.argomenti);
        ASSERT_TRUE(e.errore);
        EXPECT_NE(e.errore->find(c.nominato), std::string::npos) << *e.errore;
        EXPECT_EQ(e.errore->find('\n'), std::string::npos);
        // Bounds the whole message, so that the argument of 100000 letters cannot be echoed in
        // full.
        EXPECT_LT(e.errore->size(), 200u);
    }
}

TEST(RigaComando, ValuesThatLookLikeOptionsOrNumbers) {
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        const char* png;
        const char* zone;
    };
    // A dash followed by a digit or a point starts a value, so "-5" and "-.5" need no "=". The
    // bare "--" ends the options and is not itself reported as a stray argument.
    const Caso casi[] = {
        {"a value that begins with '-' given with '='", {"--png=--json"}, "--json", nullptr},
        {"'-' alone is a value: standard output", {"--png", "-"}, "-", nullptr},
        {"a negative number is a value", {"--zone", "-5"}, nullptr, "-5"},
        {"a negative fraction is a value", {"--zone", "-.5"}, nullptr, "-.5"},
        {"an empty value with '='", {"--png="}, "", nullptr},
        {"the last of a repeated option counts", {"--zone", "1", "--zone=2"}, nullptr, "2"},
        {"after '--' nothing is an option", {"--png", "a.png", "--"}, "a.png", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        const Esito e = analizza(c.argomenti);
        // The message is dereferenced only if the assertion fails, when errore does hold a string.
        ASSERT_FALSE(e.errore) << *e.errore;
        // A null pointer in the table means that the option must be absent. It has to become
        // nullopt here, because a std::string must not be built from a null pointer.
        EXPECT_EQ(e.png, c.png ? std::optional<std::string>(c.png) : std::nullopt);
        EXPECT_EQ(e.zone, c.zone ? std::optional<std::string>(c.zone) : std::nullopt);
    }
}

TEST(RigaComando, FileNamesComeBackByteForByte) {
    const std::string nome = "\xe9t\xc3\xa9\xff.png";  // Latin-1, UTF-8 and a byte that is neither
    const Esito e = analizza({"--png", nome});
    ASSERT_FALSE(e.errore) << *e.errore;
    // Decoding the name as UTF-8 would replace the bytes e9 and ff for good. With one character
    // for each byte, the way back restores them.
    EXPECT_EQ(e.png, nome);
}

// The first of --help, -h and --version before "--" is answered, whatever
// else the line holds; the parser itself answers none of them.
TEST(RigaComando, HelpOrVersionIsTheFirstAskedBeforeTheEndOfOptions) {
    struct Caso {
        const char* source;
        std::vector<std::string> argomenti;
        std::optional<Richiesta> attesa;
    };
    // Only a whole word counts as a request, so "--png=--help" and "--version=1" ask for nothing.
    // In "--zone --help" the word counts although it stands where a value was due.
    const Caso casi[] = {
        {"help, then an unknown option", {"--help", "--bogus"}, Richiesta::aiuto},
        {"an unknown option, then version", {"--bogus", "--version"}, Richiesta::versione},
        {"-h among a stray argument", {"--json", "-h", "stray"}, Richiesta::aiuto},
        {"version before help", {"--version", "--help"}, Richiesta::versione},
        {"help before version", {"-h", "--version"}, Richiesta::aiuto},
        {"where a value is missing", {"--zone", "--help"}, Richiesta::aiuto},
        {"after the end of options", {"--", "--help"}, std::nullopt},
        {"as a value written with =", {"--png=--help"}, std::nullopt},
        {"with a value of its own", {"--version=1"}, std::nullopt},
        {"neither", {"--json"}, std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(richiesta_informativa(c.argomenti), c.attesa);
    }
    // To analizza, --help is a switch like the others, and the unknown option still refuses the
    // line. A caller that wants help to win must ask richiesta_informativa first.
    EXPECT_EQ(*analizza({"--help", "--bogus"}).errore, "unknown option '--bogus'");
}

// The table is out of topic order on purpose: Picture comes first in it but second in the text,
// and --night joins --png although another topic stands between them. "--png FILE" with its indent
// takes 12 columns and is padded to 20; the long option takes 28, so its help goes below.
TEST(RigaComando, HelpListsEveryOptionWithItsValueUnderItsTopic) {
    const std::vector<DefinizioneOpzione> d = {
        {Tema::immagine, "png", "FILE", "A picture,\nin two lines of the source."},
        {Tema::generale, "help", nullptr, "Help."},
        {Tema::istante, "a-very-long-option", "VALUE", "Below its name."},
        {Tema::immagine, "night", nullptr, "Red."},
    };
    EXPECT_EQ(testo_opzioni(d),
              "Instant:\n"
              "  --a-very-long-option VALUE\n"
              "                    Below its name.\n"
              "\n"
              "Picture:\n"
              "  --png FILE        A picture, in two lines of the source.\n"
              "  --night           Red.\n"
              "\n"
              "General:\n"
              "  -h, --help        Help.\n");
}

TEST(RigaComando, HelpTextIsFilledTo79Columns) {
    std::string lungo;
    for (int i = 0; i < 40; ++i) lungo += "word" + std::to_string(i) + " ";
    // The table keeps only a pointer to the text, so lungo must stay alive and unchanged while d
    // is used.
    const std::vector<DefinizioneOpzione> d = {{Tema::istante, "tz", "NAME", lungo.c_str()}};
    const std::string testo = testo_opzioni(d);
    std::size_t parole = 0, inizio = 0;
    // Walks the lines by their line feeds; a last line without one would not be visited, and its
    // words would be missing from the count.
    for (std::size_t fine; (fine = testo.find('\n', inizio)) != std::string::npos; inizio = fine + 1) {
        const std::string riga = testo.substr(inizio, fine - inizio);
        EXPECT_LE(riga.size(), 79u) << riga;
        // Skips the heading, which starts at 0, and the option's own line, which starts just after
        // the first line feed. The lines after them hold help text alone and must be indented by
        // 20 blanks.
        if (inizio > testo.find('\n') + 1) {
            EXPECT_EQ(riga.substr(0, 20), std::string(20, ' ')) << riga;
        }
        for (std::size_t p = riga.find("word"); p != std::string::npos; p = riga.find("word", p + 1)) ++parole;
    }
    EXPECT_EQ(parole, 40u) << "no word lost";
    // The word has 27 characters for a width of 5 and still stays whole: a hyphen is no place to
    // break.
    EXPECT_EQ(a_capo("a-word-longer-than-the-line", 5), std::vector<std::string>{"a-word-longer-than-the-line"});
}

}  // namespace
}  // namespace quorvane
