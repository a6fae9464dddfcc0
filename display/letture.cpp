// SPDX-License-Identifier: MIT
#include "display/letture.h"

#include <charconv>
#include <cmath>

#include "astro/testo_campo.h"

namespace quorvane {

namespace {

constexpr int decimali = 9;

// The value rounded to nine decimal places, halfway cases away from zero.
// to_chars rounds the exact binary value, but halfway cases to even. A value
// lies halfway at the ninth decimal exactly when its tenth decimal is its
// last and is a 5, which makes it an odd multiple of 2^-10; those are written
// with their ten exact decimals, which end in 25 or 75 (an odd multiple of
// 5^10), so dropping the 5 and raising the 2 or 7 rounds up in magnitude
// without a carry.
double arrotonda_nove_decimali(double v) {
    char buffer[400];  // the largest double has 309 integer digits
    const double in_1024esimi = std::ldexp(v, 10);
    const bool a_meta = std::abs(v) < 0x1p43 && std::abs(std::fmod(in_1024esimi, 2.0)) == 1.0;
    std::string testo(buffer, std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed,
                                            a_meta ? decimali + 1 : decimali)
                                  .ptr);
    if (a_meta) {
        testo.pop_back();
        ++testo.back();
    }
    double arrotondato = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), arrotondato);
    return arrotondato == 0 ? 0.0 : arrotondato;  // no "-0" for a tiny negative value
}

// A whole number as testo_campo writes it, without the blank kept for the sign.
std::string testo_intero(double intero) {
    std::string testo = testo_campo(intero);
    if (!testo.empty() && testo.front() == ' ') testo.erase(0, 1);
    return testo;
}

}  // namespace

std::string testo_decimale(double gradi) {
    if (!std::isfinite(gradi)) return {};
    return testo_campo(arrotonda_nove_decimali(gradi)) + "°";
}

std::string testo_sessagesimale(double valore, const char* unita1, const char* unita2, const char* unita3) {
    if (!std::isfinite(valore)) return {};
    const double intero = std::floor(valore);
    const double frazione = (valore - intero) * 60;
    const double primi = std::floor(frazione);
    // std::round takes halves away from zero; 59.5 and up give 60, which stays.
    const double secondi = std::round((frazione - primi) * 60);

    std::string testo = testo_intero(intero) + unita1 + testo_intero(primi) + unita2;
    if (secondi != 0) testo += testo_intero(secondi);
    return testo + unita3;
}

std::string testo_sessagesimale_con_segno(double valore, const char* unita1, const char* unita2, const char* unita3) {
    if (valore < 0) return "-" + testo_sessagesimale(-valore, unita1, unita2, unita3);
    return testo_sessagesimale(valore, unita1, unita2, unita3);
}

Letture calcola_letture(const PostoPolare& s) {
    Letture letture;
    letture.ascensione_retta_ore = s.ascensione_retta / 15;
    letture.ascensione_hms = testo_sessagesimale(letture.ascensione_retta_ore, "h    ", "m    ", "s");
    letture.ascensione_gradi = testo_decimale(s.ascensione_retta);
    letture.distanza_dms = testo_sessagesimale(s.distanza_polare, "°    ", "'    ", "''");
    letture.distanza_gradi = testo_decimale(s.distanza_polare);
    letture.declinazione_dms = descrizione_polo(s.polo).declinazione_con_segno
                                   ? testo_sessagesimale_con_segno(s.declinazione, "°    ", "'    ", "''")
                                   : testo_sessagesimale(s.declinazione, "°    ", "'    ", "''");
    letture.declinazione_gradi = testo_decimale(s.declinazione);
    return letture;
}

}  // namespace quorvane
