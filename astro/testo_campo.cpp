// SPDX-License-Identifier: MIT
#include "astro/testo_campo.h"

#include <locale.h>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace quorvane {
namespace {

bool cifra(char c) { return c >= '0' && c <= '9'; }

// The C library's conversion, pinned to the "C" locale so that the decimal
// point stays "." whatever the process locale is. It is handed only texts of
// the form [sign] digits [. digits] [e [sign] digits], so it reads no
// "inf", "nan" or hexadecimal forms.
double converti(const std::string& numero) {
    static const locale_t locale_c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(numero.c_str(), nullptr, locale_c);
}

bool spazio_ignorato(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool spazio_ai_bordi(char c) { return c == ' ' || c == '\t'; }

}  // namespace

double valore_campo(std::string_view testo) {
    std::string pulito;
    pulito.reserve(testo.size());
    for (char c : testo)
        if (!spazio_ignorato(c)) pulito.push_back(c);

    std::string numero;
    std::size_t i = 0;
    if (i < pulito.size() && (pulito[i] == '+' || pulito[i] == '-')) numero.push_back(pulito[i++]);
    bool cifre = false;
    while (i < pulito.size() && cifra(pulito[i])) {
        numero.push_back(pulito[i++]);
        cifre = true;
    }
    if (i < pulito.size() && pulito[i] == '.') {
        numero.push_back(pulito[i++]);
        while (i < pulito.size() && cifra(pulito[i])) {
            numero.push_back(pulito[i++]);
            cifre = true;
        }
    }
    if (!cifre) return 0;
    // An exponent counts only when digits follow it: "3e" is 3, "3e+" is 3.
    if (i < pulito.size() && (pulito[i] == 'e' || pulito[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < pulito.size() && (pulito[j] == '+' || pulito[j] == '-')) ++j;
        if (j < pulito.size() && cifra(pulito[j])) {
            numero.append(pulito, i, j - i);
            while (j < pulito.size() && cifra(pulito[j])) numero.push_back(pulito[j++]);
        }
    }
    return converti(numero);
}

bool testo_numerico(std::string_view testo) {
    std::size_t inizio = 0, fine = testo.size();
    while (inizio < fine && spazio_ai_bordi(testo[inizio])) ++inizio;
    while (fine > inizio && spazio_ai_bordi(testo[fine - 1])) --fine;
    const std::string_view t = testo.substr(inizio, fine - inizio);

    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool cifre = false, punto = false;
    for (; i < t.size(); ++i) {
        if (cifra(t[i])) {
            cifre = true;
        } else if (t[i] == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (!cifre) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t prima = i;
        while (i < t.size() && cifra(t[i])) ++i;
        if (i == prima) return false;
    }
    return i == t.size();
}

std::string testo_campo(double valore) {
    if (std::isnan(valore)) return " nan";
    if (std::isinf(valore)) return valore > 0 ? " inf" : "-inf";
    if (valore == 0) return " 0";  // also -0, which is not negative

    // %g with 15 significant digits: the shortest text of the value rounded
    // to 15 digits, without trailing zeros; an exponent from 1e15 up and below 1e-4.
    char buffer[32];
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::general, 15).ptr;
    std::string testo(buffer, fine);

    const bool negativo = testo.front() == '-';
    const std::size_t cifre = negativo ? 1 : 0;
    if (testo.compare(cifre, 2, "0.") == 0) testo.erase(cifre, 1);  // 0.5 -> .5
    return negativo ? testo : " " + testo;
}

std::string testo_breve(double valore) {
    char testo[32];
    return std::string(testo, std::to_chars(testo, testo + sizeof testo, valore).ptr);
}

}  // namespace quorvane
