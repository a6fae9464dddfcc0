// SPDX-License-Identifier: MIT
#include "app/gps/fix_gps.h"

#include <charconv>

namespace quorvane {

// Converts a gpsd server between its two parts, host and port, and the single HOST:PORT text of
// options and messages. A colon inside the host marks an IPv6 address, which is stored bare and
// gets its brackets only in the text, so "::1" with "2947" is written "[::1]:2947".
std::string testo_server(const ServerGps& server) {
    const bool ipv6 = server.host.find(':') != std::string::npos;
    return (ipv6 ? "[" + server.host + "]" : server.host) + ":" + server.porta;
}

// The last colon splits the text, so "[::1]:2947" gives "[::1]" and "2947".
std::optional<ServerGps> server_da_testo(std::string_view testo) {
    const std::size_t due_punti = testo.rfind(':');
    if (due_punti == std::string_view::npos) return std::nullopt;
    std::string_view host = testo.substr(0, due_punti);
    const std::string_view porta = testo.substr(due_punti + 1);
    // A lone bracket is refused here, which also guarantees the two characters that the substr
    // below strips; "[]" passes and ends as an empty host.
    if (host.starts_with('[') != host.ends_with(']')) return std::nullopt;
    if (host.starts_with('[')) {
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        return std::nullopt;  // an IPv6 address has colons of its own: only in brackets is the port clear
    }
    if (host.empty()) return std::nullopt;
    unsigned numero = 0;
    const auto [fine, errore] = std::from_chars(porta.data(), porta.data() + porta.size(), numero);
    // from_chars stops at the first non-digit, so the end check refuses "29x7"; a number too big
    // for unsigned comes back as an error.
    if (porta.empty() || errore != std::errc{} || fine != porta.data() + porta.size() || numero < 1 || numero > 65535)
        return std::nullopt;
    // The port stays as typed: "02947" keeps its leading zero.
    return ServerGps{std::string(host), std::string(porta)};
}

}  // namespace quorvane
