// SPDX-License-Identifier: MIT
#include "app/riga_comando/dimensione_schermo.h"

#include "app/riga_comando/citazione.h"

namespace quorvane {

namespace {

// Decimal digits only, no sign, no blanks, within limiti::lato_immagine.
std::optional<int> lato(std::string_view cifre) {
    if (cifre.empty()) return std::nullopt;
    int valore = 0;
    for (char c : cifre) {
        if (c < '0' || c > '9') return std::nullopt;
        valore = valore * 10 + (c - '0');
        // Checked at each digit, so a long run of leading zeros passes while "99999999999" stops
        // early.
        if (valore > lato_massimo_schermo) return std::nullopt;  // also keeps the sum from overflowing
    }
    // The lower bound can only be judged after the last digit: a first "1" may still grow into
    // "1920".
    if (!limiti::lato_immagine.entro(valore)) return std::nullopt;
    return valore;
}

}  // namespace

std::optional<DimensioneSchermo> leggi_dimensione_schermo(std::string_view testo) {
    // The first x of either case splits the text. A second one falls into the height, where lato
    // refuses it: "800x600x2" leaves "600x2".
    const auto per = testo.find_first_of("xX");
    if (per == std::string_view::npos) return std::nullopt;
    const auto larghezza = lato(testo.substr(0, per));
    const auto altezza = lato(testo.substr(per + 1));
    // An empty side counts as a wrong one: "x1080" gives lato an empty width, so the whole text is
    // refused.
    if (!larghezza || !altezza) return std::nullopt;
    return DimensioneSchermo{*larghezza, *altezza};
}

std::variant<DimensioneSchermo, std::string> opzione_dimensione(std::string_view testo) {
    if (const auto dimensione = leggi_dimensione_schermo(testo)) return *dimensione;
    return "--size " + citato(testo) + " is not WIDTHxHEIGHT, each a whole number of " +
           testo_intervallo(limiti::lato_immagine);
}

}  // namespace quorvane
