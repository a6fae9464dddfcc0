// SPDX-License-Identifier: MIT
#pragma once
// The GPS reader of both programs: gpsd's JSON stream over a socket of our
// own, every step of it (the name's resolution, the connection, the reports)
// within the one wait that --gps-wait gives.

#include <cstddef>

#include "app/gps/fix_gps.h"

namespace quorvane {

class LettoreGpsd : public LettoreGps {
public:
    // Opens a connection, asks for the reports, and waits for the first
    // whole, valid report of a 2D or 3D fix; closes the connection either way.
    std::variant<FixGps, SenzaFix> leggi(const ServerGps& server, double attesa_s) const override;
};

// The longest line of the stream that is read: far beyond any report gpsd
// writes (its SKY of many satellites takes a few kilobytes). A longer line is
// passed over whole, as a report that is no fix.
inline constexpr std::size_t riga_gpsd_massima = 64 * 1024;

}  // namespace quorvane
