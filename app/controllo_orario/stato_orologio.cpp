// SPDX-License-Identifier: MIT
#include "app/controllo_orario/stato_orologio.h"

#include <sys/timex.h>

namespace quorvane {

StatoOrologio stato_orologio_sistema() {
    timex t{};
    t.modes = 0;  // read, change nothing
    const int stato = adjtimex(&t);
    if (stato == -1) return {};
    return {stato != TIME_ERROR && (t.status & STA_UNSYNC) == 0};
}

}  // namespace quorvane
