// SPDX-License-Identifier: MIT
#include "app/finestra/dimensione_schermo.h"

namespace quorvane {

namespace {

// Decimal digits only, no sign, no blanks, 1..lato_massimo_schermo.
std::optional<int> lato(std::string_view cifre) {
    // Five characters at most keep the value below within an int (99999). Leading zeros count:
    // "00080" reads as 80, "001080" is refused.
    if (cifre.empty() || cifre.size() > 5) return std::nullopt;
    int valore = 0;
    for (char c : cifre) {
        if (c < '0' || c > '9') return std::nullopt;
        valore = valore * 10 + (c - '0');
    }
    if (valore < 1 || valore > lato_massimo_schermo) return std::nullopt;
    return valore;
}

}  // namespace

std::optional<DimensioneSchermo> leggi_dimensione_schermo(std::string_view testo) {
    // Splits at the first separator; a second one lands in the height, where lato refuses it.
    const auto per = testo.find_first_of("xX");
    if (per == std::string_view::npos) return std::nullopt;
    const auto larghezza = lato(testo.substr(0, per));
    // With the separator last, substr starts at the very end, which is allowed, and yields an
    // empty height.
    const auto altezza = lato(testo.substr(per + 1));
    if (!larghezza || !altezza) return std::nullopt;
    return DimensioneSchermo{*larghezza, *altezza};
}

}  // namespace quorvane
