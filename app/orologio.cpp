// SPDX-License-Identifier: MIT
#include "app/orologio.h"

#include <cstdio>

namespace quorvane {

// printf's integer conversions do not depend on the locale: no grouping, no other digits.
std::string testo_ora(const std::tm& tempo) {
    char testo[48];
    std::snprintf(testo, sizeof testo, "%d.%02d.%02d", tempo.tm_hour, tempo.tm_min, tempo.tm_sec);
    return testo;
}

std::string testo_data(const std::tm& tempo) {
    char testo[48];
    // tm_year counts from 1900; widen first so that no year overflows the sum.
    std::snprintf(testo, sizeof testo, "%02d/%02d/%04lld", tempo.tm_mday, tempo.tm_mon + 1,
                  static_cast<long long>(tempo.tm_year) + 1900);
    return testo;
}

LetturaOrologio OrologioSistema::leggi() const {
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    return {testo_ora(locale), testo_data(locale)};
}

}  // namespace quorvane
