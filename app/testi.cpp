// SPDX-License-Identifier: MIT
#include "app/testi.h"

namespace quorvane {

namespace {

class Sorgente : public Traduttore {
public:
    std::string testo(std::string_view sorgente) const override { return std::string(sorgente); }
};

}  // namespace

const Traduttore& senza_traduzione() {
    static const Sorgente sorgente;
    return sorgente;
}

std::string componi(const Traduttore& traduttore, std::string_view modello,
                    std::initializer_list<std::string_view> argomenti) {
    const std::string tradotto = traduttore.testo(modello);
    std::string testo;
    for (std::size_t i = 0; i < tradotto.size(); ++i) {
        const char c = tradotto[i];
        // A character below '1' gives a negative difference, which the cast turns into a huge
        // index: "%0" and "% " then fail the bound below and stay as written.
        const std::size_t n = i + 1 < tradotto.size() ? static_cast<std::size_t>(tradotto[i + 1] - '1') : 9;
        if (c == '%' && n < argomenti.size()) {
            // The argument goes in unscanned, so a "%2" inside it stays as it is.
            testo.append(*(argomenti.begin() + n));
            ++i;
        } else {
            testo.push_back(c);
        }
    }
    return testo;
}

}  // namespace quorvane
