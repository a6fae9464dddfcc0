// SPDX-License-Identifier: MIT
#pragma once
// --gps: the fix's place made into the programs' own options, so that it goes
// where a longitude or latitude given by hand goes, with the same checks. A
// --longitude or --latitude of the command line wins over the fix; the fix
// wins over the preferences file's.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/gps/fix_gps.h"
#include "app/testi.h"

namespace quorvane {

// Where the longitude or the latitude of a run with --gps came from.
enum class FonteLuogo { opzione, gps };

// "option", "gps": as quorvane-calc's output names them.
const char* nome_fonte(FonteLuogo fonte);

// --gps, with --gps-server and --gps-wait.
struct RichiestaGps {
    ServerGps server;
    double attesa_s = 5;
};

// The fix of a run, and which of its numbers the run took.
struct LuogoDelFix {
    FixGps fix;
    FonteLuogo longitudine = FonteLuogo::gps;
    FonteLuogo latitudine = FonteLuogo::gps;
};

struct LuogoGps {
    // The arguments, with the fix's --longitude (and --latitude) between the
    // preferences' options and the command line's; unchanged without a fix.
    std::vector<std::string> argomenti;
    std::optional<LuogoDelFix> dal_fix;
    std::optional<SenzaFix> senza_fix;  // why there is no fix: then nothing was added
};

// The fix that the reader gives, in the arguments: the preferences' options
// and then, from inizio_riga on, the command line's. The latitude goes in only
// con_latitudine, where the program has a use for it.
LuogoGps con_luogo_gps(std::vector<std::string> argomenti, std::size_t inizio_riga, const RichiestaGps& richiesta,
                       bool con_latitudine, const LettoreGps& lettore);

// The degrees of the fix as an option's value: to 1e-7 degree (a centimetre),
// the shortest text: "12.5", "-0.1278".
std::string testo_gradi(double gradi);

// quorvane-calc's line: "--gps: no 2D fix from gpsd at localhost:2947 within 5 s".
std::string messaggio_senza_fix(const SenzaFix& senza, const RichiestaGps& richiesta);

// The window's caption, short enough for its place, in the window's language:
// "GPS: nessun fix entro 5 s".
std::string didascalia_senza_fix(const SenzaFix& senza, const RichiestaGps& richiesta,
                                 const Traduttore& traduttore = senza_traduzione());

}  // namespace quorvane
