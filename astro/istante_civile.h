// SPDX-License-Identifier: MIT
#pragma once
// The entered instant and the clock's zone, as plain values: all that the
// astronomy reads of what the user gives.

namespace quorvane {

// A local civil date and clock time, as entered. All doubles: the year may be
// 0 or negative, the day may carry a fraction, the seconds too.
struct IstanteCivile {
    double anno = 0;     // year
    double mese = 0;     // month, 1 to 12 (0 when its field is empty)
    double giorno = 0;   // day of the month
    double ore = 0;      // hours, 0 to 23
    double minuti = 0;   // minutes, 0 to 59
    double secondi = 0;  // seconds, 0 to below 60
};

// The clock runs one hour ahead of the zone's time in legal (daylight) time:
// correzione_legale is the hours that take the clock back to the zone's time.
constexpr double correzione_legale_per(bool legale) { return legale ? -1 : 0; }

// Where the clock stands: the observer's longitude and the zone that the
// clock keeps, with its solar or legal (daylight) time.
struct LuogoOrario {
    double longitudine = 0;  // degrees, east positive
    double fuso_orario = 0;  // hours east of Universal Time
    bool legale = false;     // the clock runs one hour ahead of the zone

    constexpr double correzione_legale() const { return correzione_legale_per(legale); }
};

// Hours by which the clock runs ahead of Universal Time: the zone, and one
// hour more in legal time.
constexpr double anticipo_orologio_ore(double fuso_ore, bool legale) {
    return fuso_ore - correzione_legale_per(legale);
}

// The instant as its six fields show it: each value through the text written
// for it and read back (testo_campo, then valore_campo), which keeps at most 15
// significant digits. Every value the window or quorvane-calc computes from
// has passed through this, so that both give the same results.
IstanteCivile come_scritto(const IstanteCivile& istante);

}  // namespace quorvane
