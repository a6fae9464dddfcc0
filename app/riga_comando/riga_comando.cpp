// SPDX-License-Identifier: MIT
#include "app/riga_comando/riga_comando.h"

#include <algorithm>
#include <string_view>

#include "app/riga_comando/citazione.h"

namespace quorvane {
namespace {

// Checks a command line against a table of options, gives out the values, and lays out the same
// table as help. argomenti_in_byte makes one Latin-1 character of each byte and in_byte turns it
// back, so arguments in any encoding come through Qt unchanged. analizza must run before presente
// and valore, which read what parser_ holds. richiesta_informativa needs no parse, as it looks at
// the raw arguments. testo_opzioni writes the help by topic, with a_capo wrapping each text.
std::string in_byte(const QString& testo) {
    const QByteArray byte = testo.toLatin1();
    return std::string(byte.constData(), static_cast<std::size_t>(byte.size()));
}

// "-x..." with x neither a digit nor ".": an option, not a value. "-" alone
// (standard output) and "-12.5" are values.
bool sembra_opzione(const QString& argomento) {
    if (argomento.size() < 2 || argomento[0] != u'-') return false;
    const QChar dopo = argomento[1];
    return !dopo.isDigit() && dopo != u'.';
}

constexpr std::size_t colonna_aiuto = 20;
// The help text gets what the left column leaves: 79 - 20 = 59 characters a line.
constexpr std::size_t larghezza_aiuto = 79;

}  // namespace

QStringList argomenti_in_byte(int argc, const char* const* argv) {
    QStringList lista;
    // Skips argv[0], the program's name; analizza puts a name of its own in that place for Qt.
    for (int i = 1; i < argc; ++i) lista << QString::fromLatin1(argv[i]);
    return lista;
}

QStringList argomenti_in_byte(const std::vector<std::string>& argomenti) {
    QStringList lista;
    for (const std::string& a : argomenti) lista << QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size()));
    return lista;
}

// The first request wins: "--version --help" gives the version. Arguments are compared whole, with
// no knowledge of which are values, so "--config --help" asks for help.
std::optional<Richiesta> richiesta_informativa(std::span<const std::string> argomenti) {
    for (const std::string& a : argomenti) {
        if (a == "--") break;
        if (a == "--help" || a == "-h") return Richiesta::aiuto;
        if (a == "--version") return Richiesta::versione;
    }
    return std::nullopt;
}

RigaComando::RigaComando(std::vector<DefinizioneOpzione> definizioni) : definizioni_(std::move(definizioni)) {
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const DefinizioneOpzione& d : definizioni_) {
        QStringList nomi{QString::fromLatin1(d.nome)};
        // Only the parser learns of "h"; the table knows the long name alone, so trova does not
        // find it.
        if (std::string_view(d.nome) == "help") nomi.prepend(QStringLiteral("h"));
        // Qt takes an option for one with a value when its value name is not empty; a null valore
        // makes a plain flag.
        if (d.valore)
            parser_.addOption(QCommandLineOption(nomi, QString(), QString::fromLatin1(d.valore)));
        else
            parser_.addOption(QCommandLineOption(nomi));
    }
}

// The pointer leads into definizioni_, so it holds only as long as that vector is not changed.
const DefinizioneOpzione* RigaComando::trova(QStringView nome) const {
    const auto d = std::find_if(definizioni_.begin(), definizioni_.end(),
                                [&](const DefinizioneOpzione& x) { return nome == QLatin1StringView(x.nome); });
    return d == definizioni_.end() ? nullptr : &*d;
}

std::optional<std::string> RigaComando::analizza(const QStringList& argomenti) {
    // Qt's parser takes the argument after an option for its value whatever it
    // looks like, and words its errors its own way: these checks come first.
    std::optional<std::string> errore;
    for (qsizetype i = 0; i < argomenti.size() && !errore; ++i) {
        const QString& a = argomenti[i];
        if (a == QLatin1String("--")) break;
        if (!a.startsWith(QLatin1String("--"))) continue;
        const qsizetype uguale = a.indexOf(u'=');
        // Cuts out the name between the dashes and "=": in "--zone=5" the sign is at 6, so 6 - 2 =
        // 4 characters from 2 give "zone". Without "=", -1 takes the rest.
        const DefinizioneOpzione* d = trova(QStringView(a).mid(2, uguale < 0 ? -1 : uguale - 2));
        if (!d) continue;  // unknown: Qt's parser names it below
        const std::string nome = std::string("--") + d->nome;
        if (!d->valore && uguale >= 0) {
            errore = "option " + nome + " takes no value";
        } else if (d->valore && uguale < 0) {
            // "--zone -5" passes, since a digit follows the dash, while "--config -x" is refused.
            // An accepted value is skipped, so it is not itself checked as an option.
            if (i + 1 == argomenti.size() || sembra_opzione(argomenti[i + 1]))
                errore = "option " + nome + " needs a value (" + d->valore + ")" +
                         (i + 1 == argomenti.size() ? std::string()
                                                    : "; a value that begins with '-' is written " + nome + "=VALUE");
            else
                ++i;
        }
    }

    // Qt drops the first entry as the program's name. The parse runs even when errore is set, so
    // presente and valore have a parsed line to read.
    const bool letto = parser_.parse(QStringList{QStringLiteral("quorvane")} + argomenti);
    if (errore) return errore;
    // Unknown options come before stray arguments: in "--foo 5" the 5 is left over only because
    // --foo is unknown, and naming it would mislead.
    if (!parser_.unknownOptionNames().isEmpty()) {
        const QString nome = parser_.unknownOptionNames().first();
        return "unknown option " + citato((nome.size() == 1 ? "-" : "--") + in_byte(nome));
    }
    if (!parser_.positionalArguments().isEmpty())
        return "unexpected argument " + citato(in_byte(parser_.positionalArguments().first()));
    if (!letto) return "cannot read the command line: " + citato(parser_.errorText().toStdString());
    return std::nullopt;
}

bool RigaComando::presente(const char* nome) const { return parser_.isSet(QString::fromLatin1(nome)); }

std::optional<std::string> RigaComando::valore(const char* nome) const {
    const QString chiave = QString::fromLatin1(nome);
    // Qt gives an empty text for an option left out as well, so this test is what tells it from
    // "--tz=". Of an option given twice, the last value counts.
    if (!parser_.isSet(chiave)) return std::nullopt;
    return in_byte(parser_.value(chiave));
}

std::vector<std::string> a_capo(std::string_view testo, std::size_t larghezza) {
    std::vector<std::string> righe;
    std::string riga;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        // A newline parts words just as a blank does, so the line breaks in the table's texts do
        // not survive the wrapping.
        const std::size_t fine = std::min(testo.find_first_of(" \n", inizio), testo.size());
        const std::string_view parola = testo.substr(inizio, fine - inizio);
        inizio = fine + 1;
        if (parola.empty()) continue;
        // The 1 is the blank between words: at width 10, "north" and "pole" fit as 5 + 1 + 4. A
        // word longer than the width is not cut but stands alone on its line.
        if (!riga.empty() && riga.size() + 1 + parola.size() > larghezza) {
            righe.push_back(riga);
            riga.clear();
        }
        if (!riga.empty()) riga.push_back(' ');
        riga.append(parola);
    }
    if (!riga.empty()) righe.push_back(riga);
    return righe;
}

const char* titolo_tema(Tema tema) {
    switch (tema) {
        case Tema::istante: return "Instant";
        case Tema::serie: return "Series";
        case Tema::luogo: return "Place";
        case Tema::luogo_apparente: return "Apparent place";
        case Tema::uscita: return "Output";
        case Tema::immagine: return "Picture";
        case Tema::preferenze: return "Preferences";
        case Tema::generale: return "General";
    }
    return "General";
}

std::string testo_opzioni(std::span<const DefinizioneOpzione> definizioni) {
    std::string testo;
    // Tema's order is the order of the headings, and generale must stay the last: a topic placed
    // after it would not be listed.
    for (int t = 0; t <= static_cast<int>(Tema::generale); ++t) {
        const Tema tema = static_cast<Tema>(t);
        bool titolo = false;
        for (const DefinizioneOpzione& d : definizioni) {
            if (d.tema != tema) continue;
            // The heading waits for the first option of its topic, so a topic without options
            // leaves no trace.
            if (!titolo) {
                testo += std::string(testo.empty() ? "" : "\n") + titolo_tema(tema) + ":\n";
                titolo = true;
            }
            std::string testa = std::string("  --") + d.nome;
            if (std::string_view(d.nome) == "help") testa = "  -h, --help";
            if (d.valore) testa.append(" ").append(d.valore);
            bool prima = true;
            // At least one blank must part the two columns: "  --zone HOURS" is 14 long and shares
            // its line, "  --gps-server HOST:PORT" is 24 and gets one to itself.
            if (testa.size() + 1 > colonna_aiuto) {
                testo += testa + "\n";
                prima = false;
            }
            std::string aiuto = d.aiuto;
            if (const std::size_t segnaposto = aiuto.find("{}"); d.limite && segnaposto != std::string::npos)
                aiuto.replace(segnaposto, 2, testo_intervallo(*d.limite));
            for (const std::string& riga_aiuto : a_capo(aiuto, larghezza_aiuto - colonna_aiuto)) {
                std::string riga = prima ? testa : std::string();
                // Pads the head, or the empty text on later lines, to the column where the help
                // begins.
                riga.resize(colonna_aiuto, ' ');
                testo += riga + riga_aiuto + "\n";
                prima = false;
            }
        }
    }
    return testo;
}

}  // namespace quorvane
