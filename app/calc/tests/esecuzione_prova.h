// SPDX-License-Identifier: MIT
#pragma once
// The real quorvane-calc run as a user runs it, through the shell.

#include <string>
#include <vector>

#include "testing/esecuzione_programma.h"

namespace quorvane::prova {

// quorvane-calc with the arguments, each one word for the shell, after the
// shell's assignments in `ambiente` ("TZ=UTC").
inline Esecuzione esegui(const std::vector<std::string>& argomenti, const std::string& ambiente = "") {
    return esegui_programma(QUORVANE_CALC, argomenti, ambiente);
}

}  // namespace quorvane::prova
