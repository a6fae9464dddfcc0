// SPDX-License-Identifier: MIT
#pragma once
// How far apart two texts are, for the messages that offer the nearest
// names (cities, time zones) to one the user mistyped.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace quorvane {

// Levenshtein's distance: the fewest insertions, deletions and substitutions
// of single bytes that turn a into b (Levenshtein 1966; Wagner and Fischer
// 1974, one row at a time).
inline std::size_t distanza_levenshtein(std::string_view a, std::string_view b) {
    std::vector<std::size_t> riga(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) riga[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonale = riga[0];
        riga[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t sopra = riga[j];
            riga[j] = std::min({riga[j] + 1, riga[j - 1] + 1, diagonale + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonale = sopra;
        }
    }
    return riga[b.size()];
}

}  // namespace quorvane
