// SPDX-License-Identifier: MIT
#pragma once
// How far ahead the leap seconds are known: tzdata's copy of the IERS list,
// leap-seconds.list, read against ERFA's own table, which the time scales use.

#include <optional>
#include <string>

namespace quorvane {

// The list that the system's tzdata installs: under TZDIR when it is set,
// else /usr/share/zoneinfo.
std::string file_secondi_intercalari();

// The instant, seconds of Universal Time from 1970, where the knowledge of
// leap seconds ends: the list's expiry (its "#@" line, NTP seconds from
// 1900), or earlier, the first leap second of the list that ERFA's table
// does not have (TAI - UTC from it on is not the one used). None when the
// file cannot be read or has no expiry: ERFA's own years then tell.
std::optional<double> fine_secondi_intercalari(const std::string& file);

}  // namespace quorvane
