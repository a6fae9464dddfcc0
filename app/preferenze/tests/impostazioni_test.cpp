// SPDX-License-Identifier: MIT
// Each setting is declared once, with its option: whether the preferences
// file may give it and whether Ctrl+S writes it. The file's keys, their kinds,
// the keys Ctrl+S writes and the manual's lists of keys agree with that.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/calc/opzioni.h"
#include "app/finestra/opzioni_finestra.h"
#include "app/preferenze/preferenze.h"
#include "app/preferenze/salva_preferenze.h"
#include "testing/cartella_temporanea.h"
#include "testing/esecuzione_programma.h"
#include "testing/esito.h"

namespace quorvane {
namespace {

// The options of both programs declared preferences, each once by name.
std::map<std::string, DefinizioneOpzione> dichiarate(Preferenza almeno) {
    std::map<std::string, DefinizioneOpzione> tutte;
    for (const auto& opzioni : {opzioni_finestra(), opzioni_calc()})
        for (const DefinizioneOpzione& d : opzioni)
            if (d.preferenza >= almeno) tutte.emplace(d.nome, d);
    return tutte;
}

// A good value of each key, as a file would hold it.
const std::map<std::string, std::string> valori_buoni = {
    {"longitude", "12.5"}, {"zone", "1"},      {"legal", "true"},
    {"tz", "UTC"},         {"view", "2"},      {"pole", "south"},
    {"reticle", "clock"},  {"city", "Milan"},  {"night", "true"},
    {"apparent", "true"},  {"latitude", "45"}, {"pressure", "1000"},
    {"temperature", "10"}, {"gps", "true"},    {"gps-server", "localhost:2947"},
    {"gps-wait", "1"},     {"dial", "true"},   {"live", "true"},
    {"lang", "en"},        {"track", "true"},
};

TEST(Impostazioni, TheFilesKeysAreTheOptionsDeclaredPreferencesWithTheirKinds) {
    const auto opzioni = dichiarate(Preferenza::letta);
    std::set<std::string> chiavi;
    for (const DescrizioneChiave& c : chiavi_preferenze()) {
        SCOPED_TRACE(std::string(c.nome));
        chiavi.emplace(c.nome);
        const auto d = opzioni.find(std::string(c.nome));
        ASSERT_NE(d, opzioni.end()) << "a key that no option declares";
        EXPECT_EQ(c.interruttore, d->second.valore == nullptr);
        EXPECT_EQ(c.limite, d->second.limite);
    }
    std::set<std::string> nomi;
    for (const auto& [nome, d] : opzioni) nomi.insert(nome);
    EXPECT_EQ(chiavi, nomi);

    // Each program takes from the file exactly the keys its options declare:
    // a file with every key (tz in one of its own, as it goes with no zone).
    const auto& valori = valori_buoni;
    std::string con_fuso = "[General]\n";
    for (const std::string& c : chiavi) {
        ASSERT_TRUE(valori.count(c)) << c << ": a value for the new key, here";
        if (c != "tz") con_fuso += c + "=" + valori.at(c) + "\n";
    }
    const prova::CartellaTemporanea cartella("impostazioni");
    std::filesystem::create_directories(cartella / "quorvane");
    const AmbientePreferenze ambiente{cartella.percorso().string(), std::nullopt};
    for (const auto& [programma, elenco] :
         {std::pair{"quorvane", opzioni_finestra()}, std::pair{"quorvane-calc", opzioni_calc()}}) {
        SCOPED_TRACE(programma);
        std::set<std::string> attese, prese;
        for (const DefinizioneOpzione& d : elenco)
            if (d.preferenza != Preferenza::nessuna) attese.insert(d.nome);
        for (const std::string& testo : {con_fuso, std::string("[General]\ntz=UTC\n")}) {
            std::ofstream(cartella / "quorvane" / "quorvane.conf") << testo;
            const auto riga = con_preferenze({}, elenco, ambiente);
            ASSERT_FALSE(prova::errore_di(riga)) << *prova::errore_di(riga);
            for (const std::string& c : prova::valore_di(riga).chiavi_dal_file) prese.insert(c);
        }
        EXPECT_EQ(prese, attese);
    }
}

// A key declared to qualify an option names one of the same program's
// preferences, waits in the file while that option is in force neither on
// the line nor in the file, and is taken once the line gives it.
TEST(Impostazioni, AKeyThatQualifiesAnOptionWaitsForIt) {
    const prova::CartellaTemporanea cartella("qualifiche");
    std::filesystem::create_directories(cartella / "quorvane");
    const AmbientePreferenze ambiente{cartella.percorso().string(), std::nullopt};
    for (const auto& [programma, elenco] :
         {std::pair{"quorvane", opzioni_finestra()}, std::pair{"quorvane-calc", opzioni_calc()}}) {
        int qualificanti = 0;
        for (const DefinizioneOpzione& d : elenco) {
            if (!d.qualifica || d.preferenza == Preferenza::nessuna) continue;
            SCOPED_TRACE(std::string(programma) + " " + d.nome);
            ++qualificanti;
            const auto qualificata = std::find_if(elenco.begin(), elenco.end(), [&](const DefinizioneOpzione& o) {
                return std::string_view(o.nome) == d.qualifica && o.preferenza != Preferenza::nessuna;
            });
            ASSERT_NE(qualificata, elenco.end()) << "qualifies no preference of the program";
            ASSERT_TRUE(valori_buoni.count(d.nome));
            std::ofstream(cartella / "quorvane" / "quorvane.conf") << "[General]\n"
                                                                   << d.nome << "=" << valori_buoni.at(d.nome) << "\n";
            std::vector<std::string> con{"--" + std::string(d.qualifica)};
            if (qualificata->valore) con.push_back(valori_buoni.at(d.qualifica));
            for (const auto& [riga, presa] : {std::pair{std::vector<std::string>{}, false}, std::pair{con, true}}) {
                const auto letta = con_preferenze(riga, elenco, ambiente);
                ASSERT_FALSE(prova::errore_di(letta)) << *prova::errore_di(letta);
                const auto& dal_file = prova::valore_di(letta).chiavi_dal_file;
                EXPECT_EQ(std::find(dal_file.begin(), dal_file.end(), d.nome) != dal_file.end(), presa);
            }
        }
        EXPECT_GT(qualificanti, 0) << programma;
    }
}

// Ctrl+S writes or takes out exactly the window's options declared saved.
TEST(Impostazioni, CtrlSWritesTheOptionsDeclaredSaved) {
    const auto salvate = dichiarate(Preferenza::salvata);
    std::set<std::string> attese;
    for (const auto& [nome, d] : salvate) attese.insert(nome);
    std::set<std::string> scritte;
    // A window with a zone field, then one with a zone's rules: between them every key.
    for (const std::vector<std::string>& riga :
         {std::vector<std::string>{"--latitude", "45", "--live", "--dial", "--lang", "en"},
          std::vector<std::string>{"--tz", "UTC", "--dial", "--lang", "en"}}) {
        const auto letto = leggi_opzioni_finestra(riga);
        ASSERT_FALSE(prova::errore_di(letto)) << *prova::errore_di(letto);
        const VociDaSalvare voci = voci_da_salvare(prova::valore_di(letto).comuni);
        for (const VocePreferenze& v : voci.imposte) scritte.insert(v.chiave);
        for (const std::string& c : voci.tolte) scritte.insert(c);
    }
    EXPECT_EQ(scritte, attese);
}

// The keys as the manual lists them under PREFERENCES, "\-" read as "-".
std::set<std::string> chiavi_del_manuale(const std::string& file) {
    const std::string testo = prova::leggi_file(file);
    const std::size_t inizio = testo.find("same checks:\n"), fine = testo.find("a switch is", inizio);
    EXPECT_NE(inizio, std::string::npos) << file;
    EXPECT_NE(fine, std::string::npos) << file;
    std::string elenco = testo.substr(inizio, fine - inizio);
    elenco = std::regex_replace(elenco, std::regex(R"(\\-)"), "-");
    // ".BR longitude \", \" zone \" and \" dial ;": the words between the separators.
    elenco = std::regex_replace(elenco, std::regex(R"(^\.BR? |"|same checks:)", std::regex::multiline), " ");
    std::set<std::string> chiavi;
    const std::regex parola(R"([a-z][a-z-]*)");
    for (auto i = std::sregex_iterator(elenco.begin(), elenco.end(), parola); i != std::sregex_iterator(); ++i)
        if (i->str() != "and") chiavi.insert(i->str());
    return chiavi;
}

TEST(Impostazioni, BothManualsListEveryKey) {
    std::set<std::string> chiavi;
    for (const DescrizioneChiave& c : chiavi_preferenze()) chiavi.emplace(c.nome);
    // Both pages describe the one file that both programs read.
    EXPECT_EQ(chiavi_del_manuale(MANUALE_QUORVANE), chiavi);
    EXPECT_EQ(chiavi_del_manuale(MANUALE_QUORVANE_CALC), chiavi);
}

}  // namespace
}  // namespace quorvane
