// SPDX-License-Identifier: MIT
#pragma once
// One line of gpsd's JSON stream, read with Qt's JSON parser: a whole, valid
// TPV report is a fix; anything else that claims to be one is refused, so that
// a broken or hostile server never passes an impossible place on as the user's.

#include <string>
#include <string_view>

#include "app/gps/fix_gps.h"

namespace quorvane {

struct RapportoGpsd {
    enum Tipo {
        altro,           // a well-formed report of another class (VERSION, DEVICES, WATCH, SKY...)
        senza_fix,       // a TPV of mode 0 or 1: the receiver has no fix yet
        inutilizzabile,  // not one JSON object, or a TPV that is not a whole valid fix
        con_fix,         // a TPV of mode 2 or 3 with a place on the Earth
    } tipo = altro;
    FixGps fix;          // for con_fix
    std::string perche;  // for inutilizzabile: what is wrong, for the message ("latitude 91 beyond ±90")
};

// The line without its end ("\n" or "\r\n").
RapportoGpsd leggi_rapporto(std::string_view riga);

}  // namespace quorvane
