// SPDX-License-Identifier: MIT
#pragma once
// A real program run through the shell, as a user runs it: its status and
// what it wrote to standard output and standard error.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/cartella_temporanea.h"

namespace quorvane::prova {

struct Esecuzione {
    int stato = -1;        // the exit status; -1 when ended by a signal
    bool segnale = false;  // ended by a signal (an abort, a crash)
    std::string uscita, errori;
};

// The text as one word for the shell, whatever bytes it holds.
inline std::string tra_apici(const std::string& testo) {
    std::string risultato = "'";
    for (const char c : testo) risultato += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return risultato + "'";
}

inline std::string leggi_file(const std::filesystem::path& file) {
    std::ifstream ingresso(file, std::ios::binary);
    std::ostringstream testo;
    testo << ingresso.rdbuf();
    return testo.str();
}

inline long righe(const std::string& testo) { return std::count(testo.begin(), testo.end(), '\n'); }

// Runs the shell command line with its standard output sent to `uscita` when
// one is named (e.g. /dev/full), else captured.
inline Esecuzione esegui_shell(const std::string& comando, const std::string& uscita = "") {
    const auto file_uscita = temporaneo("esecuzione_uscita.txt"), file_errori = temporaneo("esecuzione_errori.txt");
    const std::string intero = "{ " + comando + "; } >" + tra_apici(uscita.empty() ? file_uscita.string() : uscita) +
                               " 2>" + tra_apici(file_errori.string());
    const int stato = std::system(intero.c_str());
    Esecuzione e;
    e.segnale = WIFSIGNALED(stato) || (WIFEXITED(stato) && WEXITSTATUS(stato) > 128);
    e.stato = WIFEXITED(stato) && !e.segnale ? WEXITSTATUS(stato) : -1;
    e.uscita = leggi_file(file_uscita);
    e.errori = leggi_file(file_errori);
    std::filesystem::remove(file_uscita);
    std::filesystem::remove(file_errori);
    return e;
}

// The program with the arguments, each one word for the shell, after the
// shell's assignments in `ambiente` ("TZ=UTC"); its output captured.
inline Esecuzione esegui_programma(const std::string& programma, const std::vector<std::string>& argomenti,
                                   const std::string& ambiente = "") {
    std::string comando = ambiente;
    comando.append(" ").append(tra_apici(programma));
    for (const std::string& argomento : argomenti) comando.append(" ").append(tra_apici(argomento));
    return esegui_shell(comando);
}

// The shell's prefix that runs the window with no display of any kind, no
// platform and no scaling asked for, so that it writes its screenshot
// offscreen at the design's scale; with a private runtime folder, as a
// user's session has one (without it Qt writes a warning of its own), in
// this process's scratch folder.
inline std::string senza_schermo() {
    const std::filesystem::path esecuzione = temporaneo("runtime");
    std::filesystem::create_directories(esecuzione);
    std::filesystem::permissions(esecuzione, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS "
           "-u QT_FONT_DPI -u QT_ENABLE_HIGHDPI_SCALING -u QT_SCALE_FACTOR_ROUNDING_POLICY XDG_RUNTIME_DIR=" +
           tra_apici(esecuzione.string()) + " ";
}

}  // namespace quorvane::prova
