// SPDX-License-Identifier: MIT
#include "app/controllo_orario/secondi_intercalari.h"

#include <erfa.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

// Seconds from 1900-01-01, the NTP era, to 1970-01-01.
constexpr double da_ntp_a_unix = 2'208'988'800;

// ERFA's TAI - UTC on the day of an instant; none before its table.
std::optional<double> tai_utc_erfa(double unix_secondi) {
    // The cast drops any fraction of a second. The day alone matters here, since the fraction of
    // day passed to eraDat is 0.
    const auto secondi = static_cast<std::time_t>(unix_secondi);
    std::tm t{};
    if (!gmtime_r(&secondi, &t)) return std::nullopt;
    double valore = 0;
    // A negative status is a date that ERFA refuses. A positive one marks a dubious year but still
    // comes with a value, so it is kept.
    if (eraDat(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, 0, &valore) < 0) return std::nullopt;
    return valore;
}

}  // namespace

std::string file_secondi_intercalari() {
    const char* cartella = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    return std::string(cartella && *cartella ? cartella : "/usr/share/zoneinfo") + "/leap-seconds.list";
}

std::optional<double> fine_secondi_intercalari(const std::string& file) {
    std::ifstream lista(file);
    if (!lista) return std::nullopt;
    std::optional<double> scadenza, discorde;
    std::string riga;
    while (std::getline(lista, riga)) {
        // The "#@" is cut off so that the number after it parses: 3991593600 less 2208988800 gives
        // 1782604800, 2026-06-28.
        std::istringstream campi(riga.rfind("#@", 0) == 0 ? riga.substr(2) : riga);
        double ntp = 0, tai_utc = 0;
        if (riga.rfind("#@", 0) == 0) {
            if (campi >> ntp) scadenza = ntp - da_ntp_a_unix;
        } else if (!riga.empty() && riga[0] != '#' && campi >> ntp >> tai_utc) {
            const double istante = ntp - da_ntp_a_unix;
            const auto erfa = tai_utc_erfa(istante);
            // The first disagreement is kept, as later rows must not move it. A row for which ERFA
            // gives no value is passed over.
            if (erfa && *erfa != tai_utc && !discorde) discorde = istante;
        }
    }
    // Without an expiry the answer is none, even if a row disagreed with ERFA.
    if (!scadenza) return std::nullopt;
    return discorde ? std::min(*discorde, *scadenza) : *scadenza;
}

}  // namespace quorvane
