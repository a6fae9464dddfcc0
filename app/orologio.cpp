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

int millisecondi_al_secondo(std::chrono::system_clock::time_point adesso) {
    using namespace std::chrono;
    const auto passati = duration_cast<microseconds>(adesso.time_since_epoch()) % seconds(1);
    // An instant before 1970 gives a negative remainder.
    const microseconds mancanti = seconds(1) - (passati < microseconds(0) ? passati + seconds(1) : passati);
    return static_cast<int>((mancanti.count() + 999) / 1000);
}

int Orologio::millisecondi_al_secondo() const {
    return quorvane::millisecondi_al_secondo(std::chrono::system_clock::now());
}

LetturaOrologio OrologioSistema::leggi() const {
    // The clock that millisecondi_al_secondo reads, not time(): on Linux that
    // one's second may turn a tick later, and a reading just past the turn
    // would still show the second before.
    const std::time_t adesso = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm locale{};
    localtime_r(&adesso, &locale);
    return {testo_ora(locale), testo_data(locale)};
}

}  // namespace quorvane
