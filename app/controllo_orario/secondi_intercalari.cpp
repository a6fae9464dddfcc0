// SPDX-License-Identifier: MIT
#include "app/controllo_orario/secondi_intercalari.h"

#include <erfa.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>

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

// The number at the head of the text, after its blanks, taken off it: a
// line's fields, read in the C locale whatever the program's, without a
// stream made for each of the list's lines.
bool numero(std::string_view& testo, double& valore) {
    const std::size_t inizio = testo.find_first_not_of(" \t\r");
    if (inizio == std::string_view::npos) return false;
    testo.remove_prefix(inizio);
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (errore != std::errc()) return false;
    testo.remove_prefix(static_cast<std::size_t>(fine - testo.data()));
    return true;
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
        std::string_view campi(riga);
        double ntp = 0, tai_utc = 0;
        if (campi.starts_with("#@")) {
            campi.remove_prefix(2);
            if (numero(campi, ntp)) scadenza = ntp - da_ntp_a_unix;
        } else if (!riga.empty() && riga[0] != '#' && numero(campi, ntp) && numero(campi, tai_utc)) {
            const double istante = ntp - da_ntp_a_unix;
            const auto erfa = tai_utc_erfa(istante);
            if (erfa && *erfa != tai_utc && !discorde) discorde = istante;
        }
    }
    if (!scadenza) return std::nullopt;
    return discorde ? std::min(*discorde, *scadenza) : *scadenza;
}

}  // namespace quorvane
