// SPDX-License-Identifier: MIT
#pragma once
// The real quorvane-calc run as a user runs it, through the shell: its exit
// status, its standard output and its standard error.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane::prova {

struct Esecuzione {
    int stato = -1;
    std::string uscita, errori;
};

inline std::string tra_apici(const std::string& testo) {
    std::string risultato = "'";
    for (const char c : testo) risultato += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return risultato + "'";
}

inline std::string leggi(const std::filesystem::path& file) {
    std::ifstream ingresso(file, std::ios::binary);
    std::ostringstream testo;
    testo << ingresso.rdbuf();
    return testo.str();
}

// Names of this process only: ctest may run the tests of several builds at once.
inline std::filesystem::path temporaneo(const std::string& nome) {
    return std::filesystem::path(testing::TempDir()) / (std::to_string(getpid()) + "_" + nome);
}

// programma, run with the words of ambiente (variables, a command that runs it) before it.
inline Esecuzione esegui_programma(const std::string& programma, const std::vector<std::string>& argomenti,
                                   const std::string& ambiente = "") {
    const auto uscita = temporaneo("calc_uscita.txt"), errori = temporaneo("calc_errori.txt");
    std::string comando = ambiente;
    comando.append(" ").append(tra_apici(programma));
    for (const std::string& argomento : argomenti) comando.append(" ").append(tra_apici(argomento));
    comando.append(" >").append(tra_apici(uscita.string())).append(" 2>").append(tra_apici(errori.string()));
    const int stato = std::system(comando.c_str());
    Esecuzione e{WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, leggi(uscita), leggi(errori)};
    std::filesystem::remove(uscita);
    std::filesystem::remove(errori);
    return e;
}

inline Esecuzione esegui(const std::vector<std::string>& argomenti, const std::string& ambiente = "") {
    return esegui_programma(QUORVANE_CALC, argomenti, ambiente);
}

}  // namespace quorvane::prova
