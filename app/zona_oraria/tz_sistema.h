// SPDX-License-Identifier: MIT
#pragma once
// Whether the TZ variable names a time zone. The C library and Qt take a value
// that names none ("CEST") as Universal Time without a word; the programs say so.

#include <optional>
#include <string>

namespace quorvane {

// A file of the zone database, as ":Europe/Rome", "Europe/Rome" or an
// absolute path (under TZDIR when it is set), or a POSIX rule such as
// "CET-1CEST,M3.5.0,M10.5.0/3" or "EST5EDT". An unset or empty TZ names the
// system's own zone (/etc/localtime) and is never refused here.
bool tz_valido(const char* tz);

// The one warning line for a TZ that names no zone, when tz_valido refuses
// it: "TZ 'CEST' names no time zone: ...", and for a file of the database
// that tzdata names no zone ("posixrules", "right/Europe/Rome"), naming the
// nearest zone that it does. None for a zone of tzdata's or a POSIX rule.
std::optional<std::string> avviso_tz(const char* tz);

}  // namespace quorvane
