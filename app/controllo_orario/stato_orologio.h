// SPDX-License-Identifier: MIT
#pragma once
// Whether the system clock is kept right: the kernel's word on it.

namespace quorvane {

struct StatoOrologio {
    bool sincronizzato = true;
};

// adjtimex(2), read only: not synchronised when the kernel reports TIME_ERROR
// or STA_UNSYNC (no NTP daemon has set the clock, or it lost its source).
// Synchronised when the call fails: a system that cannot tell gains no warning.
StatoOrologio stato_orologio_sistema();

}  // namespace quorvane
