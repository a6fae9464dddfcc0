// SPDX-License-Identifier: MIT
#pragma once
// The GPS reader of both programs: gpsd's JSON stream through libgps.

#include "app/gps/fix_gps.h"

namespace quorvane {

class LettoreGpsd : public LettoreGps {
public:
    // Opens a connection, asks for the reports, and waits for the first
    // report of a 2D or 3D fix with its place; closes the connection either way.
    std::variant<FixGps, SenzaFix> leggi(const ServerGps& server, double attesa_s) const override;
};

}  // namespace quorvane
