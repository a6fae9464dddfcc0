// SPDX-License-Identifier: MIT
#include "app/preferenze/preferenze.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "app/gps/fix_gps.h"
#include "app/riga_comando/citazione.h"
#include "app/riga_comando/lingua.h"
#include "app/riga_comando/opzioni_comuni.h"
#include "app/zona_oraria/zona_oraria.h"
#include "entry/limiti.h"

namespace quorvane {
namespace {

// Every key the file may hold, whichever program takes it: the options declared preferences.
const std::vector<DefinizioneOpzione>& chiavi() {
    // Built once, at the first call, and kept to the end of the program, so pointers to its
    // elements may be handed out.
    static const std::vector<DefinizioneOpzione> tutte = opzioni_con_preferenza();
    return tutte;
}

// An option that takes no value is a switch. On the command line its name is enough, while in the
// file it is written true or false.
bool interruttore(const DefinizioneOpzione& c) { return c.valore == nullptr; }

// The value's fault, or none.
std::optional<std::string> difetto(const DefinizioneOpzione& c, const std::string& valore) {
    if (interruttore(c)) {
        if (valore == "true" || valore == "false") return std::nullopt;
        return citato(valore) + " must be true or false";
    }
    // A numeric limit settles the matter before verifica is looked at. The number itself is not
    // kept, only the reason it was refused.
    if (c.limite) {
        auto numero = numero_entro(*c.limite, valore);
        if (auto* errore = std::get_if<std::string>(&numero)) return std::move(*errore);
        return std::nullopt;
    }
    switch (c.verifica) {
        case Verifica::nessuna: return std::nullopt;
        case Verifica::vista:
            if (visione_da_testo(valore)) return std::nullopt;
            return "view " + citato(valore) + " must be 1, 2 or 3";
        case Verifica::polo:
            // "auto" is no pole that polo_da_testo need know, so it is admitted beside it.
            if (polo_da_testo(valore) || valore == "auto") return std::nullopt;
            return polo_rifiutato(valore);
        case Verifica::zona: {
            // An empty value gets its own message, before any attempt to open a zone.
            if (valore.empty()) return std::string("a zone name, or \"system\", is needed");
            // Opening the zone is the test; the opened zone is then dropped.
            auto zona = ZonaOraria::apri(valore);
            if (auto* errore = std::get_if<std::string>(&zona)) return std::move(*errore);
            return std::nullopt;
        }
        case Verifica::server:
            if (server_da_testo(valore)) return std::nullopt;
            return citato(valore) + " must be HOST:PORT, such as localhost:2947";
        case Verifica::reticolo:
            if (reticolo_da_nome(valore)) return std::nullopt;
            return reticolo_rifiutato(valore);
        case Verifica::lingua:
            // "system" is accepted here beside the languages that lingua_da_testo knows.
            if (lingua_da_testo(valore) || valore == "system") return std::nullopt;
            return lingua_rifiutata(valore);
        case Verifica::citta: {
            auto trovata = cerca_citta(valore);
            // A failed search returns a list of names in place of a city, and the message passes
            // them on.
            if (auto* vicine = std::get_if<std::vector<std::string>>(&trovata))
                return citta_sconosciuta(valore, *vicine);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The option's name when the argument is "--name" or "--name=...".
std::string_view nome_opzione(std::string_view argomento) {
    // Anything without the two dashes has the empty name. "--tz=Europe/Rome" and "--tz" both give
    // "tz", since with no "=" the whole rest is taken.
    if (!argomento.starts_with("--")) return {};
    argomento.remove_prefix(2);
    return argomento.substr(0, argomento.find('='));
}

bool nomina(const std::vector<std::string>& argomenti, std::string_view nome) {
    return std::any_of(argomenti.begin(), argomenti.end(),
                       [&](const std::string& a) { return nome_opzione(a) == nome; });
}

// The program's option declared a preference of that name, whose key it
// takes from the file; none for the other program's.
const DefinizioneOpzione* sua_opzione(std::span<const DefinizioneOpzione> opzioni, std::string_view nome) {
    // The name alone is not enough: an option not declared a preference is not taken from the
    // file.
    const auto trovata = std::find_if(opzioni.begin(), opzioni.end(), [&](const DefinizioneOpzione& d) {
        return d.nome == nome && d.preferenza != Preferenza::nessuna;
    });
    return trovata == opzioni.end() ? nullptr : &*trovata;
}

// Whether the option, named on the line, gives the zone that way.
bool nomina_fuso(std::span<const DefinizioneOpzione> opzioni, const std::vector<std::string>& argomenti,
                 ModoFuso modo) {
    return std::any_of(opzioni.begin(), opzioni.end(),
                       [&](const DefinizioneOpzione& d) { return d.fuso == modo && nomina(argomenti, d.nome); });
}

}  // namespace

// Null for an unknown key. The pointer leads into the list that chiavi keeps, so it stays good for
// the whole run.
const DefinizioneOpzione* dichiarazione_chiave(std::string_view nome) {
    const auto& tutte = chiavi();
    const auto trovata = std::find_if(tutte.begin(), tutte.end(), [&](const auto& c) { return c.nome == nome; });
    return trovata == tutte.end() ? nullptr : &*trovata;
}

std::vector<DescrizioneChiave> chiavi_preferenze() {
    std::vector<DescrizioneChiave> tutte;
    for (const DefinizioneOpzione& c : chiavi()) tutte.push_back({c.nome, interruttore(c), c.limite});
    return tutte;
}

const char* testo_aiuto_preferenze() {
    return R"(The preferences file:
  $XDG_CONFIG_HOME/quorvane/quorvane.conf (else ~/.config/quorvane/), read
  first if it exists: [General], then key=value lines named as the long
  options (longitude=12.5, tz=Europe/Rome); the command line overrides it.

)";
}

AmbientePreferenze ambiente_del_processo() {
    AmbientePreferenze ambiente;
    // An unset variable leaves the field without a value, while one set to nothing gives an empty
    // string. percorso_preferenze passes over both.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) ambiente.xdg_config_home = xdg;
    if (const char* home = std::getenv("HOME")) ambiente.home = home;
    return ambiente;
}

std::optional<std::string> percorso_preferenze(const AmbientePreferenze& ambiente) {
    constexpr std::string_view nel_config = "/quorvane/quorvane.conf";
    // Only an absolute path counts. An empty or relative XDG_CONFIG_HOME is ignored and HOME is
    // tried next.
    if (ambiente.xdg_config_home && ambiente.xdg_config_home->starts_with('/'))
        return *ambiente.xdg_config_home + std::string(nel_config);
    // With HOME at /home/a this is /home/a/.config/quorvane/quorvane.conf. Without a usable HOME
    // there is no default file at all.
    if (ambiente.home && !ambiente.home->empty()) return *ambiente.home + "/.config" + std::string(nel_config);
    return std::nullopt;
}

std::variant<SceltaPreferenze, std::string> scegli_preferenze(const std::vector<std::string>& argomenti,
                                                              const AmbientePreferenze& ambiente) {
    SceltaPreferenze scelta;
    bool nessuno = false;
    // The whole line is gone through before deciding, so the order of the options does not matter,
    // and of several --config the last one counts.
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        if (a == "--no-config") nessuno = true;
        if (a == "--config" || a.starts_with("--config=")) {
            const bool con_uguale = a != "--config";
            if (!con_uguale && i + 1 == argomenti.size()) return std::string("option --config needs a file name");
            // The 9 is the length of "--config=". In the two-word form ++i also steps over the
            // file name, so a name that looks like an option is not read as one.
            const std::string file = con_uguale ? a.substr(9) : argomenti[++i];
            if (file.empty()) return std::string("option --config needs a file name");
            scelta.percorso = file;
            scelta.indicato = true;
        }
    }
    if (nessuno && scelta.indicato) return std::string("--config cannot go with --no-config: read one file or none");
    // A choice without a path makes leggi_preferenze return an empty set of preferences.
    if (nessuno) return SceltaPreferenze{};
    // The default path leaves indicato false, and that is what later allows the file to be absent.
    if (!scelta.indicato) scelta.percorso = percorso_preferenze(ambiente);
    return scelta;
}

// Returns nothing when the entry is good. An unknown key and a bad value are both reported with
// the entry's line, if it has one.
std::optional<std::string> controlla_voce(const std::string& percorso, const VocePreferenze& voce) {
    const std::string luogo = luogo_preferenze(percorso, voce.riga) + ": key " + citato(voce.chiave);
    const DefinizioneOpzione* c = dichiarazione_chiave(voce.chiave);
    // The keys are too many to list in one line a caption can show: the manual has them.
    if (!c) return luogo + " is not a preference (the keys are long options' names: see PREFERENCES in the manual)";
    if (auto errore = difetto(*c, voce.valore)) return luogo + ": " + *errore;
    return std::nullopt;
}

std::variant<FilePreferenze, std::string> leggi_preferenze(const SceltaPreferenze& scelta) {
    if (!scelta.percorso) return FilePreferenze{};
    // A file named by the user must exist, the default one need not.
    auto letto = leggi_file_preferenze(*scelta.percorso, !scelta.indicato);
    if (auto* errore = std::get_if<std::string>(&letto)) return std::move(*errore);
    FilePreferenze& file = std::get<FilePreferenze>(letto);
    // Every entry is checked, those of the other program included, so a slip shows whichever
    // program reads the file first.
    for (const VocePreferenze& voce : file.voci)
        if (auto errore = controlla_voce(file.percorso, voce)) return std::move(*errore);
    // The zone is given one way, as on the command line.
    for (const DefinizioneOpzione& regole : chiavi()) {
        // Each key that gives the zone by its rules is set against each that gives it by hand. The
        // message points to the line of the first and names the line of the second.
        if (regole.fuso != ModoFuso::regole) continue;
        const VocePreferenze* r = file.trova(regole.nome);
        if (!r) continue;
        for (const DefinizioneOpzione& altra : chiavi())
            if (const VocePreferenze* v = altra.fuso == ModoFuso::a_mano ? file.trova(altra.nome) : nullptr)
                return luogo_preferenze(file.percorso, r->riga) + ": key '" + regole.nome + "' cannot go with key '" +
                       altra.nome + "' (line " + std::to_string(v->riga) + "): the zone's rules decide both";
    }
    return std::move(file);
}

std::variant<RigaConPreferenze, std::string> con_preferenze(const std::vector<std::string>& argomenti,
                                                            std::span<const DefinizioneOpzione> opzioni,
                                                            const AmbientePreferenze& ambiente) {
    RigaConPreferenze riga;
    // A request for information returns the arguments untouched before any file is looked for, so
    // a faulty file cannot stand in its way.
    if (richiesta_informativa(argomenti)) {
        riga.argomenti = argomenti;
        return riga;
    }
    auto scelta = scegli_preferenze(argomenti, ambiente);
    if (auto* errore = std::get_if<std::string>(&scelta)) return std::move(*errore);
    auto letto = leggi_preferenze(std::get<SceltaPreferenze>(scelta));
    if (auto* errore = std::get_if<std::string>(&letto)) return std::move(*errore);
    const FilePreferenze& file = std::get<FilePreferenze>(letto);
    // Stays unset when there was no file to read, even if a default path was known.
    if (file.esiste) riga.percorso = file.percorso;

    // How the command line gives the zone decides which of the file's zone keys are left out
    // below. With an offset by hand on the line, a tz in the file would otherwise clash with it.
    const bool zona_a_mano = nomina_fuso(opzioni, argomenti, ModoFuso::a_mano);
    const bool zona_da_regole = nomina_fuso(opzioni, argomenti, ModoFuso::regole);
    // A city named on the line gives the place afresh: the file's gives way.
    const bool citta = nomina(argomenti, "city");
    // The pointers lead into file.voci, so file must not be changed or moved while prese is in
    // use.
    std::vector<std::pair<const VocePreferenze*, const DefinizioneOpzione*>> prese;
    for (const VocePreferenze& voce : file.voci) {
        const DefinizioneOpzione* d = sua_opzione(opzioni, voce.chiave);
        if (!d) continue;  // the other program's
        if (citta && d->del_luogo) continue;
        if (d->fuso == ModoFuso::regole && zona_a_mano) continue;
        if (d->fuso == ModoFuso::a_mano && zona_da_regole) continue;
        prese.emplace_back(&voce, d);
    }
    // A key that qualifies an option not in force, given neither by the
    // command line nor by the file, waits in the file for a run that has it.
    const auto in_vigore = [&](std::string_view nome) {
        // Being named on the command line is enough. From the file, a switch counts only when it
        // is true, while an option with a value counts by being there.
        return nomina(argomenti, nome) || std::any_of(prese.begin(), prese.end(), [&](const auto& presa) {
                   const auto& [v, d] = presa;
                   return v->chiave == nome && (!interruttore(*d) || v->valore == "true");
               });
    };
    // A second pass is needed because a qualifying key may stand in the file before the option it
    // qualifies.
    for (const auto& [v, d] : prese) {
        const VocePreferenze& voce = *v;
        if (d->qualifica && !in_vigore(d->qualifica)) continue;
        // A key that the command line names too is not reported as coming from the file, though
        // its value is still added below.
        if (!nomina(argomenti, voce.chiave)) riga.chiavi_dal_file.push_back(voce.chiave);
        if (interruttore(*d)) {
            // A switch set to false adds no argument, yet its key is still listed among those from
            // the file.
            if (voce.valore == "true") riga.argomenti.push_back("--" + voce.chiave);
        } else {
            // Name and value go in one argument, so a value that begins with dashes cannot be
            // taken for another option.
            riga.argomenti.push_back("--" + voce.chiave + "=" + voce.valore);
        }
    }
    // The command line goes last, after what the file gave, so that its values come later and can
    // override the file's.
    riga.argomenti.insert(riga.argomenti.end(), argomenti.begin(), argomenti.end());
    return riga;
}

}  // namespace quorvane
