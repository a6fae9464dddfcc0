// SPDX-License-Identifier: MIT
#include "app/calc/serie.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/riga_comando/citazione.h"
#include "entry/calendario.h"
#include "entry/passi.h"

namespace quorvane {
namespace {

// A day step is pressed in parts of at most 28 days: incremento_gg carries an
// overflow once per call, and 28 days past any day of a month never reach past
// the end of the next month, so each part lands where as many presses of one
// day would.
constexpr std::int64_t giorni_per_pressione = 28;

// Beyond this a step would take longer than any series is worth: a hundred
// thousand years.
constexpr std::int64_t giorni_massimi = 36'525'000;
constexpr std::int64_t secondi_massimi = (giorni_massimi + 1) * 86'400;

}  // namespace

std::variant<Durata, std::string> leggi_durata(std::string_view testo) {
    const std::string malformata =
        "malformed step " + citato(testo) + ": expected a duration such as 30s, 10m, 1h, 1d or 1h30m";
    const std::string troppo_lunga = "step " + citato(testo) + " is longer than 100000 years";
    Durata d;
    std::string_view resto = testo;
    if (!resto.empty() && (resto.front() == '-' || resto.front() == '+')) {
        d.segno = resto.front() == '-' ? -1 : 1;
        resto.remove_prefix(1);
    }
    if (resto.empty()) return malformata;
    std::int64_t parti[4] = {0, 0, 0, 0};  // days, hours, minutes, seconds
    constexpr std::string_view unita = "dhms";
    std::size_t prossima = 0;  // the first unit still allowed
    while (!resto.empty()) {
        std::size_t cifre = 0;
        while (cifre < resto.size() && std::isdigit(static_cast<unsigned char>(resto[cifre]))) ++cifre;
        if (cifre == 0 || cifre == resto.size()) return malformata;
        const std::size_t u = unita.find(resto[cifre], prossima);
        if (u == std::string_view::npos) return malformata;
        // However many digits: a number of even the smallest unit past the
        // longest step is too long, and the sums below stay far from overflow.
        std::int64_t valore = 0;
        const auto letto = std::from_chars(resto.data(), resto.data() + cifre, valore);
        if (letto.ec == std::errc::result_out_of_range || valore > secondi_massimi) return troppo_lunga;
        parti[u] = valore;
        prossima = u + 1;
        resto.remove_prefix(cifre + 1);
    }
    // Each unit below its period: the larger units take what they can.
    parti[2] += parti[3] / 60, parti[3] %= 60;
    parti[1] += parti[2] / 60, parti[2] %= 60;
    parti[0] += parti[1] / 24, parti[1] %= 24;
    if (parti[0] > giorni_massimi) return troppo_lunga;
    d.giorni = parti[0];
    d.ore = static_cast<int>(parti[1]);
    d.minuti = static_cast<int>(parti[2]);
    d.secondi = static_cast<int>(parti[3]);
    if (d.in_secondi() == 0) return "step " + citato(testo) + " is zero: the series would stand still";
    return d;
}

int confronta(const IstanteOrologio& a, const IstanteOrologio& b) {
    const double x[] = {a.anno, a.mese, a.giorno, a.ore, a.minuti, a.secondi};
    const double y[] = {b.anno, b.mese, b.giorno, b.ore, b.minuti, b.secondi};
    for (int i = 0; i < 6; ++i) {
        if (x[i] < y[i]) return -1;
        if (x[i] > y[i]) return 1;
    }
    return 0;
}

namespace {

// One press of a step button on the instant: the amount added to the unit, its
// carry, and the values as the six fields then show them.
void premi(IstanteOrologio& istante, Unita unita, double quantita, void (*riporto)(IstanteCivile&)) {
    valore_di(unita, istante) += quantita;
    riporto(istante);
    if (unita == Unita::secondi) istante.secondi = secondi_a_millesimi(istante.secondi);
    istante = come_scritto(istante);
}

}  // namespace

PassiSerie::PassiSerie(const IstanteOrologio& inizio, const Durata& passo)
    : passo_(passo), istante_(come_scritto(inizio)) {}

void PassiSerie::avanza() {
    // Smallest unit first, as the seconds, minute, hour and day buttons would be pressed.
    const int segno = passo_.segno;
    if (passo_.secondi) premi(istante_, Unita::secondi, segno * passo_.secondi, riporto_secondi);
    if (passo_.minuti) premi(istante_, Unita::minuti, segno * passo_.minuti, riporto_minuti);
    if (passo_.ore) premi(istante_, Unita::ore, segno * passo_.ore, riporto_ore);
    for (std::int64_t giorni = passo_.giorni; giorni > 0; giorni -= giorni_per_pressione) {
        const double parte = static_cast<double>(std::min(giorni, giorni_per_pressione));
        premi(istante_, Unita::giorno, segno * parte, riporto_giorni);
    }
}

}  // namespace quorvane
