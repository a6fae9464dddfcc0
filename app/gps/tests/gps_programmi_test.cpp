// SPDX-License-Identifier: MIT
// Both programs with --gps against servers of the test's own: a server that
// never answers the connection ends the read at --gps-wait, and an impossible
// fix is "no usable fix" (status 1 for quorvane-calc; the window starts
// without it), never a fault of the command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/gps/tests/gpsd_finto.h"
#include "testing/esecuzione_programma.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using prova::tra_apici;

using prova::senza_schermo;

struct Corsa {
    std::string prima_riga;  // of standard error
    double secondi_alla_riga = 0;
    int stato = -1;
};

// The command run with its standard error read as it comes: the first line
// and when it came, and the status at the end.
Corsa corri(const std::string& comando) {
    const auto inizio = std::chrono::steady_clock::now();
    std::FILE* tubo = ::popen(("{ " + comando + "; } 2>&1 >/dev/null").c_str(), "r");
    Corsa corsa;
    char riga[4096];
    if (tubo && std::fgets(riga, sizeof riga, tubo)) {
        corsa.secondi_alla_riga = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        corsa.prima_riga = riga;
    }
    while (tubo && std::fgets(riga, sizeof riga, tubo)) {
    }
    const int stato = tubo ? ::pclose(tubo) : -1;
    corsa.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    return corsa;
}

std::string calc(const std::string& server, const std::string& altro = "") {
    return tra_apici(QUORVANE_CALC) + " --gps --gps-server " + server + " --gps-wait 1 " + altro;
}

std::string finestra(const std::string& server, const fs::path& schermata) {
    return senza_schermo() + tra_apici(QUORVANE) + " --gps --gps-server " + server + " --gps-wait 1 --screenshot " +
           tra_apici(schermata.string());
}

TEST(GpsProgrammi, AServerThatNeverAnswersEndsAtTheWait) {
    const fs::path schermata = prova::temporaneo("gps_pieno.png");
    struct Caso {
        const char* source;
        bool finestra;
    };
    for (const Caso c : {Caso{"quorvane-calc", false}, Caso{"the window", true}}) {
        SCOPED_TRACE(c.source);
        prova::ServerPieno pieno;
        const Corsa corsa = corri(c.finestra ? finestra(pieno.server(), schermata) : calc(pieno.server()));
        EXPECT_NE(corsa.prima_riga.find("--gps: cannot read gpsd at " + pieno.server() + ": no connection within 1 s"),
                  std::string::npos)
            << corsa.prima_riga;
        EXPECT_GE(corsa.secondi_alla_riga, 0.5);
        EXPECT_LE(corsa.secondi_alla_riga, 1.5);
        EXPECT_EQ(corsa.stato, c.finestra ? 0 : 1);
    }
    EXPECT_TRUE(fs::exists(schermata));  // the window started without the place
    fs::remove(schermata);
}

TEST(GpsProgrammi, AnImpossibleFixIsNoUsableFixNotABadCommandLine) {
    const fs::path schermata = prova::temporaneo("gps_inutile.png");
    const std::string a_91 = R"({"class":"TPV","mode":3,"time":"2025-07-15T21:30:00.000Z","lat":91,"lon":12.5})"
                             "\n";
    for (const char* altro : {"", "--apparent --json"}) {
        SCOPED_TRACE(altro);
        prova::GpsdFinto gpsd({{a_91}});
        const Corsa corsa = corri(calc(gpsd.server(), altro));
        EXPECT_EQ(corsa.prima_riga, "quorvane-calc: --gps: gpsd gave no usable fix at " + gpsd.server() +
                                        " within 1 s: a fix at latitude 91, beyond ±90\n");
        EXPECT_EQ(corsa.stato, 1);
    }
    prova::GpsdFinto gpsd({{a_91}});
    const Corsa corsa = corri(finestra(gpsd.server(), schermata));
    EXPECT_EQ(corsa.prima_riga.rfind("quorvane: warning: --gps: gpsd gave no usable fix", 0), 0u) << corsa.prima_riga;
    EXPECT_EQ(corsa.stato, 0);
    EXPECT_TRUE(fs::exists(schermata));
    fs::remove(schermata);
}

}  // namespace
}  // namespace quorvane
