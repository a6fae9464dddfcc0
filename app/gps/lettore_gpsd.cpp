// SPDX-License-Identifier: MIT
#include "app/gps/lettore_gpsd.h"

#include <gps.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace quorvane {
namespace {

// A failed gps_open leaves its reason in errno: libgps's own code when
// negative (gps_errstr names it), else the system's.
std::string motivo_apertura() {
    const int codice = errno;
    if (codice < 0) return gps_errstr(codice);
    if (codice > 0) return std::strerror(codice);
    return "no connection";
}

// The fix of a report that has one: a mode of 2D or better, and a finite place.
std::optional<FixGps> fix_del_rapporto(const gps_data_t& dati) {
    if (!(dati.set & MODE_SET) || dati.fix.mode < MODE_2D) return std::nullopt;
    if (!(dati.set & LATLON_SET) || !std::isfinite(dati.fix.latitude) || !std::isfinite(dati.fix.longitude))
        return std::nullopt;
    FixGps fix;
    fix.latitudine = dati.fix.latitude;
    fix.longitudine = dati.fix.longitude;
    if ((dati.set & TIME_SET) && dati.fix.time.tv_sec > 0)
        fix.ut_secondi = static_cast<double>(dati.fix.time.tv_sec) + dati.fix.time.tv_nsec * 1e-9;
    return fix;
}

}  // namespace

std::variant<FixGps, SenzaFix> LettoreGpsd::leggi(const ServerGps& server, double attesa_s) const {
    gps_data_t dati{};
    errno = 0;
    if (gps_open(server.host.c_str(), server.porta.c_str(), &dati) != 0)
        return SenzaFix{SenzaFix::nessun_server, motivo_apertura()};
    // Closing is enough to end the watch; a goodbye written to a server that
    // went away would raise SIGPIPE.
    struct Chiusura {
        gps_data_t& dati;
        ~Chiusura() { gps_close(&dati); }
    } chiusura{dati};
    if (gps_stream(&dati, WATCH_ENABLE | WATCH_JSON, nullptr) != 0)
        return SenzaFix{SenzaFix::nessun_server, "gpsd did not take the request for reports"};

    // One deadline for the whole wait: reports that keep coming without a fix
    // do not stretch it, and a step of the wall clock does not move it.
    using Orologio = std::chrono::steady_clock;
    const auto scadenza = Orologio::now() + std::chrono::duration_cast<Orologio::duration>(
                                                std::chrono::duration<double>(std::max(0.0, attesa_s)));
    // A first report may have the place before the receiver's time: the next
    // one, a second later, is waited for a little while, within the deadline.
    std::optional<FixGps> senza_ora;
    auto fine = scadenza;
    for (;;) {
        const auto resta = std::chrono::duration_cast<std::chrono::microseconds>(fine - Orologio::now());
        if (resta.count() <= 0) {
            if (senza_ora) return *senza_ora;
            return SenzaFix{SenzaFix::nessun_fix, {}};
        }
        if (!gps_waiting(&dati, static_cast<int>(std::min<std::int64_t>(resta.count(), 1'000'000)))) continue;
        errno = 0;
        if (gps_read(&dati, nullptr, 0) < 0) {
            if (senza_ora) return *senza_ora;
            return SenzaFix{SenzaFix::nessun_server,
                            errno != 0 ? std::strerror(errno) : std::string("gpsd closed the connection")};
        }
        auto fix = fix_del_rapporto(dati);
        if (!fix) continue;
        if (fix->ut_secondi) return *fix;
        if (!senza_ora) {
            senza_ora = fix;
            fine = std::min(scadenza, Orologio::now() + std::chrono::milliseconds(1500));
        }
    }
}

}  // namespace quorvane
