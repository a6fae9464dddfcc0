// SPDX-License-Identifier: MIT
#pragma once
// What a field may hold once its change check has run.

#include <string_view>

#include "entry/campi_scrivibili.h"

namespace quorvane::prova {

// True when the field's change check, run on the text, leaves it as it is:
// the texts a field can hold after any sequence of the user's gestures.
bool testo_accettato(Campo campo, std::string_view testo);

}  // namespace quorvane::prova
