// SPDX-License-Identifier: MIT
#include "app/riga_comando/citazione.h"

#include <cstddef>

namespace quorvane {
namespace {

constexpr std::size_t caratteri_massimi = 60;

// The length of the UTF-8 character that starts at testo[i], or 0 when the
// bytes there are not one (a stray continuation byte, a cut or overlong sequence).
std::size_t lunghezza_carattere(std::string_view testo, std::size_t i, unsigned& codice) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(testo[k]); };
    const unsigned char primo = byte(i);
    std::size_t n = 0;
    unsigned minimo = 0;
    codice = primo;
    if (primo < 0x80) return 1;
    if (primo >= 0xc2 && primo <= 0xdf)
        n = 2, minimo = 0x80;
    else if (primo >= 0xe0 && primo <= 0xef)
        n = 3, minimo = 0x800;
    else if (primo >= 0xf0 && primo <= 0xf4)
        n = 4, minimo = 0x10000;
    else
        return 0;
    if (i + n > testo.size()) return 0;
    codice = primo & (0xff >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        codice = (codice << 6) | (byte(i + k) & 0x3f);
    }
    if (codice < minimo || codice > 0x10ffff || (codice >= 0xd800 && codice <= 0xdfff)) return 0;
    return n;
}

// C0 and C1 controls and the two Unicode separators would break the line;
// the bidirectional marks, embeddings, overrides and isolates (Unicode's
// UAX #9) would reorder the rest of it, the quote's end included, so that the
// line reads otherwise than it is; the byte-order mark is invisible.
bool mostrato_come_segno(unsigned c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 ||  // controls, separators
           c == 0x061c || c == 0x200e || c == 0x200f ||                           // ALM, LRM, RLM
           (c >= 0x202a && c <= 0x202e) ||                                        // LRE, RLE, PDF, LRO, RLO
           (c >= 0x2066 && c <= 0x2069) ||                                        // LRI, RLI, FSI, PDI
           c == 0xfeff;                                                           // the byte-order mark
}

}  // namespace

std::string citato(std::string_view testo) {
    std::string risultato = "'";
    std::size_t caratteri = 0;
    for (std::size_t i = 0; i < testo.size(); ++caratteri) {
        if (caratteri == caratteri_massimi) {
            risultato += "…";
            break;
        }
        unsigned c = 0;
        const std::size_t n = lunghezza_carattere(testo, i, c);
        if (n == 0 || mostrato_come_segno(c)) {
            risultato += '?';
            i += n == 0 ? 1 : n;
        } else {
            risultato.append(testo.substr(i, n));
            i += n;
        }
    }
    return risultato + "'";
}

std::size_t carattere_utf8(std::string_view testo, std::size_t i, unsigned& codice) {
    return lunghezza_carattere(testo, i, codice);
}

}  // namespace quorvane
