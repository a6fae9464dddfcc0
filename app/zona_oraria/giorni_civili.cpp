// SPDX-License-Identifier: MIT
#include "app/zona_oraria/giorni_civili.h"

namespace quorvane {
namespace {

// The calendar repeats every 400 years, 146097 days. Counting the year from
// March puts February's leap day at the end of each year, so that the day of
// the year follows from the month by one linear formula (153 days for every
// five months from March).
constexpr std::int64_t giorni_era = 146097;
constexpr std::int64_t da_era_a_1970 = 719468;  // days from 0000-03-01 to 1970-01-01

std::int64_t diviso_per_difetto(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

std::int64_t giorni_da_civile(const DataCivile& data) {
    const std::int64_t anno = data.mese <= 2 ? data.anno - 1 : data.anno;
    const std::int64_t era = diviso_per_difetto(anno, 400);
    const std::int64_t anno_era = anno - era * 400;           // 0..399
    const std::int64_t mese_da_marzo = (data.mese + 9) % 12;  // March is 0
    const std::int64_t giorno_anno = (153 * mese_da_marzo + 2) / 5 + data.giorno - 1;
    const std::int64_t giorno_era = anno_era * 365 + anno_era / 4 - anno_era / 100 + giorno_anno;
    return era * giorni_era + giorno_era - da_era_a_1970;
}

DataCivile civile_da_giorni(std::int64_t giorni) {
    const std::int64_t z = giorni + da_era_a_1970;
    const std::int64_t era = diviso_per_difetto(z, giorni_era);
    const std::int64_t giorno_era = z - era * giorni_era;  // 0..146096
    const std::int64_t anno_era = (giorno_era - giorno_era / 1460 + giorno_era / 36524 - giorno_era / 146096) / 365;
    const std::int64_t giorno_anno = giorno_era - (365 * anno_era + anno_era / 4 - anno_era / 100);
    const std::int64_t mese_da_marzo = (5 * giorno_anno + 2) / 153;
    DataCivile data;
    data.giorno = static_cast<int>(giorno_anno - (153 * mese_da_marzo + 2) / 5 + 1);
    data.mese = static_cast<int>(mese_da_marzo < 10 ? mese_da_marzo + 3 : mese_da_marzo - 9);
    data.anno = anno_era + era * 400 + (data.mese <= 2 ? 1 : 0);
    return data;
}

}  // namespace quorvane
