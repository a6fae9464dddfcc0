// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "astro/luogo_polare.h"

namespace quorvane {

// The six readout texts, named as the labels that show them.
struct Letture {
    std::string ascensione_hms;       // right ascension, h m s
    std::string ascensione_gradi;     // right ascension, decimal degrees
    std::string distanza_dms;         // distance from the pole, degrees ' ''
    std::string distanza_gradi;       // distance from the pole, decimal degrees
    std::string declinazione_dms;     // declination, degrees ' ''
    std::string declinazione_gradi;   // declination, decimal degrees
    double ascensione_retta_ore = 0;  // the right ascension shown, hours
};

// testo_campo of the value rounded to nine decimals (picture "#.#########"), then "°".
std::string testo_decimale(double gradi);

// Whole part, unit, minutes, unit, seconds rounded (picture "#": empty for 0,
// and 60 is not carried), unit.
std::string testo_sessagesimale(double valore, const char* unita1, const char* unita2, const char* unita3);

// A negative value as "-" and testo_sessagesimale of its size, so that the
// degrees, minutes and seconds all count away from 0 ("-88°    51'    0''"
// for -88.85, where the whole part taken as the floor would read -89 plus 9');
// a value of 0 or more as testo_sessagesimale writes it.
std::string testo_sessagesimale_con_segno(double valore, const char* unita1, const char* unita2, const char* unita3);

// The readouts of the pole's star from its ascensione_retta, declinazione and
// distanza_polare. In the south the declination,
// always negative there, is written with its sign apart
// (testo_sessagesimale_con_segno); Polaris's as it always was.
Letture calcola_letture(const PostoPolare& s);

}  // namespace quorvane
