// SPDX-License-Identifier: MIT
#pragma once
// A GPS fix, the gpsd server that gives it, and the interface of the reader
// that waits for one: the programs ask through it, tests answer in its place.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvane {

// Where gpsd listens: localhost:2947 unless --gps-server names another.
struct ServerGps {
    std::string host = "localhost";
    std::string porta = "2947";
};

// "HOST:PORT" ("[::1]:2947" for an IPv6 address) as the messages write it.
std::string testo_server(const ServerGps& server);

// "HOST:PORT", the port 1..65535, an IPv6 address in brackets; none for any
// other text.
std::optional<ServerGps> server_da_testo(std::string_view testo);

// A fix of at least two dimensions.
struct FixGps {
    double latitudine = 0;   // degrees, north positive
    double longitudine = 0;  // degrees, east positive
    // The time of the fix, seconds of UTC since 1970; none when the receiver
    // has not told it yet.
    std::optional<double> ut_secondi;
};

// Why no fix came.
struct SenzaFix {
    // No connection, or one that failed; reports without a fix for the whole
    // wait; reports that claimed a fix and were no whole, valid one.
    enum Motivo { nessun_server, nessun_fix, fix_inutilizzabile } motivo;
    // What the system said ("Connection refused"), or what was wrong with the
    // first report that was refused ("a fix at latitude 91, beyond ±90").
    std::string dettaglio;
};

class LettoreGps {
public:
    virtual ~LettoreGps() = default;
    // The first 2D (or better) fix from the server within attesa_s seconds.
    virtual std::variant<FixGps, SenzaFix> leggi(const ServerGps& server, double attesa_s) const = 0;
};

}  // namespace quorvane
